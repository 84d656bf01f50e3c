// The batch program's run.
#include "Programa.h"

#include "Lote.h"
#include "Progreso.h"

#include <filesystem>
#include <fstream>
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

    // A file is written under a name of its own and takes its place only when complete.
    std::ofstream archivoSalida;
    std::ostream* salida = &salidaEstandar;
    std::filesystem::path destino, parcial;
    if (opciones.Salida != "-") {
        destino = opciones.Salida;
        parcial = destino;
        parcial += ".parcial";
        archivoSalida.open(parcial, std::ios::binary | std::ios::trunc);
        if (!archivoSalida)
            return falla("No se puede crear el archivo de salida " + Nombre(destino) + ".");
        salida = &archivoSalida;
    }

    std::optional<Progreso> barra;
    Ajustes ajustes;
    ajustes.Separador = opciones.Separador;
    ajustes.Hilos = opciones.Hilos;
    if (progreso) {
        barra.emplace(errores, tamano);
        ajustes.Avance = [&](std::uint64_t bytes, std::uint64_t filas) {
            barra->Avance(bytes, filas);
        };
    }
    const Resumen resumen = Procesar(*entrada, *salida, ajustes);
    if (barra)
        barra->Terminar();

    if (archivoSalida.is_open()) {
        archivoSalida.close();
        std::error_code e;
        if (resumen.Estado == EntradaIlegible || !archivoSalida) {
            std::filesystem::remove(parcial, e);
        } else {
            std::filesystem::rename(parcial, destino, e);
            if (e) {
                std::filesystem::remove(parcial, e);
                return falla("No se puede escribir el archivo de salida " + Nombre(destino) + ".");
            }
        }
    }
    if (resumen.Estado == EntradaIlegible)
        return falla(resumen.Error);
    if (resumen.Estado == AlgunaRechazada) {
        errores << Prefijo << resumen.Rechazadas << " de " << resumen.Filas
                << (resumen.Filas == 1 ? " fila rechazada" : " filas rechazadas")
                << "; la primera, en la línea " << resumen.LineaPrimeraRechazada << ": "
                << resumen.PrimerMensaje << "\n";
    }
    return resumen.Estado;
}

} // namespace pretensado::lote
