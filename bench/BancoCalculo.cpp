// The engine's and the diagram's costs: a calculation from the data form's texts beside its
// yardstick (the conversions that any such calculation needs at least), the strength on the
// tensioning day, the fit of the diagram and the cursor read-out.
#include "Razones.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "tests/soporte/Defectos.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

namespace {

using namespace pretensado;

// The drawing area's inner size in twips, as the results form gives it.
constexpr double AnchoGrafico = 5130;
constexpr double AltoGrafico = 4410;

// Texts in, the eight result texts out: what Calculate costs before any drawing.
void CalculoDesdeTextos(benchmark::State& estado) {
    const TextosDatos textos = prueba::TextosPorDefecto();
    for (auto _ : estado) {
        const Esperado<DatosDiseno> d = LeerDatos(textos);
        const Esperado<Calculo> c = CalcularResultados(*d);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(CalculoDesdeTextos);

// The yardstick: the nine number fields read by from_chars and the ten result values written
// by to_chars with their decimals, the least that texts in and texts out can cost.
void VaraDeMedir(benchmark::State& estado) {
    static constexpr std::array<std::string_view, 9> Entradas = {
        "900", "1750", "30.48", "0.6", "0.6", "0.199", "0.199", "0.086", "0.5"};
    struct Salida {
        float valor;
        int decimales;
    };
    static constexpr std::array<Salida, 10> Salidas = {{{2718.21f, 2},
                                                        {2222.14f, 2},
                                                        {496.07f, 2},
                                                        {18.25f, 2},
                                                        {5987.39f, 2},
                                                        {0.336f, 3},
                                                        {12761.16f, 2},
                                                        {0.052f, 3},
                                                        {1846.97f, 2},
                                                        {0.642f, 3}}};
    std::array<char, 64> buf{};
    for (auto _ : estado) {
        float suma = 0;
        for (std::string_view t : Entradas) {
            float v = 0;
            benchmark::DoNotOptimize(t);
            std::from_chars(t.data(), t.data() + t.size(), v);
            suma += v;
        }
        benchmark::DoNotOptimize(suma);
        for (Salida s : Salidas) {
            benchmark::DoNotOptimize(s);
            const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), s.valor,
                                         std::chars_format::fixed, s.decimales);
            benchmark::DoNotOptimize(r.ptr);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(VaraDeMedir);

// The strength on the tensioning day, as the data form computes it on every edit.
void Fckj(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(CalcularFckj("40", "8", true));
}
BENCHMARK(Fckj);

void Ajuste(benchmark::State& estado) {
    const DatosDiseno d = prueba::DatosPorDefecto();
    const Calculo c = *CalcularResultados(d);
    for (auto _ : estado)
        benchmark::DoNotOptimize(AjustarDiagrama(d, c.Resultado, AnchoGrafico, AltoGrafico));
}
BENCHMARK(Ajuste);

// The read-out for one mouse move, the captions' texts only.
void Lectura(benchmark::State& estado) {
    const DatosDiseno d = prueba::DatosPorDefecto();
    const Calculo c = *CalcularResultados(d);
    const EscalaGrafico e = AjustarDiagrama(d, c.Resultado, AnchoGrafico, AltoGrafico)->Escala;
    double x = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(LeerCursor(x, e, "0.5"));
        x = x < AnchoGrafico ? x + 15 : 0;
    }
}
BENCHMARK(Lectura);

} // namespace

int main(int argc, char** argv) {
    return pretensado::bench::EjecutarConRazones(argc, argv,
                                                 {{"CalculoDesdeTextos", "VaraDeMedir", 2.0}});
}
