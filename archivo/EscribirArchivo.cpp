// Whole-file writes through a temporary file: plain POSIX calls, each result checked.
#include "EscribirArchivo.h"

#include "engine/CausaSistema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace pretensado {

namespace {

// At most as many links as the kernel follows in one path.
constexpr int EnlacesMaximos = 40;
// The temporary name adds a dot and a suffix to the target's; a longer name would not fit.
constexpr std::size_t NombreMaximoConSufijo = NAME_MAX - 16;

std::string CarpetaDe(const std::string& ruta) {
    const std::size_t barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

// The file that a write to ruta replaces: the end of its chain of symbolic links, which need
// not exist yet. Returns 0 or the error number.
int ResolverEnlaces(std::string ruta, std::string& destino) {
    for (int i = 0; i <= EnlacesMaximos; ++i) {
        struct stat estado;
        if (lstat(ruta.c_str(), &estado) != 0) {
            if (errno != ENOENT)
                return errno;
            destino = ruta;
            return 0;
        }
        if (!S_ISLNK(estado.st_mode)) {
            destino = ruta;
            return 0;
        }
        char enlace[PATH_MAX];
        const ssize_t largo = readlink(ruta.c_str(), enlace, sizeof enlace);
        if (largo < 0)
            return errno;
        if (static_cast<std::size_t>(largo) >= sizeof enlace)
            return ENAMETOOLONG;
        const std::string_view objetivo(enlace, static_cast<std::size_t>(largo));
        ruta = objetivo.starts_with('/') ? std::string(objetivo)
                                         : CarpetaDe(ruta) + '/' + std::string(objetivo);
    }
    return ELOOP;
}

std::string Sufijo() {
    static constexpr char Cifras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device azar;
    std::uniform_int_distribution<std::size_t> cifra(0, sizeof Cifras - 2);
    std::string sufijo(10, '0');
    for (char& c : sufijo)
        c = Cifras[cifra(azar)];
    return sufijo;
}

int EscribirTodo(int fd, const char* datos, std::size_t largo) {
    while (largo > 0) {
        const ssize_t escritos = write(fd, datos, largo);
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing and gives no error would loop for ever.
        if (escritos == 0)
            return EIO;
        datos += escritos;
        largo -= static_cast<std::size_t>(escritos);
    }
    return 0;
}

// The whole write; returns 0 or the error number of the first step that failed, and then the
// file at ruta is as it was and no temporary file is left.
int EscribirEntero(const std::string& ruta, const char* datos, std::size_t largo) {
    std::string destino;
    if (const int error = ResolverEnlaces(ruta, destino))
        return error;
    struct stat previo;
    const bool existia = stat(destino.c_str(), &previo) == 0;
    if (existia && S_ISDIR(previo.st_mode))
        return EISDIR;
    // The rename would replace a file that its owner made read-only; QSaveFile refused it too.
    if (existia && access(destino.c_str(), W_OK) != 0)
        return errno;

    const std::string carpeta = CarpetaDe(destino);
    std::string nombre = destino.substr(destino.rfind('/') + 1);
    if (nombre.size() > NombreMaximoConSufijo)
        nombre = "pretensado";
    // Until its permissions are those of the old file, nobody else may read the new one.
    const mode_t modoInicial = existia ? S_IRUSR | S_IWUSR : 0666;
    std::string temporal;
    int fd = -1;
    for (int intento = 0; fd < 0; ++intento) {
        temporal = carpeta + "/." + nombre + '.' + Sufijo();
        fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modoInicial);
        if (fd < 0 && (errno != EEXIST || intento == 100))
            return errno;
    }

    int error = EscribirTodo(fd, datos, largo);
    if (error == 0 && existia) {
        // As the old file was: owner and group where allowed (the change of owner clears the
        // set-user bits, so it goes first), then the permission bits. Neither is a reason to
        // refuse the write.
        [[maybe_unused]] const int dueno = fchown(fd, previo.st_uid, previo.st_gid);
        [[maybe_unused]] const int modo = fchmod(fd, previo.st_mode & 07777);
    }
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    // close is not repeated after EINTR: on Linux the descriptor is gone either way.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporal.c_str(), destino.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporal.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder; the file is already in place, so a
    // failure here changes nothing for the user.
    const int fdCarpeta = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdCarpeta >= 0) {
        [[maybe_unused]] const int sincronizada = fsync(fdCarpeta);
        close(fdCarpeta);
    }
    return 0;
}

} // namespace

std::optional<Fallo> EscribirArchivo(const QString& ruta, const QByteArray& bytes,
                                     const QString& queSeEscribe) {
    const int error = EscribirEntero(QFile::encodeName(ruta).toStdString(), bytes.constData(),
                                     static_cast<std::size_t>(bytes.size()));
    if (error == 0)
        return std::nullopt;
    const QString nombre = QFileInfo(ruta).fileName();
    return Fallo{QStringLiteral("No se ha podido escribir %1 «%2»: %3; si el archivo ya existía, "
                                "sigue como estaba.")
                     .arg(queSeEscribe, nombre.isEmpty() ? ruta : nombre,
                          QString::fromStdString(CausaSistema(error)))
                     .toStdString(),
                 {}};
}

} // namespace pretensado
