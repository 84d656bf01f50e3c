// Reading of a batch file with libcsv in two steps: a serial cut of the input into blocks of whole
// records (the separator and line end from the header line), then each block read into cells by a
// parser of its own, so that blocks can be read in parallel; each row with the line where it
// begins.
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

// Whole records of the input as they came (Crudo), then read into rows, their cells back to back
// in one text; the calculation writes the block's output text.
struct Bloque {
    std::string Crudo;
    std::uint64_t Linea = 1;       // where Crudo begins
    bool Final = false;            // Crudo ends the input: a quote still open is refused there
    std::uint64_t BytesLeidos = 0; // of the whole input, once this block was cut
    std::uint64_t Numero = 0;      // its place in the input, from 0

    std::string Texto;
    std::vector<std::size_t> FinCelda; // end of each cell in Texto
    std::vector<FilaLeida> Filas;
    std::optional<Fallo> FalloLectura; // stops the reading after the rows before it

    std::string Salida;
    std::size_t Rechazadas = 0;
    std::uint64_t LineaPrimeraRechazada = 0;
    std::string PrimerMensaje;

    // Empty again, its texts and lists keeping their room for the next block.
    void Vaciar();

    std::string_view Celda(std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : FinCelda[i - 1];
        return std::string_view(Texto).substr(inicio, FinCelda[i] - inicio);
    }
};

// The longest cell that is read; a longer one stops the reading (memory stays bounded).
inline constexpr std::size_t LimiteCelda = std::size_t(16) << 20;

// Reads blocks into cells with one libcsv parser, kept from block to block (one per thread).
class AnalizadorCsv {
public:
    explicit AnalizadorCsv(char separador);
    ~AnalizadorCsv();
    AnalizadorCsv(const AnalizadorCsv&) = delete;
    AnalizadorCsv& operator=(const AnalizadorCsv&) = delete;

    // The rows of b.Crudo added to the block's rows.
    void Analizar(Bloque& b);

private:
    static void AlFinCelda(void* texto, std::size_t tamano, void* analizador);
    static void AlFinFila(int caracter, void* analizador);
    void FinCelda(const char* texto, std::size_t tamano);
    void FinFila(int caracter);

    csv_parser parser_{};
    Bloque* bloque_ = nullptr;     // the block being read
    std::size_t celdasFila_ = 0;   // cells of the current row so far
    std::uint64_t lineaFila_ = 1;  // where the current row begins
    std::uint64_t saltosFila_ = 0; // line breaks inside the current row's cells so far
    double celdasPorByte_ = 0;     // in the last block read
    double filasPorByte_ = 0;
};

// Where libcsv ends a record, found without reading cells: a CR or LF outside quotes. A quote opens
// quotes only at the start of a field, "" inside them is a quote, and they close only at a quote
// followed by the separator or a line end, as libcsv reads them when not strict.
class CortadorCsv {
public:
    explicit CortadorCsv(char separador) : separador_(separador) {}
    // The end of the first record that ends at or after `minimo` bytes of `texto` (the start of a
    // block), its LF taken along after a CR; none when `texto` holds no such end yet. Called again
    // with the same text grown, it goes on where it stopped.
    std::optional<std::size_t> Buscar(std::string_view texto, std::size_t minimo);
    // The bytes of the current field so far: past 2 × LimiteCelda the parser refuses it for sure.
    std::size_t LargoCampo(std::string_view texto);
    // For the next block.
    void Reiniciar() { *this = CortadorCsv(separador_); }

private:
    enum Modo { Fuera, EntreComillas, ComillaEntreComillas };
    char separador_;
    Modo modo_ = Fuera;
    std::size_t pos_ = 0;
    bool inicioDeCampo_ = true; // at pos_, outside quotes: a quote there opens them
    std::size_t inicioCampo_ = 0;
};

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

    // The next whole records, at least `bytes` unless the input ends, not yet read into cells (see
    // AnalizadorCsv); null at the end. A failure to read comes once the records before it have
    // been handed out. After a cell too long to be read, no block comes. A block already used may
    // be given to be filled again: reusing its room spares the allocator and fresh pages.
    Esperado<std::shared_ptr<Bloque>> Cortar(std::size_t bytes,
                                             std::shared_ptr<Bloque> usado = nullptr);

    // Cortar and AnalizadorCsv in one: the next block read into rows, null at the end. A failure
    // that stops the reading comes once the rows read before it have been handed out.
    Esperado<std::shared_ptr<Bloque>> Leer(std::size_t bytes);

    std::uint64_t BytesLeidos() const { return bytes_; }

private:
    bool LeerTrozo();
    bool DetectarFormato();

    std::istream& entrada_;
    std::optional<char> separadorPedido_;
    char separador_ = ';';
    bool crlf_ = false;
    bool finEntrada_ = false;
    bool terminado_ = false;
    std::string pendiente_; // read and not yet cut, from inicio_ on
    std::size_t inicio_ = 0;
    std::uint64_t bytes_ = 0;
    std::uint64_t linea_ = 1; // where the next block begins
    std::optional<CortadorCsv> cortador_;
    std::unique_ptr<AnalizadorCsv> analizador_; // for LeerCabecera and Leer
    std::optional<Fallo> fallo_;                // why the reading stopped
};

} // namespace pretensado::lote
