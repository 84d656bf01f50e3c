#!/usr/bin/env bash
# Times the program's start-up to its first painted frame and its peak memory against the bare
# multiple-document program built beside it (bench/programa_minimo), both ending after their first
# frame with PRETENSADO_SALIR_AL_PINTAR=1. The runs alternate, program then yardstick, so that a
# machine that drifts moves both alike; it prints the medians and the median of the ratios of
# each pair. Figures only: nothing passes or fails on them.
#
# Use: scripts/medir_arranque.sh [BUILD_DIR [RUNS]]   (build/tests and 21 runs unless given)
# The platform is offscreen unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build/tests}"
veces="${2:-21}"
programa="$build/app/pretensado"
vara="$build/bench/programa_minimo"
for ejecutable in "$programa" "$vara"; do
    [[ -x "$ejecutable" ]] || {
        echo "No existe $ejecutable: compile antes (cmake --build $build)" >&2
        exit 2
    }
done
[[ -x /usr/bin/time ]] || {
    echo "Falta /usr/bin/time, del paquete «time» de Debian (apt-get install time)" >&2
    exit 2
}
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export PRETENSADO_SALIR_AL_PINTAR=1

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
datos="$trabajo/datos"

# medir EJECUTABLE: one run; prints its wall milliseconds and its peak resident kilobytes. A run
# that fails ends the measure, saying the command, its status and its error output.
medir() {
    local inicio fin estado=0
    rm -f "$trabajo/memoria"
    inicio="$(date +%s%N)"
    /usr/bin/time -f '%M' -o "$trabajo/memoria" "$1" >/dev/null 2>"$trabajo/errores" || estado=$?
    fin="$(date +%s%N)"
    if [[ $estado -ne 0 ]]; then
        {
            echo "medir_arranque: «/usr/bin/time -f %M $1» (con QT_QPA_PLATFORM=$QT_QPA_PLATFORM" \
                "y PRETENSADO_SALIR_AL_PINTAR=1) ha terminado con el estado $estado."
            echo "Su salida de errores:"
            cat "$trabajo/errores"
            # time's own line on the program's status, without the memory figure.
            grep -sv '^[0-9]*$' "$trabajo/memoria" || true
        } >&2
        exit 1
    fi
    echo "$(((fin - inicio) / 1000)) $(cat "$trabajo/memoria")"
}

# One run of each first, not counted: the files are in the cache for every counted run.
medir "$programa" >/dev/null
medir "$vara" >/dev/null
for ((i = 0; i < veces; ++i)); do
    # Each run on its own line, so that a failed run ends the script (set -e).
    uno="$(medir "$programa")"
    otro="$(medir "$vara")"
    echo "$uno $otro" >>"$datos"
done

echo "Carga de la máquina: $(uptime)"
echo "$veces pares alternados (programa, mínimo), plataforma $QT_QPA_PLATFORM"
# The aim: within 1.05 of the bare program offscreen, 1.10 on a real display.
meta=1.10
[[ "$QT_QPA_PLATFORM" == offscreen* ]] && meta=1.05
awk -v meta="$meta" '
function mediana(v, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] > v[j]; --j) {
            t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
        }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{
    ++n
    tp[n] = $1 / 1000; mp[n] = $2; tv[n] = $3 / 1000; mv[n] = $4
    rt[n] = $1 / $3; rm[n] = $2 / $4
}
END {
    printf "arranque hasta el primer fotograma: programa %.1f ms, mínimo %.1f ms, razón %.3f (meta <= %s)\n",
           mediana(tp, n), mediana(tv, n), mediana(rt, n), meta
    printf "memoria residente máxima:           programa %d KB, mínimo %d KB, razón %.3f (meta <= 1.10)\n",
           mediana(mp, n), mediana(mv, n), mediana(rm, n)
}' "$datos"
