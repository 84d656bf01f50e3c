// Every finite float: its display text, read back by the number entry, shows the same text again,
// except for the few bit patterns pinned in FlotantesAmbiguos.h, which must differ exactly so.
#include "engine/NumeroTexto.h"
#include "tests/soporte/FlotantesAmbiguos.h"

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

struct Diferencia {
    std::uint32_t bits;
    std::string primero;
    std::string segundo; // empty when the text did not read back
    friend bool operator<(const Diferencia& a, const Diferencia& b) { return a.bits < b.bits; }
};

// What one display text gives when read back and shown again; nothing when it is the same text.
std::optional<std::string> OtroTexto(const std::string& primero, std::uint32_t bits) {
    const auto leido = LeerNumero(primero);
    if (!leido)
        return std::string();
    // The display form is a function of the value: the same float shows the same text.
    if (std::bit_cast<std::uint32_t>(*leido) == bits)
        return std::nullopt;
    std::string segundo = TextoPantalla(*leido);
    if (segundo == primero)
        return std::nullopt;
    return segundo;
}

// Walks bit patterns [desde, hasta) and notes every finite float whose text changes. Neighbouring
// floats mostly share their text, and the same text reads back the same way, so it is read back
// only when it changes.
void Recorrer(std::uint64_t desde, std::uint64_t hasta, std::vector<Diferencia>& salida) {
    std::string anterior;
    std::optional<std::string> otroAnterior;
    bool hayAnterior = false;
    for (std::uint64_t b = desde; b < hasta; ++b) {
        const auto bits = static_cast<std::uint32_t>(b);
        const float f = std::bit_cast<float>(bits);
        if (!std::isfinite(f))
            continue;
        std::string primero = TextoPantalla(f);
        if (!hayAnterior || primero != anterior) {
            otroAnterior = OtroTexto(primero, bits);
            anterior = std::move(primero);
            hayAnterior = true;
        }
        if (otroAnterior)
            salida.push_back({bits, anterior, *otroAnterior});
    }
}

unsigned Hilos() {
    // PRETENSADO_HILOS limits the threads, for example to time the check as a small machine runs
    // it.
    if (const char* e = std::getenv("PRETENSADO_HILOS"))
        if (const int n = std::atoi(e); n > 0)
            return static_cast<unsigned>(n);
    return std::max(1u, std::thread::hardware_concurrency());
}

TEST(PantallaIdaYVuelta, TodosLosFloatFinitos) {
    constexpr std::uint64_t Total = std::uint64_t{1} << 32;
    constexpr std::uint64_t Bloque = std::uint64_t{1} << 20;
    std::atomic<std::uint64_t> siguiente{0};
    std::mutex mutex;
    std::vector<Diferencia> diferencias;

    const unsigned hilos = Hilos();
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<std::thread> trabajadores;
    for (unsigned i = 0; i < hilos; ++i) {
        trabajadores.emplace_back([&] {
            std::vector<Diferencia> propias;
            for (;;) {
                const std::uint64_t desde = siguiente.fetch_add(Bloque);
                if (desde >= Total)
                    break;
                Recorrer(desde, std::min(desde + Bloque, Total), propias);
            }
            const std::lock_guard<std::mutex> cerrojo(mutex);
            diferencias.insert(diferencias.end(), propias.begin(), propias.end());
        });
    }
    for (std::thread& t : trabajadores)
        t.join();
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    std::cout << "2^32 patrones en " << hilos << " hilos: " << std::fixed << std::setprecision(1)
              << segundos.count() << " s\n";

    std::sort(diferencias.begin(), diferencias.end());
    for (const Diferencia& d : diferencias)
        std::cout << "0x" << std::hex << std::setw(8) << std::setfill('0') << d.bits << std::dec
                  << std::setfill(' ') << "  \"" << d.primero << "\" -> \"" << d.segundo << "\"\n";

    ASSERT_EQ(diferencias.size(), std::size(FlotantesAmbiguos));
    for (std::size_t i = 0; i < diferencias.size(); ++i) {
        const FlotanteAmbiguo& esperado = FlotantesAmbiguos[i];
        EXPECT_EQ(diferencias[i].bits, esperado.bits) << i;
        EXPECT_EQ(diferencias[i].primero, esperado.primero) << i;
        EXPECT_EQ(diferencias[i].segundo, esperado.segundo) << i;
    }
}

} // namespace
} // namespace pretensado
