// A whole batch through a TBB pipeline: a serial cut of the input at record ends, the reading of
// the cells and the calculation in parallel, a serial writer, passing blocks in the input's order.
#include "Lote.h"

#include "Fila.h"

#include <tbb/concurrent_queue.h>
#include <tbb/enumerable_thread_specific.h>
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

// Whether a text is ASCII, as most rows are: then it is UTF-8 without a closer look.
bool EsAscii(std::string_view texto) {
    unsigned char bits = 0;
    for (const char c : texto)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

bool EsUtf8(std::string_view texto) {
    return EsAscii(texto) || utf8::is_valid(texto.begin(), texto.end());
}

// The first cell of a row that is not UTF-8; its cells lie one after another in the block.
std::optional<std::size_t> CeldaNoUtf8(const Bloque& b, const FilaLeida& f) {
    if (f.Celdas == 0)
        return std::nullopt;
    const std::string_view primera = b.Celda(f.PrimeraCelda);
    const std::string_view ultima = b.Celda(f.PrimeraCelda + f.Celdas - 1);
    if (EsAscii({primera.data(),
                 static_cast<std::size_t>(ultima.data() + ultima.size() - primera.data())}))
        return std::nullopt;
    for (std::size_t i = 0; i < f.Celdas; ++i)
        if (!EsUtf8(b.Celda(f.PrimeraCelda + i)))
            return i;
    return std::nullopt;
}

// A row refused before its calculation: only the message.
SalidaFila Rechazo(std::string mensaje) {
    return {{}, {}, {}, Fallo{std::move(mensaje), {}}};
}

// One row as the reader gave it: refused when the reader refused it, when its cells are not the
// header's or not UTF-8 (the first such column in noUtf8); otherwise through the calculation.
SalidaFila CalcularLeida(const Bloque& b, const FilaLeida& f, const Mapa& mapa,
                         std::optional<std::size_t> noUtf8) {
    if (!f.Error.empty())
        return Rechazo(f.Error);
    if (f.Celdas != mapa.Celdas)
        return Rechazo("La fila de la línea " + std::to_string(f.Linea) + " tiene " +
                       Celdas(f.Celdas) + " y la cabecera " + Celdas(mapa.Celdas) + ".");
    if (noUtf8)
        return Rechazo("La celda de la columna " + std::to_string(*noUtf8 + 1) + " en la línea " +
                       std::to_string(f.Linea) +
                       " no es texto UTF-8 válido: guarde el archivo como «CSV UTF-8».");
    TextosFila textos;
    for (std::size_t c = 0; c < NumeroCampos; ++c)
        textos[c] =
            mapa.Columna[c] ? b.Celda(f.PrimeraCelda + *mapa.Columna[c]) : Campos[c].Defecto;
    return CalcularFila(textos, CeldasAdicionalesDe(mapa, [&](std::size_t i) {
                            return b.Celda(f.PrimeraCelda + i);
                        }));
}

// The output's header line: the input's names, the section's columns and the added columns.
std::string LineaCabecera(const std::vector<std::string_view>& nombres, const Mapa& mapa,
                          char separador, std::string_view finLinea) {
    std::string linea;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i > 0)
            linea += separador;
        EscribirCelda(linea, nombres[i], separador);
    }
    for (const std::size_t g : mapa.Geometria) {
        linea += separador;
        EscribirCelda(linea, ColumnasGeometria[g].Titulo, separador);
    }
    for (std::string_view nombre : ColumnasSalida) {
        linea += separador;
        EscribirCelda(linea, nombre, separador);
    }
    linea += finLinea;
    return linea;
}

// The writer's stage: a calculated block to the output and its rows to the summary; false once
// the output cannot be written.
bool EscribirBloque(const Bloque& b, std::ostream& salida, const Ajustes& ajustes,
                    Resumen& resumen) {
    salida.write(b.Salida.data(), static_cast<std::streamsize>(b.Salida.size()));
    if (!salida)
        return false;
    if (b.Rechazadas > 0 && resumen.Rechazadas == 0) {
        resumen.LineaPrimeraRechazada = b.LineaPrimeraRechazada;
        resumen.PrimerMensaje = b.PrimerMensaje;
    }
    resumen.Filas += b.Filas.size();
    resumen.Rechazadas += b.Rechazadas;
    if (ajustes.Avance)
        ajustes.Avance(b.BytesLeidos, resumen.Filas);
    return true;
}

