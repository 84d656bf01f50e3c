// Writes N generated designs as a CSV to standard output: generar_disenos N.
#include "tests/soporte/Disenos.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::uint64_t filas = 0;
    if (argc != 2 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), filas).ec != std::errc()) {
        std::fputs("Uso: generar_disenos N\n", stderr);
        return 2;
    }
    std::string bloque = pretensado::bench::CabeceraDisenos;
    for (std::uint64_t i = 0; i < filas; ++i) {
        bloque += pretensado::bench::FilaDiseno(i);
        if (bloque.size() > (1 << 16) || i + 1 == filas) {
            if (std::fwrite(bloque.data(), 1, bloque.size(), stdout) != bloque.size())
                return 1;
            bloque.clear();
        }
    }
    if (filas == 0)
        std::fwrite(bloque.data(), 1, bloque.size(), stdout);
    return 0;
}
