// Fuzz target for the batch's CSV reading: any bytes as an input file. The run never crashes; its
// status is 0, 1 or 2; unless the input is unreadable, the output is UTF-8 and a well-formed CSV
// whose rows all have the header's cells, one row per input row; and the input cut into blocks,
// one record each or of a size the input chooses, read on one thread or several, gives the same
// output and status as one parser reading it whole.
#include "Comprobar.h"
#include "lote/LectorCsv.h"
#include "lote/Lote.h"

#include <utf8.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

namespace pretensado::fuzz {
namespace {

std::string Procesar(const std::string& entrada, std::size_t bytesPorBloque, int hilos,
                     Esperado<lote::Resumen>& resumen) {
    std::istringstream leida(entrada);
    std::ostringstream salida;
    lote::Ajustes ajustes;
    ajustes.Hilos = hilos;
    ajustes.BytesPorBloque = bytesPorBloque;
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
    // The whole input as one block: one parser reads it in order, as a serial reader would.
    Esperado<lote::Resumen> entera = Fallo{}, cortada = Fallo{};
    const std::string salida = fuzz::Procesar(entrada, SIZE_MAX, 1, entera);
    const lote::EstadoSalida estado = lote::Estado(entera);
    fuzz::Comprobar(estado == lote::TodasCalculadas || estado == lote::AlgunaRechazada ||
                        estado == lote::EntradaIlegible,
                    "el estado es 0, 1 o 2");
    fuzz::Comprobar((estado == lote::AlgunaRechazada) == (entera && entera->Rechazadas > 0),
                    "el estado 1 es el de las filas rechazadas");
    if (estado != lote::EntradaIlegible) {
        std::istringstream leida(entrada);
        lote::LectorCsv lector(leida, std::nullopt);
        (void)lector.LeerCabecera();
        fuzz::ComprobarSalida(salida, *entera, lector.Separador());
    }
    const std::size_t elegido = tamano > 0 ? std::size_t(datos[tamano - 1]) % 61 + 2 : 2;
    for (const auto& [bytes, hilos] : {std::pair<std::size_t, int>{1, 1}, {1, 3}, {elegido, 2}}) {
        const std::string otra = fuzz::Procesar(entrada, bytes, hilos, cortada);
        fuzz::Comprobar(
            otra == salida && lote::Estado(cortada) == estado &&
                (!entera || (cortada && cortada->Filas == entera->Filas &&
                             cortada->LineaPrimeraRechazada == entera->LineaPrimeraRechazada &&
                             cortada->PrimerMensaje == entera->PrimerMensaje)) &&
                (entera || (!cortada && cortada.error().Mensaje == entera.error().Mensaje)),
            "los bloques y los hilos no cambian la salida",
            std::to_string(bytes) + " bytes por bloque, " + std::to_string(hilos) + " hilos");
    }
    return 0;
}
