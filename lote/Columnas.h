// The columns of a batch file: the data form's fields by object name, label, symbol or synonym,
// the section's columns, their defaults, the report of what each column feeds, and the reading of
// the cement box's cell.
#pragma once

#include "engine/Calculos.h"
#include "engine/Entradas.h"
#include "engine/Esperado.h"
#include "engine/Respuestas.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::lote {

// The batch's columns are the data form's entries (all but the strength on the day, which the
// day computes), by object name or label, in the form's order.
using Campo = Entrada;
inline constexpr std::size_t NumeroCampos = NumeroEntradas;
inline constexpr const auto& Campos = TablaEntradas;

// Whether a column can give the entry.
constexpr bool EsColumna(Campo c) {
    return Definir(c).Tipo != TipoEntrada::Resistencia;
}

// Whether --estricto asks for the field's column: not for the prestressing choices, whose
// defaults are the factors and the law the batch used before they were columns.
constexpr bool EsObligatoria(Campo c) {
    return EsColumna(c) && !Definir(c).DeVersion2;
}

// The answers added after the result fields: the band of eccentricities at Pmáx and the least
// number of strands.
struct ColumnaRespuesta {
    std::string_view Titulo;
    std::string TextosRespuestas::*Texto;
};
inline constexpr ColumnaRespuesta ColumnasRespuestas[] = {
    {"e mín en Pmáx (m)", &TextosRespuestas::eMinPmax},
    {"e máx en Pmáx (m)", &TextosRespuestas::eMaxPmax},
    {"Cordones", &TextosRespuestas::Cordones},
};

// The columns added after the input's: the strength and the day as they end, the warning, the
// result fields under the results form's captions, the answers above, and the message of a
// refused row. The day's heading is none of the day entry's names, so that an output read again
// as an input keeps its own day column.
inline constexpr auto ColumnasSalida = [] {
    std::array<std::string_view, 4 + NumeroResultados + std::size(ColumnasRespuestas)> columnas{};
    std::size_t i = 0;
    columnas[i++] = "fck,j (MPa)";
    columnas[i++] = "Día j usado";
    columnas[i++] = "Advertencia";
    for (const DefinicionResultado& r : TablaResultados)
        columnas[i++] = r.Rotulo;
    for (const ColumnaRespuesta& r : ColumnasRespuestas)
        columnas[i++] = r.Titulo;
    columnas[i++] = "Mensaje";
    return columnas;
}();

// The batch's columns that are no entry of the data form: the section by its geometry
// (LeerSeccion), which gives vsup, vinf, csup, cinf and Inerc., and the tendon's cover, which gives
// e0 from the section. Their headings are compared as the entries' are, by name or synonym.
enum class ColumnaSeccion : unsigned { Seccion, Recubrimiento };
inline constexpr std::size_t NumeroColumnasSeccion = 2;

struct DefinicionColumnaSeccion {
    std::string_view Nombre;
    std::array<std::string_view, 2> Sinonimos = {};
};

inline constexpr DefinicionColumnaSeccion TablaColumnasSeccion[NumeroColumnasSeccion] = {
    {"Sección", {"Polígono"}},
    {"Recubrimiento", {"Recubrimiento del tendón"}},
};

constexpr const DefinicionColumnaSeccion& Definir(ColumnaSeccion c) {
    return TablaColumnasSeccion[static_cast<std::size_t>(c)];
}

// The columns a section adds to the output, right after the input's: its area, then each entry it
// gives whose column the input lacks (e0 only with a cover), with the texts the calculation used.
// A heading read again as an input names its entry.
struct ColumnaGeometria {
    std::string_view Titulo;
    std::optional<Campo> Dato; // none: the area
};

inline constexpr ColumnaGeometria ColumnasGeometria[] = {
    {"A (m²)", std::nullopt},     {"vsup (m)", Campo::Txtvsup}, {"vinf (m)", Campo::Txtvinf},
    {"csup (m)", Campo::Txtcsup}, {"cinf (m)", Campo::Txtcinf}, {"Inerc. (m⁴)", Campo::TxtInerc},
    {"e0 (m)", Campo::Txte0},
};
inline constexpr std::size_t NumeroColumnasGeometria = std::size(ColumnasGeometria);

