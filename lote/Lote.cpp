// A whole batch through a TBB pipeline: a serial reader, the calculation in parallel, a serial
// writer, passing blocks of rows in the input's order.
#include "Lote.h"

#include "Fila.h"

#include <tbb/info.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>
#include <utf8.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace pretensado::lote {

namespace {

std::string Celdas(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " celda" : " celdas");
}

bool EsUtf8(std::string_view texto) {
    return utf8::is_valid(texto.begin(), texto.end());
}

} // namespace

void EscribirCelda(std::string& salida, std::string_view celda, char separador) {
    const bool comillas = std::any_of(celda.begin(), celda.end(), [separador](char c) {
        return c == separador || c == '"' || c == '\r' || c == '\n';
    });
    if (!comillas) {
        salida += celda;
        return;
    }
    const std::size_t inicio = salida.size();
    salida.resize(inicio + csv_write2(nullptr, 0, celda.data(), celda.size(), '"'));
    csv_write2(salida.data() + inicio, salida.size() - inicio, celda.data(), celda.size(), '"');
}

void CalcularBloque(Bloque& b, const Mapa& mapa, char separador, std::string_view finLinea) {
    b.Salida.clear();
    b.Salida.reserve(b.Texto.size() + b.Filas.size() * (mapa.Celdas + 80));
    b.Rechazadas = 0;
    std::string limpia;
    for (const FilaLeida& f : b.Filas) {
        std::optional<std::size_t> noUtf8;
        for (std::size_t i = 0; i < f.Celdas && !noUtf8; ++i)
            if (!EsUtf8(b.Celda(f.PrimeraCelda + i)))
                noUtf8 = i;

        SalidaFila s;
        if (!f.Error.empty()) {
            s.Mensaje = f.Error;
        } else if (f.Celdas != mapa.Celdas) {
            s.Mensaje = "La fila de la línea " + std::to_string(f.Linea) + " tiene " +
                        Celdas(f.Celdas) + " y la cabecera " + Celdas(mapa.Celdas) + ".";
        } else if (noUtf8) {
            s.Mensaje = "La celda de la columna " + std::to_string(*noUtf8 + 1) + " en la línea " +
                        std::to_string(f.Linea) +
                        " no es texto UTF-8 válido: guarde el archivo como «CSV UTF-8».";
        } else {
            TextosFila textos;
            for (std::size_t c = 0; c < NumeroCampos; ++c)
                textos[c] = mapa.Columna[c] ? b.Celda(f.PrimeraCelda + *mapa.Columna[c])
                                            : Campos[c].Defecto;
            s = CalcularFila(textos);
        }

        // The input's cells as they came, as many as the header names.
        for (std::size_t i = 0; i < mapa.Celdas; ++i) {
            if (i > 0)
                b.Salida += separador;
            if (i >= f.Celdas)
                continue;
            std::string_view celda = b.Celda(f.PrimeraCelda + i);
            if (noUtf8 && !EsUtf8(celda)) {
                limpia.clear();
                utf8::replace_invalid(celda.begin(), celda.end(), std::back_inserter(limpia));
                celda = limpia;
            }
            EscribirCelda(b.Salida, celda, separador);
        }
        // In the order of ColumnasSalida.
        std::array<const std::string*, ColumnasSalida.size()> anadidas{};
        std::size_t n = 0;
        for (const std::string* texto : {&s.Txtfckj, &s.TxtDia, &s.Advertencia})
            anadidas[n++] = texto;
        for (const DefinicionResultado& r : TablaResultados)
            anadidas[n++] = &(s.Resultado.*r.Texto);
        anadidas[n++] = &s.Mensaje;
        for (const std::string* texto : anadidas) {
            b.Salida += separador;
            EscribirCelda(b.Salida, *texto, separador);
        }
        b.Salida += finLinea;

        if (!s.Mensaje.empty() && b.Rechazadas++ == 0) {
            b.LineaPrimeraRechazada = f.Linea;
            b.PrimerMensaje = s.Mensaje;
        }
    }
}

