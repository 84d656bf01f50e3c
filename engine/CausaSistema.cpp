// The table of the system's error numbers that a user can act on, with their Spanish causes.
#include "CausaSistema.h"

#include <cerrno>
#include <cstring>

namespace pretensado {

namespace {

struct Causa {
    int numero;
    const char* texto;
};

constexpr Causa Causas[] = {
    {ENOSPC, "no queda espacio en el disco"},
    {EDQUOT, "se ha agotado la cuota de disco del usuario"},
    {EFBIG, "el archivo superaría el tamaño máximo que admite el disco"},
    {EACCES, "no hay permiso"},
    {EPERM, "no hay permiso"},
    {EROFS, "el disco es de solo lectura"},
    {EIO, "error de lectura o escritura en el disco"},
    {ENOENT, "la carpeta o el archivo no existe"},
    {ENOTDIR, "una parte de la ruta no es una carpeta"},
    {EISDIR, "es una carpeta"},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
    {ELOOP, "la ruta tiene demasiados enlaces simbólicos"},
    {EMFILE, "hay demasiados archivos abiertos"},
    {ENFILE, "hay demasiados archivos abiertos"},
    {EBUSY, "el archivo está en uso"},
    {ETXTBSY, "el archivo está en uso"},
    {EXDEV, "el archivo temporal y el destino están en discos distintos"},
    {EPIPE, "el otro extremo de la tubería se ha cerrado"},
    {ENOMEM, "no queda memoria"},
};

} // namespace

std::string CausaSistema(int numeroError) {
    for (const Causa& causa : Causas)
        if (causa.numero == numeroError)
            return causa.texto;
    return "error del sistema " + std::to_string(numeroError) + " (" + std::strerror(numeroError) +
           ")";
}

} // namespace pretensado
