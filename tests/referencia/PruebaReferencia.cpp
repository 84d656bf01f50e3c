// The faster rounded texts against the reference, as the program first wrote them: doubles of
// every kind (the floats are all checked by the exhaustive test; the calculation's texts by its
// frozen records).
#include "engine/NumeroTexto.h"
#include "tests/soporte/Disenos.h"
#include "tests/soporte/TextosReferencia.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pretensado {
namespace {

// Each double routine, for 2 and 3 decimals, gives the reference's text.
void CompararDoble(double v) {
    for (int decimales : {2, 3}) {
        EXPECT_EQ(TextoPantallaRedondeado(v, decimales),
                  referencia::TextoPantallaRedondeado(v, decimales))
            << std::hexfloat << v << " a " << decimales;
        EXPECT_EQ(TextoInvarianteRedondeado(v, decimales),
                  referencia::TextoInvarianteRedondeado(v, decimales))
            << std::hexfloat << v << " a " << decimales;
        EXPECT_EQ(TextoPantallaReleido(v, decimales),
                  referencia::TextoPantallaReleido(v, decimales))
            << std::hexfloat << v << " a " << decimales;
    }
}

// Whole numbers of every size up to where the texts need an exponent's worth of digits.
std::vector<double> Enteros() {
    std::vector<double> k = {0, 1, 2, 7, 99, 123, 4095, 99999, 100000, 1234567, 9999999};
    for (double p = 1e7; p < 1e17; p *= 10)
        for (double d : {-2.0, -1.0, 0.0, 1.0, 3.0})
            k.push_back(p + d);
    for (int e = 20; e <= 54; ++e)
        for (double d : {-1.0, 0.0, 1.0})
            k.push_back(std::ldexp(1.0, e) + d);
    return k;
}

// splitmix64, for repeatable cases.
std::uint64_t Mezclar(std::uint64_t x) {
    return bench::Mezclar(x);
}

struct CasoDobles {
    const char* nombre;
    std::vector<double> (*valores)();
    friend void PrintTo(const CasoDobles& c, std::ostream* os) { *os << c.nombre; }
};

class DoblesComoReferencia : public testing::TestWithParam<CasoDobles> {};

TEST_P(DoblesComoReferencia, MismosTextos) {
    for (double v : GetParam().valores()) {
        CompararDoble(v);
        CompararDoble(-v);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DoblesComoReferencia,
    testing::Values(
        // Exactly halfway at 2 decimals (k + odd/8) and at 3 (k + odd/16): to the even digit.
        CasoDobles{"empates",
                   [] {
                       std::vector<double> v;
                       for (double k : Enteros())
                           for (int j = 1; j < 16; j += 2)
                               v.push_back(k + j / 16.0), v.push_back(k + j / 8.0);
                       return v;
                   }},
        // Just beside a halfway decimal n + 1/2 in the last place, where the product by 100 or
        // 1000 rounds onto the half and only its lost part tells the side.
        CasoDobles{"junto_a_la_mitad",
                   [] {
                       std::vector<double> v;
                       for (std::uint64_t i = 0; i < 20000; ++i) {
                           const std::uint64_t h = Mezclar(i);
                           const double n =
                               static_cast<double>(h % 1000000000000000ull >> (h >> 60));
                           for (double escala : {100.0, 1000.0}) {
                               const double mitad = (n + 0.5) / escala;
                               v.push_back(mitad);
                               v.push_back(std::nextafter(mitad, 0.0));
                               v.push_back(std::nextafter(mitad, 1e300));
                               v.push_back(std::nextafter(std::nextafter(mitad, 0.0), 0.0));
                           }
                       }
                       return v;
                   }},
        // Any bit pattern of a finite double.
        CasoDobles{"bits_al_azar",
                   [] {
                       std::vector<double> v;
                       for (std::uint64_t i = 0; v.size() < 50000; ++i) {
                           const double d = std::bit_cast<double>(Mezclar(i));
                           if (std::isfinite(d))
                               v.push_back(d);
                       }
                       return v;
                   }},
        // Magnitudes from 1e-12 to 1e18 with full mantissas: the forces and moments of beams.
        CasoDobles{"magnitudes",
                   [] {
                       std::vector<double> v;
                       for (std::uint64_t i = 0; i < 50000; ++i) {
                           const std::uint64_t h = Mezclar(i);
                           const double mantisa = 1 + static_cast<double>(h >> 12) * 0x1p-52;
                           v.push_back(mantisa * std::pow(10.0, static_cast<int>(h % 31) - 12));
                       }
                       return v;
                   }},
        // Floats widened, as a float force meets a double divisor.
        CasoDobles{"floats_ampliados",
                   [] {
                       std::vector<double> v;
                       for (std::uint64_t i = 0; v.size() < 50000; ++i) {
                           const float f =
                               std::bit_cast<float>(static_cast<std::uint32_t>(Mezclar(i) >> 32));
                           if (std::isfinite(f))
                               v.push_back(f);
                       }
                       return v;
                   }},
        CasoDobles{"extremos", [] {
                       return std::vector<double>{0.0,
                                                  std::numeric_limits<double>::denorm_min(),
                                                  std::numeric_limits<double>::min(),
                                                  std::numeric_limits<double>::max(),
                                                  std::numeric_limits<float>::max(),
                                                  0.005,
                                                  0.0005,
                                                  0.004999999999999999,
                                                  2.675,
                                                  1e15 / 100 - 0.005,
                                                  1e15 / 1000 - 0.0005};
                   }}));

} // namespace
} // namespace pretensado
