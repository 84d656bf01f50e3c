// Every float bit pattern: the faster rounded texts give exactly the texts of the compositions that
// they replace, and the number entry reads the program's texts exactly as the reference entry does
// (tests/soporte/TextosReferencia).
//
// Each routine is monotone in the value within one sign: a larger value never shows a smaller
// number. So over a run of neighbouring floats for which the faster routine gives one text, the
// reference gives that same text throughout as soon as it gives it at both ends of the run; the
// reference is computed there only, and over the whole run whenever an end differs.
#include "engine/NumeroTexto.h"
#include "tests/soporte/TextosReferencia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pretensado {
namespace {

using Texto = std::optional<std::string>;
using Rutina = Texto (*)(float);

struct Diferencia {
    std::uint32_t bits;
    Texto nuevo;
    Texto referencia;
    friend bool operator<(const Diferencia& a, const Diferencia& b) { return a.bits < b.bits; }
};

std::string Mostrar(const Texto& t) {
    return t ? "\"" + *t + "\"" : "(ninguno)";
}

// The patterns [desde, hasta), all of one sign; every float whose texts differ goes to salida.
void Recorrer(std::uint64_t desde, std::uint64_t hasta, std::uint64_t paso, Rutina nueva,
              Rutina referencia, std::vector<Diferencia>& salida) {
    const auto comprobarTramo = [&](std::uint32_t inicio, std::uint32_t fin, const Texto& texto) {
        // [inicio, fin]: the faster routine gives texto all through.
        if (referencia(std::bit_cast<float>(inicio)) == texto &&
            (fin == inicio || referencia(std::bit_cast<float>(fin)) == texto))
            return;
        for (std::uint32_t b = inicio;; ++b) {
            Texto r = referencia(std::bit_cast<float>(b));
            if (r != texto)
                salida.push_back({b, texto, std::move(r)});
            if (b == fin)
                break;
        }
    };
    bool abierto = false;
    std::uint32_t inicio = 0, ultimo = 0;
    Texto texto;
    for (std::uint64_t b = desde; b < hasta; b += paso) {
        const auto bits = static_cast<std::uint32_t>(b);
        const float f = std::bit_cast<float>(bits);
        if (!std::isfinite(f)) {
            if (abierto)
                comprobarTramo(inicio, ultimo, texto);
            abierto = false;
            continue;
        }
        Texto t = nueva(f);
        if (!abierto || t != texto) {
            if (abierto)
                comprobarTramo(inicio, ultimo, texto);
            texto = std::move(t);
            inicio = bits;
            abierto = true;
        }
        ultimo = bits;
    }
    if (abierto)
        comprobarTramo(inicio, ultimo, texto);
}

// PRETENSADO_PASO=n takes every n-th pattern (the test command's short run: n = 127, odd so that
// the low bits vary); a run of equal texts between two patterns taken is still checked at its ends.
std::uint64_t Paso() {
    if (const char* e = std::getenv("PRETENSADO_PASO"))
        if (const int n = std::atoi(e); n > 0)
            return static_cast<std::uint64_t>(n);
    return 1;
}

unsigned Hilos() {
    if (const char* e = std::getenv("PRETENSADO_HILOS"))
        if (const int n = std::atoi(e); n > 0)
            return static_cast<unsigned>(n);
    return std::max(1u, std::thread::hardware_concurrency());
}

// Every bit pattern on all threads, in blocks that never mix the two signs.
void CompararTodos(Rutina nueva, Rutina referencia) {
    constexpr std::uint64_t Total = std::uint64_t{1} << 32;
    constexpr std::uint64_t Bloque = std::uint64_t{1} << 20;
    std::atomic<std::uint64_t> siguiente{0};
    std::mutex mutex;
    std::vector<Diferencia> diferencias;
    const unsigned hilos = Hilos();
    const std::uint64_t paso = Paso();
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::thread> trabajadores;
    for (unsigned i = 0; i < hilos; ++i) {
        trabajadores.emplace_back([&] {
            std::vector<Diferencia> propias;
            for (;;) {
                const std::uint64_t desde = siguiente.fetch_add(Bloque);
                if (desde >= Total)
                    break;
                Recorrer(desde, std::min(desde + Bloque, Total), paso, nueva, referencia, propias);
            }
            const std::lock_guard<std::mutex> cerrojo(mutex);
            diferencias.insert(diferencias.end(), propias.begin(), propias.end());
        });
    }
    for (std::thread& t : trabajadores)
        t.join();
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    std::cout << "2^32 patrones, uno de cada " << paso << ", en " << hilos
              << " hilos: " << std::fixed << std::setprecision(1) << segundos.count() << " s\n";
    std::sort(diferencias.begin(), diferencias.end());
    for (std::size_t i = 0; i < std::min<std::size_t>(diferencias.size(), 20); ++i) {
        const Diferencia& d = diferencias[i];
        ADD_FAILURE() << "0x" << std::hex << std::setw(8) << std::setfill('0') << d.bits << std::dec
                      << ": " << Mostrar(d.nuevo) << " en vez de " << Mostrar(d.referencia);
    }
    EXPECT_EQ(diferencias.size(), 0u);
}

template <int Decimales> Texto Pantalla(float v) {
    return TextoPantallaRedondeado(v, Decimales);
}
template <int Decimales> Texto PantallaReferencia(float v) {
    return referencia::TextoPantallaRedondeado(v, Decimales);
}
template <int Decimales> Texto Invariante(float v) {
    return TextoInvarianteRedondeado(v, Decimales);
}
template <int Decimales> Texto InvarianteReferencia(float v) {
    return referencia::TextoInvarianteRedondeado(v, Decimales);
}
template <int Decimales> Texto Releido(float v) {
    return TextoPantallaReleido(v, Decimales);
}
template <int Decimales> Texto ReleidoReferencia(float v) {
    return referencia::TextoPantallaReleido(v, Decimales);
}

// The range fields and the strength: 2 decimals.
TEST(IgualQueReferencia, PantallaRedondeadaA2) {
    CompararTodos(Pantalla<2>, PantallaReferencia<2>);
}
TEST(IgualQueReferencia, PantallaRedondeadaA3) {
    CompararTodos(Pantalla<3>, PantallaReferencia<3>);
}
// The read-out.
TEST(IgualQueReferencia, InvarianteRedondeadaA2) {
    CompararTodos(Invariante<2>, InvarianteReferencia<2>);
}
TEST(IgualQueReferencia, InvarianteRedondeadaA3) {
    CompararTodos(Invariante<3>, InvarianteReferencia<3>);
}
// The vertex fields: forces at 2 decimals, eccentricities at 3.
TEST(IgualQueReferencia, VerticeA2) {
    CompararTodos(Releido<2>, ReleidoReferencia<2>);
}
TEST(IgualQueReferencia, VerticeA3) {
    CompararTodos(Releido<3>, ReleidoReferencia<3>);
}

// The number entry on the texts that the program writes: every float in display form (as a result
// field is copied back into a field) and in invariant form (as the vertex fields read it back),
// read by the entry, and the display form by the strength list's reading in double precision;
// each the same bits as by the reference entry, or nothing for both. The texts come from the same
// routine for both, so that only the reading differs; the three readings go in one text, which
// is monotone as each of them is.
template <typename T> std::string Bits(const std::optional<T>& v) {
    if (!v)
        return "-";
    if constexpr (sizeof(T) == 4)
        return std::to_string(std::bit_cast<std::uint32_t>(*v));
    else
        return std::to_string(std::bit_cast<std::uint64_t>(*v));
}
Texto Lecturas(float v) {
    const std::string pantalla = TextoPantalla(v), invariante = TextoInvariante(v);
    return Bits(LeerNumero(pantalla)) + " " + Bits(LeerNumero(invariante)) + " " +
           Bits(LeerNumeroComa(pantalla));
}
Texto LecturasReferencia(float v) {
    const std::string pantalla = TextoPantalla(v), invariante = TextoInvariante(v);
    return Bits(referencia::LeerNumero(pantalla)) + " " + Bits(referencia::LeerNumero(invariante)) +
           " " + Bits(referencia::LeerNumeroComa(pantalla));
}

TEST(IgualQueReferencia, LecturaDeLosTextos) {
    CompararTodos(Lecturas, LecturasReferencia);
}

} // namespace
} // namespace pretensado
