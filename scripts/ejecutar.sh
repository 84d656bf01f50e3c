#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/paquetes.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}"

build="$raiz/build/release"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRETENSADO_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
exec "$build/app/pretensado"