// The strand column, which is no entry of the data form but the results form's list: "Cordón"
// (also "Cordon", with a unit), its cells the diameter in mm, 13,0, 15,2 or 15,7.
inline constexpr std::string_view TituloCordon = "Cordón";
bool EsColumnaCordon(std::string_view nombre);
// The strand of a cell, an index in TablaCordones; none for another text.
std::optional<std::size_t> LeerCordon(std::string_view texto);

// A name with ASCII letters in lower case, Latin accents and the tilde dropped and the blanks
// around it removed, so that "  DÍA J para tesar" and "dia j para tesar" compare equal.
std::string Plegar(std::string_view nombre);

// A heading as it is compared: folded as Plegar does, every blank (the no-break space too) dropped,
// then a trailing unit in parentheses or brackets and a trailing "." dropped, so that
// "Mk, frec (KN·m)", "mk,frec" and "MK,FREC [kN·m]" give the same key.
std::string ClaveCabecera(std::string_view nombre);

// Which field a header cell names, by its object name, label, symbol (the table's Nombre) or a
// synonym; none for another column.
std::optional<Campo> CampoDeCabecera(std::string_view nombre);

// Which of the section's columns a header cell names, by its name or a synonym.
std::optional<ColumnaSeccion> ColumnaSeccionDeCabecera(std::string_view nombre);

// Where each field is in a row: the cell's index, or none when the column is missing.
struct Mapa {
    std::array<std::optional<std::size_t>, NumeroCampos> Columna;
    std::array<std::optional<std::size_t>, NumeroColumnasSeccion> DeSeccion;
    std::vector<std::size_t> Geometria; // the ColumnasGeometria the output adds, by index
    std::optional<std::size_t> Cordon;  // the strand's column
    std::size_t Celdas = 0;             // cells in the header
};

// The header's cells to a map. A Spanish message: two columns naming the same field or the same
// section column, a cover without a section.
Esperado<Mapa> MapearCabecera(const std::vector<std::string_view>& cabecera);

// Whether the section's columns give the field: vsup, vinf, csup, cinf and Inerc. with a
// section, e0 with a cover too.
bool DaLaSeccion(const Mapa& mapa, Campo campo);

// Whether a field takes the form's starting text, no column giving it: the one place that says
// a field is missing.
bool TomaDefecto(const Mapa& mapa, Campo campo);

// What the run will do with the columns, in three Spanish lines for standard error: the column
// that feeds each field, the fields that take their default (with it), the columns copied unused.
std::string InformeColumnas(const std::vector<std::string_view>& cabecera, const Mapa& mapa);

// With --estricto: a field that would take its default, or a column that feeds none and is not
// one of `copiar` (compared as headings are), stops the run with this failure.
std::optional<Fallo> ComprobarEstricto(const std::vector<std::string_view>& cabecera,
                                       const Mapa& mapa, const std::vector<std::string>& copiar);

// The tensioning type of a "Tesado" cell: the list's text, also without its parenthesis (case,
// accents and blanks ignored), or two factors, at transfer first, separated by blanks or "/",
// which mean "Otros" with those texts for the factor entries.
struct CeldaTesado {
    std::size_t Tipo = 0; // index in TablaTesados
    std::optional<std::array<std::string, 2>> Factores;
};
std::optional<CeldaTesado> LeerTesado(std::string_view texto);

// The law of a "Ley de fck,j" cell: the list's text, or its name or its parenthesis alone
// ("Código Estructural", "EC2"), case, accents and blanks ignored.
std::optional<LeyFckj> LeerLey(std::string_view texto);

// The cement box from its cell: sí/no, 1/0, true/false, verdadero/falso (case and accents
// ignored); none for anything else.
std::optional<bool> LeerCasilla(std::string_view texto);

} // namespace pretensado::lote
