// Fuzz target for the batch's CSV reading: any bytes as an input file. The run never crashes; its
// status is 0, 1 or 2; unless the input is unreadable, the output is UTF-8 and a well-formed CSV
// whose rows all have the header's cells, one row per input row; and blocks of one row give the
// same output as blocks of a thousand.
#include "Comprobar.h"
#include "LectorCsv.h"
#include "Lote.h"

#include <utf8.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace pretensado::fuzz {
namespace {

std::string Procesar(const std::string& entrada, std::size_t filasPorBloque,
                     lote::Resumen& resumen) {
    std::istringstream leida(entrada);
    std::ostringstream salida;
    lote::Ajustes ajustes;
    ajustes.Hilos = 1;
    ajustes.FilasPorBloque = filasPorBloque;
    resumen = lote::Procesar(leida, salida, ajustes);
    return salida.str();
}

void ComprobarSalida(const std::string& salida, const lote::Resumen& resumen, char separador) {
    Comprobar(utf8::is_valid(salida.begin(), salida.end()), "la salida es UTF-8");
    std::istringstream leida(salida);
    // The input's separator: the output's header may hold another one outside quotes.
    lote::LectorCsv lector(leida, separador);
    Comprobar(lector.LeerCabecera(), "la salida tiene cabecera", lector.Error());
    const std::size_t celdas = lector.Cabecera().size();
    Comprobar(celdas > lote::ColumnasSalida.size(), "la cabecera añade las columnas de salida");
    std::uint64_t filas = 0;
    while (auto bloque = lector.Leer(1000)) {
        for (const lote::FilaLeida& f : bloque->Filas) {
            Comprobar(f.Error.empty(), "la salida cierra sus comillas");
            Comprobar(f.Celdas == celdas, "cada fila de la salida tiene las celdas de la cabecera");
            ++filas;
        }
    }
    Comprobar(lector.Error().empty(), "la salida se lee", lector.Error());
    Comprobar(filas == resumen.Filas, "una fila de salida por fila de entrada");
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    lote::Resumen porMil, porUna;
    const std::string salida = fuzz::Procesar(entrada, 1000, porMil);
    fuzz::Comprobar(porMil.Estado == lote::TodasCalculadas ||
                        porMil.Estado == lote::AlgunaRechazada ||
                        porMil.Estado == lote::EntradaIlegible,
                    "el estado es 0, 1 o 2");
    fuzz::Comprobar((porMil.Estado == lote::AlgunaRechazada) == (porMil.Rechazadas > 0),
                    "el estado 1 es el de las filas rechazadas");
    if (porMil.Estado != lote::EntradaIlegible) {
        std::istringstream leida(entrada);
        lote::LectorCsv lector(leida, std::nullopt);
        lector.LeerCabecera();
        fuzz::ComprobarSalida(salida, porMil, lector.Separador());
    }
    fuzz::Comprobar(fuzz::Procesar(entrada, 1, porUna) == salida && porUna.Estado == porMil.Estado,
                    "los bloques no cambian la salida");
    return 0;
}
