// The batch program's command line, read with CLI11: help in Spanish with a formatter of its own,
// the version, and every error said in Spanish.
#pragma once

#include "engine/Esperado.h"

#include <optional>
#include <string>
#include <vector>

namespace pretensado::lote {

struct Opciones {
    std::string Entrada = "-"; // "-": standard input
    std::string Salida = "-";  // "-": standard output
    int Hilos = 0;             // 0: all cores
    std::optional<char> Separador;
    bool Estricto = false;
    std::vector<std::string> Copiar; // columns that feed no field, copied unused
    // The help or the version: shown on standard output, with status 0, instead of a run.
    std::optional<std::string> Mostrar;
};

// The options; or the error, to show on standard error with status 2.
Esperado<Opciones> LeerOrdenes(int argc, const char* const* argv);

} // namespace pretensado::lote
