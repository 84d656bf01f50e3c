# The program's identity for the code and the package: version, release date and desktop name.
#
# The version is the one in the top-level project(); PRETENSADO_FECHA_VERSION is the date of its
# release and changes with it. PRETENSADO_ID names the desktop entry, the AppStream component and,
# on Wayland, the window (reverse domain name, as the desktop conventions ask).
set(PRETENSADO_FECHA_VERSION "2026-12-22")
set(PRETENSADO_ID "io.github.pretensado.pretensado")

# VersionPretensado.h for app/, ui/ and lote/: link pretensado_version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/VersionPretensado.h.in
               ${PROJECT_BINARY_DIR}/generado/VersionPretensado.h @ONLY)
add_library(pretensado_version INTERFACE)
target_include_directories(pretensado_version INTERFACE ${PROJECT_BINARY_DIR})
