// The batch program's command line, read with CLI11: help in Spanish with a formatter of its own,
// the version, and every error said in Spanish.
#pragma once

#include <optional>
#include <string>

namespace pretensado::lote {

struct Opciones {
    std::string Entrada = "-"; // "-": standard input
    std::string Salida = "-";  // "-": standard output
    int Hilos = 0;             // 0: all cores
    std::optional<char> Separador;
};

// Either the options, or a text to show and the exit status: the help or the version on
// standard output with status 0, an error on standard error with status 2.
struct Ordenes {
    std::optional<Opciones> Valor;
    int Estado = 0;
    std::string Texto;
};

Ordenes LeerOrdenes(int argc, const char* const* argv);

} // namespace pretensado::lote
