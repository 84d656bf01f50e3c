// The batch's throughput: one row through the forms' path, the serial cut alone, and whole CSV
// texts through the pipeline on 1, 2, 4, 8 and all cores, in rows per second, with the speed-up
// on each count of threads measured in the same run.
#include "Razones.h"
#include "lote/Fila.h"
#include "lote/Lote.h"
#include "tests/soporte/Disenos.h"

#include <benchmark/benchmark.h>
#include <tbb/info.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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

// The reading on one thread: the cut and every block read into cells.
void LeerCsv(benchmark::State& estado) {
    const std::string& texto = Catalogo();
    const std::size_t bytes = lote::Ajustes{}.BytesPorBloque;
    std::uint64_t filas = 0;
    for (auto _ : estado) {
        std::istringstream entrada(texto);
        lote::LectorCsv lector(entrada, std::nullopt);
        (void)lector.LeerCabecera();
        for (auto bloque = lector.Leer(bytes); bloque && *bloque; bloque = lector.Leer(bytes))
            filas += (*bloque)->Filas.size();
    }
    estado.counters["filas/s"] =
        benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kIsRate);
}
BENCHMARK(LeerCsv)->Unit(benchmark::kMillisecond);

// The serial stage alone, the cut at record ends: what bounds the pipeline however many cores
// read and calculate. Rows as the lines of the catalogue, which has no line break in quotes.
void CortarCsv(benchmark::State& estado) {
    const std::string& texto = Catalogo();
    const std::size_t bytes = lote::Ajustes{}.BytesPorBloque;
    std::uint64_t filas = 0;
    for (auto _ : estado) {
        std::istringstream entrada(texto);
        lote::LectorCsv lector(entrada, std::nullopt);
        (void)lector.LeerCabecera();
        for (auto bloque = lector.Cortar(bytes); bloque && *bloque; bloque = lector.Cortar(bytes))
            filas += static_cast<std::uint64_t>(
                std::count((*bloque)->Crudo.begin(), (*bloque)->Crudo.end(), '\n'));
    }
    estado.counters["filas/s"] =
        benchmark::Counter(static_cast<double>(filas), benchmark::Counter::kIsRate);
}
BENCHMARK(CortarCsv)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char** argv) {
    // 1, 2, 4, 8 and all cores, as far as there are; each count against one thread, held to three
    // quarters of linear.
    const int nucleos = tbb::info::default_concurrency();
    std::vector<int> hilos;
    for (const int h : {1, 2, 4, 8, nucleos})
        if (h <= nucleos && (hilos.empty() || h > hilos.back()))
            hilos.push_back(h);
    std::vector<pretensado::bench::Razon> razones;
    for (const int h : hilos) {
        const std::string nombre = "Lote/" + std::to_string(h) + "/real_time";
        benchmark::RegisterBenchmark("Lote", Lote)
            ->Arg(h)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        if (h > 1)
            razones.push_back({"Lote/1/real_time", nombre, 0.75 * h, true});
    }
    return pretensado::bench::EjecutarConRazones(argc, argv, razones);
}
