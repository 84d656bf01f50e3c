// Fuzz target for the batch's CSV reading: any bytes as an input file. The run never crashes; its
// status is 0, 1 or 2; unless the input is unreadable, the output is UTF-8 and a well-formed CSV
// whose rows all have the header's cells, one row per input row; and blocks of one row give the
// same output as blocks of a thousand.
#include "Comprobar.h"
#include "lote/LectorCsv.h"
#include "lote/Lote.h"

#include <utf8.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace pretensado::fuzz {
namespace {

std::string Procesar(const std::string& entrada, std::size_t filasPorBloque,
                     Esperado<lote::Resumen>& resumen) {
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
    const auto cabecera = lector.LeerCabecera();
    Comprobar(cabecera.has_value(), "la salida tiene cabecera",
              cabecera ? std::string() : cabecera.error().Mensaje);
    const std::size_t celdas = cabecera->size();
    Comprobar(celdas > lote::ColumnasSalida.size(), "la cabecera añade las columnas de salida");
    std::uint64_t filas = 0;
    auto bloque = lector.Leer(1000);
    for (; bloque && *bloque; bloque = lector.Leer(1000)) {
        for (const lote::FilaLeida& f : (*bloque)->Filas) {
            Comprobar(f.Error.empty(), "la salida cierra sus comillas");
            Comprobar(f.Celdas == celdas, "cada fila de la salida tiene las celdas de la cabecera");
            ++filas;
        }
    }
    Comprobar(bloque.has_value(), "la salida se lee",
              bloque ? std::string() : bloque.error().Mensaje);
    Comprobar(filas == resumen.Filas, "una fila de salida por fila de entrada");
}

} // namespace
} // namespace pretensado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    Esperado<lote::Resumen> porMil = Fallo{}, porUna = Fallo{};
    const std::string salida = fuzz::Procesar(entrada, 1000, porMil);
    const lote::EstadoSalida estado = lote::Estado(porMil);
    fuzz::Comprobar(estado == lote::TodasCalculadas || estado == lote::AlgunaRechazada ||
                        estado == lote::EntradaIlegible,
                    "el estado es 0, 1 o 2");
    fuzz::Comprobar((estado == lote::AlgunaRechazada) == (porMil && porMil->Rechazadas > 0),
                    "el estado 1 es el de las filas rechazadas");
    if (estado != lote::EntradaIlegible) {
        std::istringstream leida(entrada);
        lote::LectorCsv lector(leida, std::nullopt);
        (void)lector.LeerCabecera();
        fuzz::ComprobarSalida(salida, *porMil, lector.Separador());
    }
    fuzz::Comprobar(fuzz::Procesar(entrada, 1, porUna) == salida && lote::Estado(porUna) == estado,
                    "los bloques no cambian la salida");
    return 0;
}
