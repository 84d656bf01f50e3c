#!/usr/bin/env bash
# Checks the install of a finished build: every file where the desktop conventions put it and
# nothing else, the report's module where the program looks for it, the desktop entry's and the metadata's validators, the design files' type, the
# manual pages, the help without a display, the Debian package with lintian and the installed
# program's start on the offscreen platform.
#
# probar_instalacion.sh BUILD_DIR
#
# With CI=true or PRETENSADO_PROBAR_PAQUETE=1, as root, and no pretensado on the machine yet, it
# also installs the package with apt-get, starts the installed program, purges the package and
# checks that nothing of it is left: only where nobody else is using the machine's packages.
set -euo pipefail
build="$(cd "$1" && pwd)"

fallo() {
    echo "probar_instalacion: $*" >&2
    exit 1
}

# callado ORDEN...: runs it without its output, which is shown with its status if it fails.
callado() {
    local salida estado=0
    salida="$("$@" 2>&1)" || estado=$?
    [ $estado -eq 0 ] || fallo "«$*» ha terminado con el estado $estado:
$salida"
}

# arrancar PROGRAMA: starts it on the offscreen platform until its window's first frame.
arrancar() {
    QT_QPA_PLATFORM=offscreen PRETENSADO_SALIR_AL_PINTAR=1 timeout 60 "$1" ||
        fallo "$1 no ha mostrado su ventana (estado $?)"
}

destino="$(mktemp -d)"
trap 'rm -rf "$destino"' EXIT

echo "--- cmake --install en un DESTDIR temporal"
DESTDIR="$destino" callado cmake --install "$build" --prefix /usr
cd "$destino"

