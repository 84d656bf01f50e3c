// A section as the section form describes it (its kind and dimensions, its vertices or a standard
// girder, and the cover): what the design keeps, the form shows again and the report draws.
#pragma once

#include "Esperado.h"
#include "Seccion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado {

struct DescripcionSeccion {
    TipoSeccion Tipo = TipoSeccion::Rectangular;
    std::vector<double> Medidas; // the kind's dimensions in metres, in the order of its definition
    Contorno Vertices;           // a polygon's rings
    std::string Viga;            // a standard girder's name
    std::optional<double> Recubrimiento; // bottom fibre to the tendon, m; none: e0 is not set

    bool operator==(const DescripcionSeccion&) const = default;
};

// The parts of a description other than the dimensions, as the failures name them (a dimension
// by its key).
inline constexpr std::string_view ParteTipo = "Tipo";
inline constexpr std::string_view ParteVertices = "Vertices";
inline constexpr std::string_view ParteViga = "Viga";
inline constexpr std::string_view ParteRecubrimiento = "Recubrimiento";

// A described section worked out: its rings, its properties and the eccentricity for its cover.
struct SeccionCalculada {
    Contorno Anillos;
    PropiedadesSeccion Propiedades;
    std::optional<double> e0;
};

// Builds and works out the section as the form does. Refused as ConstruirSeccion, CalcularSeccion
// and ExcentricidadMaxima refuse, or for a girder not in the catalogue; the failure's Control is
// the part at fault: a dimension's key, ParteVertices, ParteViga or ParteRecubrimiento.
Esperado<SeccionCalculada> CalcularDescripcion(const DescripcionSeccion& d);

// The section's name as the user knows it: its kind's, or the standard girder's.
std::string NombreDescripcion(const DescripcionSeccion& d);

// The texts the section puts into the data form's geometry fields; none when it is refused.
std::vector<TextoGeometria> TextosDeDescripcion(const DescripcionSeccion& d);

} // namespace pretensado
