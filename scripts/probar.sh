#!/usr/bin/env bash
# Installs what is needed, builds from nothing and runs every test: the normal build, its install
# and Debian package, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, each
# fuzz target for a bounded time with libFuzzer, and the exhaustive check over every float. Any
# failure fails the whole run.
#
# PRETENSADO_FUZZ_SEGUNDOS sets the time of each fuzz target (60 s unless set).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/paquetes.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}"

nucleos="$(nproc)"
segundos_fuzz="${PRETENSADO_FUZZ_SEGUNDOS:-60}"

etapa() {
    echo
    echo "=== $* ==="
}

# configurar DIR [opciones de cmake...]: a build from nothing, warnings as errors.
configurar() {
    local dir="$1"
    shift
    rm -rf "$dir"
    cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRETENSADO_WERROR=ON "$@"
}

probar() {
    ctest --test-dir "$1" --output-on-failure --parallel "$nucleos" --no-tests=error "${@:2}"
}

etapa "Compilación normal"
build="$raiz/build/tests"
configurar "$build"
cmake --build "$build" --parallel "$nucleos"
probar "$build" -LE exhaustivo

etapa "Instalación, validadores y paquete de Debian"
bash "$raiz/scripts/probar_instalacion.sh" "$build"

etapa "Rendimiento (cifras, sin umbral)"
"$build/bench/banco_lote" --benchmark_min_time=0.1
"$build/bench/banco_calculo" --benchmark_min_time=0.1
"$build/bench/banco_pantalla" --benchmark_min_time=0.1
bash "$raiz/scripts/medir_arranque.sh" "$build" 5

etapa "Compilación con sanitizers (address, undefined, float-cast-overflow, float-divide-by-zero)"
build_san="$raiz/build/tests-sanitizers"
configurar "$build_san" -DPRETENSADO_SANITIZE=ON
cmake --build "$build_san" --parallel "$nucleos"
# The exhaustive check tests only number texts, which the fuzz targets cover under the sanitizers;
# under them it would take hours.
UBSAN_OPTIONS=print_stacktrace=1 probar "$build_san" -LE exhaustivo

etapa "Fuzzing con libFuzzer, ${segundos_fuzz} s por objetivo"
build_fuzz="$raiz/build/tests-fuzz"
CC=clang-14 CXX=clang++-14 configurar "$build_fuzz" -DPRETENSADO_FUZZ=ON -DPRETENSADO_TESTS=OFF
cmake --build "$build_fuzz" --parallel "$nucleos" --target fuzz_numero fuzz_calculo fuzz_referencia fuzz_archivo \
    fuzz_csv
for objetivo in numero calculo referencia archivo csv; do
    # The stored corpus seeds a working copy; what the run finds stays in the build folder.
    trabajo="$build_fuzz/corpus-$objetivo"
    mkdir -p "$trabajo"
    echo "--- fuzz_$objetivo"
    "$build_fuzz/fuzz/fuzz_$objetivo" -max_total_time="$segundos_fuzz" -print_final_stats=1 \
        -dict="$raiz/fuzz/$objetivo.dict" -artifact_prefix="$build_fuzz/fallo-$objetivo-" \
        "$trabajo" "$raiz/fuzz/corpus/$objetivo" 2>"$build_fuzz/fuzz_$objetivo.log" || {
        tail -n 60 "$build_fuzz/fuzz_$objetivo.log"
        echo "fuzz_$objetivo ha fallado; la entrada está en $build_fuzz/fallo-$objetivo-*"
        exit 1
    }
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
        "$build_fuzz/fuzz_$objetivo.log"
done

etapa "Comprobación exhaustiva de los textos de número (2^32 floats, todos los núcleos)"
# The display round trip over every float; the faster texts against the reference over one pattern
# in 127, each run of equal texts checked at its ends (PRETENSADO_PASO=1 takes every pattern: hours
# of CPU, run once for each change of the text routines).
PRETENSADO_PASO="${PRETENSADO_PASO:-127}" probar "$build" -L exhaustivo
