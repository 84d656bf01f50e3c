// The window program's command line: the design to open at start, the help and the version, read
// before the toolkit starts so that none of them needs a display.
#pragma once

#include <optional>
#include <string>

namespace pretensado {

// What the program starts with.
struct Arranque {
    std::optional<std::string> Archivo; // the design to open, as given; none: the defaults
};

// Either the start, or a text to show and the exit status: the help or the version on standard
// output with status 0, an error with the usage on standard error with status 2.
struct OrdenesVentana {
    std::optional<Arranque> Valor;
    int Estado = 0;
    std::string Texto;
};

// "pretensado [--help | --version | [--] ARCHIVO]": every other argument starting with "-" is an
// unknown option; after "--" every argument is a file name.
OrdenesVentana LeerOrdenesVentana(int argc, const char* const* argv);

} // namespace pretensado