Resumen Procesar(std::istream& entrada, std::ostream& salida, const Ajustes& ajustes) {
    Resumen resumen;
    LectorCsv lector(entrada, ajustes.Separador);
    if (!lector.LeerCabecera()) {
        resumen.Estado = EntradaIlegible;
        resumen.Error = lector.Error();
        return resumen;
    }
    const std::vector<std::string_view> nombres(lector.Cabecera().begin(), lector.Cabecera().end());
    const ResultadoMapa mapa = MapearCabecera(nombres);
    if (!mapa.Valor) {
        resumen.Estado = EntradaIlegible;
        resumen.Error = mapa.Error;
        return resumen;
    }
    const char separador = lector.Separador();
    const std::string_view finLinea = lector.FinLinea();

    std::string cabecera;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i > 0)
            cabecera += separador;
        EscribirCelda(cabecera, nombres[i], separador);
    }
    for (std::string_view nombre : ColumnasSalida) {
        cabecera += separador;
        EscribirCelda(cabecera, nombre, separador);
    }
    cabecera += finLinea;
    salida.write(cabecera.data(), static_cast<std::streamsize>(cabecera.size()));

    // More threads than cores could not calculate at once: the cores are used, and TBB has no
    // request beyond them to warn about.
    const int nucleos = tbb::info::default_concurrency();
    const int hilos = ajustes.Hilos > 0 ? std::min(ajustes.Hilos, nucleos) : nucleos;
    const std::size_t filasPorBloque = std::max<std::size_t>(ajustes.FilasPorBloque, 1);
    std::atomic<bool> sinSalida{false};
    std::uint64_t leidos = 0;
    using Ficha = std::shared_ptr<Bloque>;
    tbb::task_arena arena(hilos);
    arena.execute([&] {
        tbb::parallel_pipeline(
            static_cast<std::size_t>(hilos) * 4,
            tbb::make_filter<void, Ficha>(tbb::filter_mode::serial_in_order,
                                          [&](tbb::flow_control& control) -> Ficha {
                                              Ficha b =
                                                  sinSalida ? nullptr : lector.Leer(filasPorBloque);
                                              if (!b)
                                                  control.stop();
                                              else
                                                  b->Numero = leidos++;
                                              return b;
                                          }) &
                tbb::make_filter<Ficha, Ficha>(tbb::filter_mode::parallel,
                                               [&](Ficha b) {
                                                   CalcularBloque(*b, *mapa.Valor, separador,
                                                                  finLinea);
                                                   if (ajustes.Calculado)
                                                       ajustes.Calculado(b->Numero);
                                                   return b;
                                               }) &
                tbb::make_filter<Ficha, void>(tbb::filter_mode::serial_in_order, [&](Ficha b) {
                    if (sinSalida)
                        return;
                    salida.write(b->Salida.data(), static_cast<std::streamsize>(b->Salida.size()));
                    if (!salida) {
                        sinSalida = true;
                        return;
                    }
                    if (b->Rechazadas > 0 && resumen.Rechazadas == 0) {
                        resumen.LineaPrimeraRechazada = b->LineaPrimeraRechazada;
                        resumen.PrimerMensaje = b->PrimerMensaje;
                    }
                    resumen.Filas += b->Filas.size();
                    resumen.Rechazadas += b->Rechazadas;
                    if (ajustes.Avance)
                        ajustes.Avance(b->BytesLeidos, resumen.Filas);
                }));
    });
    salida.flush();

    if (!lector.Error().empty()) {
        resumen.Estado = EntradaIlegible;
        resumen.Error = lector.Error();
    } else if (sinSalida || !salida) {
        resumen.Estado = EntradaIlegible;
        resumen.Error = "No se puede escribir la salida.";
    } else {
        resumen.Estado = resumen.Rechazadas > 0 ? AlgunaRechazada : TodasCalculadas;
    }
    return resumen;
}

} // namespace pretensado::lote
