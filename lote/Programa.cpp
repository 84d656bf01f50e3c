// The batch program's run.
#include "Programa.h"

#include "ArchivoSalida.h"
#include "Lote.h"
#include "Progreso.h"
#include "engine/CausaSistema.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace pretensado::lote {

namespace {

constexpr std::string_view Prefijo = "pretensado-lote: ";

std::string Nombre(const std::filesystem::path& ruta) {
    return "«" + ruta.string() + "»";
}

// Why a file cannot be read, in Spanish.
std::string NoSeLee(const std::filesystem::path& ruta) {
    std::error_code e;
    if (!std::filesystem::exists(ruta, e))
        return "No existe el archivo de entrada " + Nombre(ruta) + ".";
    if (std::filesystem::is_directory(ruta, e))
        return Nombre(ruta) + " es una carpeta, no un archivo.";
    return "No se puede abrir el archivo de entrada " + Nombre(ruta) + ".";
}

} // namespace

int Ejecutar(const Opciones& opciones, std::istream& entradaEstandar, std::ostream& salidaEstandar,
             std::ostream& errores, bool progreso) {
    const auto falla = [&](const std::string& razon) {
        errores << Prefijo << razon << "\n";
        return static_cast<int>(EntradaIlegible);
    };

    std::ifstream archivoEntrada;
    std::istream* entrada = &entradaEstandar;
    std::optional<std::uint64_t> tamano;
    if (opciones.Entrada != "-") {
        const std::filesystem::path ruta(opciones.Entrada);
        if (std::filesystem::is_directory(ruta))
            return falla(NoSeLee(ruta));
        archivoEntrada.open(ruta, std::ios::binary);
        if (!archivoEntrada)
            return falla(NoSeLee(ruta));
        std::error_code e;
        const auto bytes = std::filesystem::file_size(ruta, e);
        if (!e)
            tamano = bytes;
        entrada = &archivoEntrada;
    }

    std::optional<ArchivoSalida> archivoSalida;
    std::ostream* salida = &salidaEstandar;
    if (opciones.Salida != "-") {
        archivoSalida.emplace();
        if (const auto fallo = archivoSalida->Abrir(opciones.Salida))
            return falla(fallo->Mensaje);
        salida = &archivoSalida->Flujo();
    }

    std::optional<Progreso> barra;
    Ajustes ajustes;
    ajustes.Separador = opciones.Separador;
    ajustes.Hilos = opciones.Hilos;
    ajustes.Estricto = opciones.Estricto;
    ajustes.Copiar = opciones.Copiar;
    ajustes.Informe = [&](const std::string& informe) { errores << informe << std::flush; };
    if (progreso) {
        barra.emplace(errores, tamano);
        ajustes.Avance = [&](std::uint64_t bytes, std::uint64_t filas) {
            barra->Avance(bytes, filas);
        };
    }
    const Esperado<Resumen> resumen = Procesar(*entrada, *salida, ajustes);
    if (barra)
        barra->Terminar();

    if (archivoSalida) {
        // A read that stopped leaves the old file; a failed write is told with its cause.
        if (!resumen && *salida)
            archivoSalida->Descartar();
        else if (const auto fallo = archivoSalida->Confirmar())
            return falla(fallo->Mensaje);
    } else if (!resumen && !salidaEstandar) {
        const auto* buffer = dynamic_cast<const BufferDescriptor*>(salidaEstandar.rdbuf());
        if (buffer != nullptr && buffer->ErrorSistema() != 0)
            return falla("No se puede escribir la salida estándar: " +
                         CausaSistema(buffer->ErrorSistema()) + ".");
    }
    if (!resumen)
        return falla(resumen.error().Mensaje);
    if (resumen->Rechazadas > 0) {
        errores << Prefijo << resumen->Rechazadas << " de " << resumen->Filas
                << (resumen->Filas == 1 ? " fila rechazada" : " filas rechazadas")
                << "; la primera, en la línea " << resumen->LineaPrimeraRechazada << ": "
                << resumen->PrimerMensaje << "\n";
    }
    return Estado(resumen);
}

} // namespace pretensado::lote
