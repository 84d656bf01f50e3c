# Installs the Debian packages given as arguments that are not installed yet (apt-get, with sudo
# when not root). Sourced by the build scripts.
instalar_paquetes() {
    local faltan=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            faltan+=("$p")
        fi
    done
    if [ ${#faltan[@]} -eq 0 ]; then
        return 0
    fi
    echo "Instalando: ${faltan[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# What the program needs to build and run.
PAQUETES_PROGRAMA=(g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core qt6-translations-l10n
                   libcsv-dev libcli11-dev libtbb-dev libutfcpp-dev)
# What the tests need on top of it.
# The install check: the package's dependencies (dpkg-shlibdeps needs file) and the validators.
# The report's tests read its PDF with pdftotext and pdftoppm.
PAQUETES_PRUEBAS=(googletest libgtest-dev clang-14 libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream shared-mime-info libbenchmark-dev
    poppler-utils)
# The window tests on the xcb platform: an X server, a window manager, xprop to see it ready, and
# XTest for real keys.
PAQUETES_PRUEBAS+=(xvfb openbox x11-utils libxtst-dev)