// The rows after the header through the pipeline: cut in order, read and calculated in parallel,
// written in order.
Esperado<Resumen> CalcularFilas(LectorCsv& lector, const Mapa& mapa, std::ostream& salida,
                                const Ajustes& ajustes) {
    const char separador = lector.Separador();
    const std::string_view finLinea = lector.FinLinea();
    // More threads than cores could not calculate at once: the cores are used, and TBB has no
    // request beyond them to warn about.
    const int nucleos = tbb::info::default_concurrency();
    const int hilos = ajustes.Hilos > 0 ? std::min(ajustes.Hilos, nucleos) : nucleos;
    Resumen resumen;
    std::optional<Fallo> falloCorte;  // the input could not be read: from the cutting stage
    std::optional<Fallo> falloBloque; // a block's parser stopped: from the writer's stage
    std::atomic<bool> sinSalida{false};
    std::atomic<bool> parar{false};
    std::uint64_t cortados = 0;
    // A parser for each thread, kept from block to block.
    tbb::enumerable_thread_specific<std::unique_ptr<AnalizadorCsv>> analizadores;
    using Ficha = std::shared_ptr<Bloque>;
    // Blocks written, to be filled again: as many as are ever in flight.
    tbb::concurrent_queue<Ficha> escritos;
    const auto cortar = [&](tbb::flow_control& control) -> Ficha {
        if (parar) {
            control.stop();
            return nullptr;
        }
        Ficha usado;
        escritos.try_pop(usado);
        auto b = lector.Cortar(ajustes.BytesPorBloque, std::move(usado));
        if (!b)
            falloCorte = b.error();
        if (!b || !*b) {
            control.stop();
            return nullptr;
        }
        (*b)->Numero = cortados++;
        return *b;
    };
    const auto calcular = [&](Ficha b) {
        std::unique_ptr<AnalizadorCsv>& analizador = analizadores.local();
        if (!analizador)
            analizador = std::make_unique<AnalizadorCsv>(separador);
        analizador->Analizar(*b);
        CalcularBloque(*b, mapa, separador, finLinea);
        if (ajustes.Calculado)
            ajustes.Calculado(b->Numero);
        return b;
    };
    const auto escribir = [&](Ficha b) {
        if (parar)
            return;
        if (!EscribirBloque(*b, salida, ajustes, resumen)) {
            sinSalida = true;
            parar = true;
        } else if (b->FalloLectura) {
            falloBloque = b->FalloLectura;
            parar = true;
        }
        escritos.push(std::move(b));
    };
    tbb::task_arena arena(hilos);
    arena.execute([&] {
        tbb::parallel_pipeline(
            static_cast<std::size_t>(hilos) * 4,
            tbb::make_filter<void, Ficha>(tbb::filter_mode::serial_in_order, cortar) &
                tbb::make_filter<Ficha, Ficha>(tbb::filter_mode::parallel, calcular) &
                tbb::make_filter<Ficha, void>(tbb::filter_mode::serial_in_order, escribir));
    });
    salida.flush();

    if (falloBloque)
        return *falloBloque;
    if (falloCorte)
        return *falloCorte;
    if (sinSalida || !salida)
        return Fallo{"No se puede escribir la salida.", {}};
    return resumen;
}

} // namespace

void EscribirCelda(std::string& salida, std::string_view celda, char separador) {
    const bool comillas = std::any_of(celda.begin(), celda.end(), [separador](char c) {
        // Digits and letters lie above '"': past it only the separator needs a look.
        return (static_cast<unsigned char>(c) <= '"' && (c == '"' || c == '\r' || c == '\n')) ||
               c == separador;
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
    const TextosResultado sinResultado;
    const std::string sinMensaje;
    for (const FilaLeida& f : b.Filas) {
        const std::optional<std::size_t> noUtf8 = CeldaNoUtf8(b, f);
        const SalidaFila s = CalcularLeida(b, f, mapa, noUtf8);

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
        for (const std::size_t g : mapa.Geometria) {
            b.Salida += separador;
            EscribirCelda(b.Salida, s.CeldaGeometria(g), separador);
        }
        // In the order of ColumnasSalida.
        const TextosResultado& resultado = s.Resultado ? *s.Resultado : sinResultado;
        std::array<const std::string*, ColumnasSalida.size()> anadidas{};
        std::size_t n = 0;
        for (const std::string* texto : {&s.Txtfckj, &s.TxtDia, &s.Advertencia})
            anadidas[n++] = texto;
        for (const DefinicionResultado& r : TablaResultados)
            anadidas[n++] = &(resultado.*r.Texto);
        for (const ColumnaRespuesta& r : ColumnasRespuestas)
            anadidas[n++] = &(s.Respuestas.*r.Texto);
        anadidas[n++] = s.Resultado ? &sinMensaje : &s.Resultado.error().Mensaje;
        for (const std::string* texto : anadidas) {
            b.Salida += separador;
            EscribirCelda(b.Salida, *texto, separador);
        }
        b.Salida += finLinea;

        if (!s.Resultado && b.Rechazadas++ == 0) {
            b.LineaPrimeraRechazada = f.Linea;
            b.PrimerMensaje = s.Resultado.error().Mensaje;
        }
    }
}

EstadoSalida Estado(const Esperado<Resumen>& resumen) {
    if (!resumen)
        return EntradaIlegible;
    return resumen->Rechazadas > 0 ? AlgunaRechazada : TodasCalculadas;
}

Esperado<Resumen> Procesar(std::istream& entrada, std::ostream& salida, const Ajustes& ajustes) {
    LectorCsv lector(entrada, ajustes.Separador);
    const auto cabecera = lector.LeerCabecera();
    if (!cabecera)
        return cabecera.error();
    const std::vector<std::string_view> nombres(cabecera->begin(), cabecera->end());
    const auto mapa = MapearCabecera(nombres);
    if (!mapa)
        return mapa.error();
    if (ajustes.Informe)
        ajustes.Informe(InformeColumnas(nombres, *mapa));
    if (ajustes.Estricto)
        if (auto fallo = ComprobarEstricto(nombres, *mapa, ajustes.Copiar))
            return *fallo;

    const std::string linea = LineaCabecera(nombres, *mapa, lector.Separador(), lector.FinLinea());
    salida.write(linea.data(), static_cast<std::streamsize>(linea.size()));
    return CalcularFilas(lector, *mapa, salida, ajustes);
}

} // namespace pretensado::lote
