#!/usr/bin/env bash
# Installs what is needed, builds from nothing and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/paquetes.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}"

build="$raiz/build/tests"
rm -rf "$build"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRETENSADO_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --no-tests=error
