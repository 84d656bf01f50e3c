// The batch's throughput: one row through the forms' path, and whole CSV texts through the
// pipeline on one core and on all of them, in rows per second.
#include "lote/Fila.h"
#include "lote/Lote.h"
#include "tests/soporte/Disenos.h"

#include <benchmark/benchmark.h>
#include <tbb/info.h>

#include <sstream>
#include <streambuf>

namespace {

using namespace pretensado;

// An output that keeps nothing, as /dev/null would.
class Sumidero : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

const std::string& Catalogo() {
    static const std::string texto = [] {
        std::string t = bench::CabeceraDisenos;
        for (std::uint64_t i = 0; i < 100000; ++i)
            t += bench::FilaDiseno(i);
        return t;
    }();
    return texto;
}

void CalcularUnaFila(benchmark::State& estado) {
    lote::TextosFila textos;
    for (std::size_t i = 0; i < lote::NumeroCampos; ++i)
        textos[i] = lote::Campos[i].Defecto;
    for (auto _ : estado)
        benchmark::DoNotOptimize(lote::CalcularFila(textos));
    estado.counters["filas/s"] =
        benchmark::Counter(static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CalcularUnaFila)->Threads(1)->Threads(tbb::info::default_concurrency())->UseRealTime();

// The serial reader alone: what bounds the pipeline however many cores calculate.
void LeerCsv(benchmark::State& estado) {
    const std::string& texto = Catalogo();
    std::uint64_t filas = 0;
    for (auto _ : estado) {
        std::istringstream entrada(texto);
        lote::LectorCsv lector(entrada, std::nullopt);
        (void)lector.LeerCabecera();
        for (auto bloque = lector.Leer(1000); bloque && *bloque; bloque = lector.Leer(1000))
            filas += (*bloque)->Filas.size();
    }
    estado.counters["filas/s"] =
        benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kIsRate);
}
BENCHMARK(LeerCsv)->Unit(benchmark::kMillisecond);

void Lote(benchmark::State& estado) {
    const std::string& texto = Catalogo();
    Sumidero sumidero;
    std::ostream salida(&sumidero);
    lote::Ajustes ajustes;
    ajustes.Hilos = static_cast<int>(estado.range(0));
    std::uint64_t filas = 0;
    for (auto _ : estado) {
        std::istringstream entrada(texto);
        const auto resumen = lote::Procesar(entrada, salida, ajustes);
        filas += resumen ? resumen->Filas : 0;
    }
    estado.counters["filas/s"] =
        benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kIsRate);
    estado.counters["hilos"] = static_cast<double>(ajustes.Hilos);
}
BENCHMARK(Lote)
    ->Arg(1)
    ->Arg(tbb::info::default_concurrency())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
