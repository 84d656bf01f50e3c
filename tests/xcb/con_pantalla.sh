#!/usr/bin/env bash
# Runs one command on an X server of its own: Xvfb on a free display, with the openbox window
# manager, the Qt programs on the xcb platform. Both are stopped afterwards, also when the command
# is killed, and the command's exit status is passed on.
#
#   con_pantalla.sh PROGRAMA [ARGUMENTOS...]
#
# The screen is 1280 × 1024 × 24 unless PRETENSADO_PANTALLA gives another (as "1600x1200x24").
set -uo pipefail

pantalla="${PRETENSADO_PANTALLA:-1280x1024x24}"
espera=20 # seconds for the server and the window manager to come up

for programa in Xvfb openbox xprop; do
    if ! command -v "$programa" >/dev/null; then
        echo "con_pantalla.sh: falta $programa (paquetes xvfb, openbox y x11-utils)" >&2
        exit 1
    fi
done

dir="$(mktemp -d "${TMPDIR:-/tmp}/pantalla.XXXXXX")"
pid_x="" pid_wm="" pid_guarda="" pid_prueba=""

parar() {
    [ -n "$pid_prueba" ] && kill "$pid_prueba" 2>/dev/null
    [ -n "$pid_guarda" ] && kill "$pid_guarda" 2>/dev/null
    [ -n "$pid_wm" ] && kill "$pid_wm" 2>/dev/null
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null
    [ -n "$pid_wm" ] && wait "$pid_wm" 2>/dev/null
    [ -n "$pid_x" ] && wait "$pid_x" 2>/dev/null
    rm -rf "$dir"
}
trap parar EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

fallo() {
    echo "con_pantalla.sh: $*" >&2
    for registro in "$dir"/*.log; do
        [ -s "$registro" ] && sed "s|^|  $(basename "$registro"): |" "$registro" >&2
    done
    exit 1
}

# Xvfb picks a free display number and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 "$pantalla" -nolisten tcp -noreset 3>"$dir/pantalla" \
    >"$dir/xvfb.log" 2>&1 &
pid_x=$!
for ((i = 0; i < espera * 20; i++)); do
    numero="$(tr -dc 0-9 <"$dir/pantalla")"
    [ -n "$numero" ] && [ "$(tail -c 1 "$dir/pantalla" | od -An -c | tr -d ' ')" = '\n' ] && break
    kill -0 "$pid_x" 2>/dev/null || fallo "Xvfb ha terminado al arrancar"
    sleep 0.05
done
[ -n "${numero:-}" ] || fallo "Xvfb no ha arrancado en $espera s"
export DISPLAY=":$numero"

# The window manager, with its files in the temporary folder, not in the user's.
export XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pid_wm=$!
# Ready once it has announced itself on the root window.
for ((i = 0; i < espera * 20; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$pid_wm" 2>/dev/null || fallo "openbox ha terminado al arrancar"
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fallo "openbox no ha arrancado en $espera s"

unset WAYLAND_DISPLAY
# No session bus: the test must not reach the user's desktop, and the toolkit's failed search
# for one leaves a block of libdbus that LeakSanitizer reports.
export DBUS_SESSION_BUS_ADDRESS="disabled:"
QT_QPA_PLATFORM=xcb "$@" &
pid_prueba=$!

# Should this script be killed without its traps (ctest's time limit), the command, the server
# and the window manager do not outlive it.
(
    trap - EXIT TERM INT
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    kill "$pid_prueba" "$pid_wm" "$pid_x" 2>/dev/null
    rm -rf "$dir"
) </dev/null >/dev/null 2>&1 &
pid_guarda=$!

wait "$pid_prueba"
estado=$?
pid_prueba=""
exit "$estado"
