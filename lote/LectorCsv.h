// Streaming reading of a batch file with libcsv: the separator and line end from the header line,
// rows handed out in blocks of about a given number, each row with the line where it begins.
#pragma once

#include "engine/Esperado.h"

#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::lote {

struct FilaLeida {
    std::uint64_t Linea = 0;      // where the row begins, the header being line 1
    std::size_t PrimeraCelda = 0; // index of its first cell in the block
    std::size_t Celdas = 0;
    std::string Error; // the reader refuses the row (a quote still open at the end)
};

// Rows read from the input, their cells back to back in one text; the calculation writes the
// block's output text.
struct Bloque {
    std::string Texto;
    std::vector<std::size_t> FinCelda; // end of each cell in Texto
    std::vector<FilaLeida> Filas;
    std::uint64_t BytesLeidos = 0; // of the whole input, once this block was read
    std::uint64_t Numero = 0;      // its place in the input, from 0

    std::string Salida;
    std::size_t Rechazadas = 0;
    std::uint64_t LineaPrimeraRechazada = 0;
    std::string PrimerMensaje;

    std::string_view Celda(std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : FinCelda[i - 1];
        return std::string_view(Texto).substr(inicio, FinCelda[i] - inicio);
    }
};

// The longest cell that is read; a longer one stops the reading (memory stays bounded).
inline constexpr std::size_t LimiteCelda = std::size_t(16) << 20;

class LectorCsv {
public:
    // separador: ';', ',' or '\t'; none to detect it from the header line.
    LectorCsv(std::istream& entrada, std::optional<char> separador);
    ~LectorCsv();
    LectorCsv(const LectorCsv&) = delete;
    LectorCsv& operator=(const LectorCsv&) = delete;

    // Reads up to the header row and gives its cells; the failure says why there is none or it
    // cannot be read.
    Esperado<std::vector<std::string>> LeerCabecera();
    char Separador() const { return separador_; }
    std::string_view FinLinea() const { return crlf_ ? "\r\n" : "\n"; }

    // The next rows, at least `filas` unless the input ends; null at the end. A failure that
    // stops the reading comes once the rows read before it have been handed out.
    Esperado<std::shared_ptr<Bloque>> Leer(std::size_t filas);

    std::uint64_t BytesLeidos() const { return bytes_; }

private:
    static void AlFinCelda(void* texto, std::size_t tamano, void* lector);
    static void AlFinFila(int caracter, void* lector);
    void FinCelda(const char* texto, std::size_t tamano);
    void FinFila(int caracter);
    bool Alimentar(const char* datos, std::size_t tamano);
    bool LeerTrozo();
    void Terminar();
    bool DetectarFormato();

    std::istream& entrada_;
    std::optional<char> separadorPedido_;
    char separador_ = ';';
    bool crlf_ = false;
    csv_parser parser_{};
    bool iniciado_ = false;
    bool terminado_ = false;
    std::string trozo_;
    std::uint64_t bytes_ = 0;

    std::shared_ptr<Bloque> bloque_; // the block being filled
    std::size_t celdasFila_ = 0;     // cells of the current row so far
    std::uint64_t lineaFila_ = 1;    // where the current row begins
    std::uint64_t saltosFila_ = 0;   // line breaks inside the current row's cells so far
    std::optional<Fallo> fallo_;     // why the reading stopped
};

} // namespace pretensado::lote