# The metadata's name gives the desktop id, which the other names follow.
metainfo=(usr/share/metainfo/*.metainfo.xml)
if [ ${#metainfo[@]} -ne 1 ] || [ ! -f "${metainfo[0]}" ]; then
    fallo "no hay un solo archivo metainfo"
fi
id="$(basename "${metainfo[0]}" .metainfo.xml)"
escritorio="usr/share/applications/$id.desktop"
iconos=usr/share/icons/hicolor
manual=usr/share/man/man1
documentos=usr/share/doc/pretensado
# The report's module, in the folder that the build was configured with (lib/<triplet>/pretensado
# on Debian).
modulos="$(sed -n 's/^PRETENSADO_CARPETA_MODULOS:INTERNAL=//p' "$build/CMakeCache.txt")"
[ -n "$modulos" ] || fallo "la compilación no dice dónde va el módulo de informes"
modulo="usr/$modulos/informe.so"
esperados=(usr/bin/pretensado "$modulo" "$manual/pretensado.1.gz" "$escritorio" "${metainfo[0]}"
    usr/share/mime/packages/pretensado.xml "$iconos/scalable/apps/pretensado.svg"
    "$documentos/copyright" "$documentos/changelog.Debian.gz")
lados=(16 24 32 48 64 128 256)
for lado in "${lados[@]}"; do
    esperados+=("$iconos/${lado}x$lado/apps/pretensado.png")
done
if [ -n "$(find "$build" -name pretensado-lote -type f -executable -print -quit)" ]; then
    esperados+=(usr/bin/pretensado-lote "$manual/pretensado-lote.1.gz")
fi
diff <(printf '%s\n' "${esperados[@]}" | sort) <(find . -type f -printf '%P\n' | sort) ||
    fallo "los archivos instalados no son los esperados (< falta, > sobra)"
for programa in usr/bin/pretensado*; do
    [ -x "$programa" ] || fallo "$programa no es ejecutable"
    if readelf -d "$programa" | grep -qE 'RPATH|RUNPATH'; then
        fallo "$programa lleva una ruta de bibliotecas propia"
    fi
done
# The print and SVG libraries come with the report's module, not with the program's start.
if ldd usr/bin/pretensado | grep -qE 'libQt6(PrintSupport|Svg)'; then
    fallo "usr/bin/pretensado enlaza las bibliotecas de impresión o SVG al arrancar"
fi
ldd "$modulo" | grep -q 'libQt6PrintSupport' || fallo "$modulo no enlaza la impresión"
if readelf -d "$modulo" | grep -qE 'RPATH|RUNPATH'; then
    fallo "$modulo lleva una ruta de bibliotecas propia"
fi
[ ! -x "$modulo" ] || fallo "$modulo es ejecutable"
# The program finds the module by its path from the programs' folder (a UTF-16 literal).
relativa="$(realpath -m --relative-to=usr/bin "$modulo")"
strings -a -el usr/bin/pretensado | grep -xF "${relativa%/informe.so}" >/dev/null ||
    fallo "usr/bin/pretensado no busca el módulo de informes en ${relativa%/informe.so}"
for lado in "${lados[@]}"; do
    file "$iconos/${lado}x$lado/apps/pretensado.png" | grep -q "PNG image data, $lado x $lado," ||
        fallo "el icono de $lado px no mide $lado x $lado"
done
printf '%s\n' "${esperados[@]}"

echo "--- desktop-file-validate"
salida="$(desktop-file-validate "$escritorio" 2>&1)" || fallo "desktop-file-validate: $salida"
[ -z "$salida" ] || fallo "desktop-file-validate: $salida"
grep -qx 'Exec=pretensado %f' "$escritorio" || fallo "la entrada no abre archivos con %f"
grep -qx 'MimeType=application/x-pretensado;' "$escritorio" || fallo "la entrada no da el tipo"
icono="$(sed -n 's/^Icon=//p' "$escritorio")"
[ -f "$iconos/scalable/apps/$icono.svg" ] || fallo "el icono «$icono» no está instalado"
echo "sin errores ni avisos"

echo "--- appstreamcli validate --no-net"
appstreamcli validate --no-net --explain "${metainfo[0]}"
appstreamcli validate-tree --no-net --explain "$destino"
grep -q "<id>$id</id>" "${metainfo[0]}" || fallo "el id del metainfo no es $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}" ||
    fallo "el metainfo no lanza $id.desktop"

echo "--- versión"
version="$(usr/bin/pretensado --version)"
echo "$version"
[[ "$version" =~ ^pretensado\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fallo "--version da «$version»"
grep -q "<release version=\"${version#pretensado }\"" "${metainfo[0]}" ||
    fallo "el metainfo no tiene la versión ${version#pretensado }"

echo "--- ayuda sin pantalla"
ayuda="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM usr/bin/pretensado --help)" ||
    fallo "--help ha terminado con el estado $?"
[[ "$ayuda" == "Uso: pretensado [ARCHIVO]"* ]] || fallo "--help da «$ayuda»"
echo "${ayuda%%$'\n'*}"

echo "--- páginas de manual"
# Compressed with gzip -9n (no name, no time: the same bytes from the same page), read by man
# without a warning, with a name line for whatis.
for pagina in "$manual"/*.1.gz; do
    cmp -s "$pagina" <(gzip -dc "$pagina" | gzip -9n) || fallo "$pagina no está comprimida con gzip -9n"
    avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)" ||
        fallo "man no lee $pagina: $avisos"
    [ -z "$avisos" ] || fallo "man avisa en $pagina: $avisos"
    lexgrog "$pagina" >/dev/null || fallo "$pagina no tiene una línea de nombre para whatis"
    echo "$pagina: $(lexgrog "$pagina" | sed 's/^[^"]*"//; s/"$//')"
done
cmp -s "$documentos/changelog.Debian.gz" <(gzip -dc "$documentos/changelog.Debian.gz" | gzip -9n) ||
    fallo "el changelog no está comprimido con gzip -9n"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$documentos/copyright" || fallo "el copyright no está en el formato legible por máquina"

echo "--- tipo MIME de los archivos de diseño"
mime="$(mktemp -d)"
cp -r usr/share/mime/. "$mime"
callado update-mime-database "$mime"
grep -q '^50:application/x-pretensado:\*\.pretensado$' "$mime/globs2" ||
    fallo "la base de tipos no da application/x-pretensado a *.pretensado"
grep -q 'Diseño de pretensado' "$mime/application/x-pretensado.xml" || fallo "el tipo no tiene su comentario"
rm -rf "$mime"
echo "*.pretensado → application/x-pretensado"

echo "--- el programa instalado, en la plataforma offscreen"
arrancar usr/bin/pretensado
echo "ha mostrado su ventana y ha salido con 0"

echo "--- cpack -G DEB"
cd "$build"
rm -f pretensado_*.deb
callado cpack -G DEB
debs=(pretensado_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fallo "cpack no ha dado un solo .deb"
fi
paquete="$build/${debs[0]}"
dpkg-deb -c "$paquete"
dpkg-deb -f "$paquete" Package Version Section Maintainer Depends Recommends
dpkg-deb -f "$paquete" Depends | grep -q 'libqt6widgets6' ||
    fallo "las dependencias no vienen de las bibliotecas compartidas"
diff <(printf '%s\n' "${esperados[@]}" | sort) \
    <(dpkg-deb -c "$paquete" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort) ||
    fallo "el paquete no lleva los archivos de la instalación"
cambios="$(dpkg-deb --fsys-tarfile "$paquete" | tar -xOf - "./$documentos/changelog.Debian.gz" | gzip -dc |
    dpkg-parsechangelog -l - -S Version)"
[ "$cambios" = "$(dpkg-deb -f "$paquete" Version)" ] ||
    fallo "el changelog es de la versión «$cambios», el paquete de la $(dpkg-deb -f "$paquete" Version)"

echo "--- lintian"
# Every tag is shown; an error fails the check, a warning does not.
estado=0
lintian --fail-on error --tag-display-limit 0 "$paquete" || estado=$?
[ $estado -eq 0 ] || fallo "lintian ha encontrado errores en el paquete (estado $estado)"
echo "sin errores"

if [ "${CI:-}" != true ] && [ "${PRETENSADO_PROBAR_PAQUETE:-}" != 1 ]; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ] || dpkg-query -W pretensado >/dev/null 2>&1 || [ -e /usr/bin/pretensado ]; then
    echo "--- sin instalar el paquete: hace falta root y una máquina sin pretensado"
    exit 0
fi
echo "--- apt-get install del paquete, arranque y purga"
apt() {
    DEBIAN_FRONTEND=noninteractive callado apt-get -o DPkg::Lock::Timeout=120 -y -qq "$@"
}
apt install --no-install-recommends "$paquete"
instalados="$(dpkg -L pretensado)"
/usr/bin/pretensado --version
arrancar /usr/bin/pretensado
for programa in pretensado pretensado-lote; do
    [ "$(man -w "$programa")" = "/usr/share/man/man1/$programa.1.gz" ] || fallo "man no encuentra $programa"
done
grep -q 'application/x-pretensado' /usr/share/mime/globs2 || fallo "el tipo no está en la base"
apt purge pretensado
dpkg-query -W pretensado >/dev/null 2>&1 && fallo "el paquete sigue instalado"
quedan=0
while IFS= read -r ruta; do
    if [ -f "$ruta" ] || [ -L "$ruta" ]; then
        echo "queda $ruta"
        quedan=1
    fi
done <<<"$instalados"
if grep -qs 'pretensado' /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache; then
    echo "quedan en las cachés del escritorio"
    quedan=1
fi
[ $quedan -eq 0 ] || fallo "la purga ha dejado restos"
echo "instalado, arrancado y purgado sin dejar nada"
