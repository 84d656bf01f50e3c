// A whole batch: every row of a CSV input through the data form's path, in parallel, written
// in the input's order.
#pragma once

#include "Columnas.h"
#include "LectorCsv.h"
#include "engine/Esperado.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pretensado::lote {

// Exit statuses of the batch program.
enum EstadoSalida : int {
    TodasCalculadas = 0,
    AlgunaRechazada = 1,
    EntradaIlegible = 2,
};

struct Ajustes {
    std::optional<char> Separador; // none: the input's
    int Hilos = 0;                 // 0, or more than there are: all cores
    // The input is cut into blocks of whole records of at least this many bytes, each read and
    // calculated by one thread; the output is the same for any size.
    std::size_t BytesPorBloque = std::size_t(64) << 10;
    // Told after each block is written: the input's bytes read so far and the rows written.
    std::function<void(std::uint64_t bytes, std::uint64_t filas)> Avance;
    // Told in the parallel stage once a block is calculated, with its number from 0: the seam where
    // tests hold early blocks back to check that the writer keeps the input's order.
    std::function<void(std::uint64_t bloque)> Calculado;
    // Told once the header is read, before any row: what each column feeds (InformeColumnas).
    std::function<void(const std::string& informe)> Informe;
    // A field that would take its default, or a column that feeds none and is not in Copiar,
    // stops the run before any row.
    bool Estricto = false;
    std::vector<std::string> Copiar;
};

struct Resumen {
    std::uint64_t Filas = 0;
    std::uint64_t Rechazadas = 0;
    std::uint64_t LineaPrimeraRechazada = 0;
    std::string PrimerMensaje;
};

// Reads the input to its end and writes the output, complete; or says why the input could not
// be read or the output written.
Esperado<Resumen> Procesar(std::istream& entrada, std::ostream& salida, const Ajustes& ajustes);

// The exit status of a run: EntradaIlegible when it failed, AlgunaRechazada when it refused a row.
EstadoSalida Estado(const Esperado<Resumen>& resumen);

// The rows of a block through the calculation, their output lines in Salida.
void CalcularBloque(Bloque& bloque, const Mapa& mapa, char separador, std::string_view finLinea);

// Appends a cell, in quotes when it holds the separator, a quote or a line break.
void EscribirCelda(std::string& salida, std::string_view celda, char separador);

} // namespace pretensado::lote
