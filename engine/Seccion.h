// The section from its geometry: rings of vertices, the kinds that build them from dimensions,
// the texts they are read from, the standard girders, and the properties the data form takes.
#pragma once

#include "Entradas.h"
#include "Esperado.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado {

// A vertex in metres: x across, y upwards.
struct Punto {
    double x = 0, y = 0;
    bool operator==(const Punto&) const = default;
};

// A closed ring of vertices, in either orientation; the last vertex joins the first.
using Anillo = std::vector<Punto>;

// A section: the ring of largest absolute area is the outline, every other ring is a hole that
// lies wholly inside it and clear of the other holes.
using Contorno = std::vector<Anillo>;

// What the data form takes from a section, in metres and m⁴, with the area and the centroid.
struct PropiedadesSeccion {
    double A = 0;  // area, m²
    double xg = 0; // the centroid, in the coordinates of the vertices
    double yg = 0;
    double ymin = 0; // the bottom fibre
    double ymax = 0; // the top fibre
    double I = 0;    // second moment about the horizontal axis through the centroid, m⁴
    double vsup = 0; // centroid to the top fibre
    double vinf = 0; // centroid to the bottom fibre
    double csup = 0; // upper core distance, I/(A·vinf)
    double cinf = 0; // lower core distance, I/(A·vsup)
};

// The properties by the shoelace sums, with the vertices shifted to the outline's first vertex.
// Refused: a ring of fewer than three vertices, a ring that crosses or touches itself, a hole
// outside the outline, crossing it or another hole, a ring of zero area, a coordinate that is
// not finite. A vertex repeated at once (the first again at the end) counts once.
Esperado<PropiedadesSeccion> CalcularSeccion(const Contorno& contorno);

// The largest eccentricity for a tendon whose centroid lies recubrimiento above the bottom fibre:
// vinf − r. Refused when r is negative or not below the depth.
Esperado<double> ExcentricidadMaxima(const PropiedadesSeccion& p, double recubrimiento);

// The data form's geometry fields as a section fills them: each value rounded to single precision
// and written as the shortest text that reads back as it, with the decimal point; Txte0 only with
// an eccentricity.
struct TextoGeometria {
    Entrada Campo;
    std::string Texto;
};
std::vector<TextoGeometria> TextosGeometria(const PropiedadesSeccion& p, std::optional<double> e0);

// The kinds of section, in the order of the form's list.
enum class TipoSeccion { Rectangular, T, TInvertida, DobleT, Cajon, Poligono, Catalogo };

// A dimension of a kind: its key (also the form's field name after "Txt"), its label, and
// whether zero is allowed (a taper may be absent).
struct Dimension {
    std::string_view Clave;
    std::string_view Rotulo;
    bool AdmiteCero = false;
};

struct DefinicionTipo {
    TipoSeccion Tipo;
    std::string_view Clave;  // as a file or a batch cell names it: "rectangular", "T"...
    std::string_view Nombre; // as the form's list shows it
    std::span<const Dimension> Dimensiones;
    std::string_view Sinonimo = {}; // another name a cell may give it: "rectángulo"
};

// Every kind, in the order of TipoSeccion.
std::span<const DefinicionTipo> TiposSeccion();
const DefinicionTipo& Definir(TipoSeccion tipo);

// A kind by its key, its shown name or its synonym, without regard to case or accents of the key
// ("cajón" and "cajon", "t invertida"); the failure names the keys.
Esperado<TipoSeccion> LeerTipoSeccion(std::string_view nombre);

// The rings of a kind from its dimensions in metres, in the order of its definition, the base
// at y = 0 and the axis of symmetry at x = 0. Refused: a dimension that is not positive (or
// negative where zero is allowed), a web wider than a flange, flanges and tapers deeper than the
// section, walls or slabs that close the box. The failure's Control is the dimension's key.
Esperado<Contorno> ConstruirSeccion(TipoSeccion tipo, std::span<const double> dimensiones);

// A polygon as text: vertices "x y" separated by ";", "/" or line breaks, rings separated by "|",
// each number with a decimal point or comma ("0 0; 0,3 0; 0,3 0,6; 0 0,6", "0 0 / 0,3 0 / 0,3
// 0,6"). Refused: a vertex without two numbers, a number that is no number.
Esperado<Contorno> LeerPoligono(std::string_view texto);
// The text LeerPoligono reads back as the same rings, with the decimal point.
std::string TextoPoligono(const Contorno& contorno);

// A number typed in a dimension or a vertex, with a point or a comma, in double precision.
std::optional<double> LeerLongitud(std::string_view texto);

// A standard girder: its name and its rings in metres.
struct VigaNormalizada {
    std::string Nombre;
    Contorno Anillos;
};

// A catalogue of girders as text, one a line: "name | unit | polygon", the unit m, cm, mm or in,
// the polygon as LeerPolígono reads it; blank lines and lines from "#" on are comments. Refused
// with the line's number: a line without its three parts, an unknown unit, a bad polygon or one
// whose section is refused, a name given twice.
Esperado<std::vector<VigaNormalizada>> LeerCatalogo(std::string_view texto);

// The catalogue built into the program (data/vigas.txt), read once.
const std::vector<VigaNormalizada>& VigasNormalizadas();

// A section as one text, as a batch cell gives it. A text that begins like a number is a polygon
// as LeerPoligono reads it. Otherwise it begins with a kind as LeerTipoSeccion reads it, followed
// by its dimensions in metres in the order of its definition, separated by blanks or "/"
// ("rectángulo 0,6 1,2"), "polígono" by a polygon and "normalizada" by a girder's name; or it is a
// girder of VigasNormalizadas by its name or some of its words in their order, case, accents,
// blanks and hyphens ignored ("AASHTO IV", "bt-72"), when they name only one. The failure says
// why, with the kinds or the girders it could have been; a polygon of more than
// MaximoVerticesCelda vertices is refused.
inline constexpr std::size_t MaximoVerticesCelda = 1000;
Esperado<Contorno> LeerSeccion(std::string_view texto);

} // namespace pretensado
