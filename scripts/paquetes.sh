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
        if ! command -v sudo >/dev/null; then
            echo "Faltan los paquetes ${faltan[*]} y no hay sudo: instálelos como root." >&2
            return 1
        fi
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# Every program that the scripts, the build and the tests call comes from a package below, or from
# one that a minimal Debian 12 always has (debootstrap --variant=minbase: the Essential and
# required packages): bash, coreutils (timeout, nproc, mktemp, date), findutils, grep, sed, mawk
# (awk), diffutils, dpkg (dpkg-deb, dpkg-query), apt (apt-get), gzip, util-linux (setpriv) and
# mount (mount, umount).

# What the program needs to build and run.
PAQUETES_PROGRAMA=(g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core qt6-translations-l10n
                   libcsv-dev libcli11-dev libtbb-dev libutfcpp-dev)
# What the tests need on top of it:
# - the frameworks, and clang-14 with libFuzzer for the fuzz targets;
# - the install check: readelf (binutils), file, which dpkg-shlibdeps also needs (dpkg-dev, also
#   dpkg-parsechangelog), the validators of the desktop entry and of the metadata, the MIME
#   database, man and lexgrog for the manual pages (man-db), and lintian;
# - the report's tests read its PDF with pdftotext and pdftoppm (poppler-utils);
# - the start-up measure: /usr/bin/time (time) and uptime (procps).
PAQUETES_PRUEBAS=(googletest libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev
    binutils file dpkg-dev desktop-file-utils appstream shared-mime-info man-db lintian
    poppler-utils time procps)
# The window tests on the xcb platform: an X server, a window manager, xprop to see it ready, and
# XTest for real keys.
PAQUETES_PRUEBAS+=(xvfb openbox x11-utils libxtst-dev)
