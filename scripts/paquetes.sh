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
PAQUETES_PROGRAMA=(g++ make cmake qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n
                   libcsv-dev libcli11-dev libtbb-dev libutfcpp-dev)
# What the tests need on top of it.
PAQUETES_PRUEBAS=(googletest libgtest-dev clang-14 libclang-rt-14-dev libbenchmark-dev)
