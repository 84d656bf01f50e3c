// The window program's command line.
#include "OrdenesVentana.h"

#include "generado/VersionPretensado.h"

#include <string_view>

namespace pretensado {

namespace {

constexpr std::string_view Uso =
    "Uso: pretensado [ARCHIVO]\n"
    "Abre la ventana de Optimización de Pretensado, el predimensionado de la fuerza de\n"
    "pretensado de una sección de viga. ARCHIVO es un diseño guardado con el programa\n"
    "(.pretensado), que se abre al arrancar; sin él, el formulario de datos empieza con los\n"
    "valores por defecto.\n"
    "\n"
    "Opciones:\n"
    "  --help     Muestra esta ayuda y termina.\n"
    "  --version  Muestra la versión y termina.\n"
    "  --         Lo que sigue es el nombre del archivo, aunque empiece por «-».\n"
    "\n"
    "Para calcular por lotes desde un archivo CSV: pretensado-lote --help\n";

OrdenesVentana Error(const std::string& mensaje) {
    return {std::nullopt, 2, mensaje + "\n\n" + std::string(Uso)};
}

} // namespace

OrdenesVentana LeerOrdenesVentana(int argc, const char* const* argv) {
    Arranque arranque;
    bool soloArchivos = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (!soloArchivos && argumento.starts_with('-')) {
            if (argumento == "--help")
                return {std::nullopt, 0, std::string(Uso)};
            if (argumento == "--version")
                return {std::nullopt, 0, "pretensado " + std::string(VersionPretensado) + "\n"};
            if (argumento == "--") {
                soloArchivos = true;
                continue;
            }
            return Error("La opción «" + std::string(argumento) + "» no existe.");
        }
        if (arranque.Archivo)
            return Error("Sobra el argumento «" + std::string(argumento) +
                         "»: solo se abre un archivo.");
        arranque.Archivo = std::string(argumento);
    }
    return {arranque, 0, {}};
}

} // namespace pretensado
