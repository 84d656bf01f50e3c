// The columns of a batch file: the data form's fields by object name or label, their defaults,
// and the reading of the cement box's cell.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::lote {

// The data form's entry fields, in the form's order.
enum class Campo : std::size_t {
    TxtM1,
    TxtMkfrec,
    Cmbfck,
    TxtDia,
    ChkCemento,
    Txtvsup,
    Txtvinf,
    Txtcsup,
    Txtcinf,
    TxtInerc,
    Txte0,
};
inline constexpr std::size_t NumeroCampos = 11;

struct DefinicionCampo {
    std::string_view Control; // object name
    std::string_view Rotulo;  // the label the form shows
    std::string_view Defecto; // the form's starting text
};

// Indexed by Campo.
extern const std::array<DefinicionCampo, NumeroCampos> Campos;

inline const DefinicionCampo& Definicion(Campo c) {
    return Campos[static_cast<std::size_t>(c)];
}

// The columns added after the input's: the strength and the day as they end, the warning, the
// eight result fields under the results form's labels, and the message of a refused row.
extern const std::array<std::string_view, 12> ColumnasSalida;

// A name with ASCII letters in lower case, Latin accents and the tilde dropped and the blanks
// around it removed, so that "  DÍA J para tesar" and "dia j para tesar" compare equal.
std::string Plegar(std::string_view nombre);

// Which field a header cell names, by object name or label; none for another column.
std::optional<Campo> CampoDeCabecera(std::string_view nombre);

// Where each field is in a row: the cell's index, or none when the column is missing.
struct Mapa {
    std::array<std::optional<std::size_t>, NumeroCampos> Columna;
    std::size_t Celdas = 0; // cells in the header
};

// The header's cells to a map; two columns naming the same field are a Spanish message.
struct ResultadoMapa {
    std::optional<Mapa> Valor;
    std::string Error;
};
ResultadoMapa MapearCabecera(const std::vector<std::string_view>& cabecera);

// The cement box from its cell: sí/no, 1/0, true/false, verdadero/falso (case and accents
// ignored); none for anything else.
std::optional<bool> LeerCasilla(std::string_view texto);

} // namespace pretensado::lote
