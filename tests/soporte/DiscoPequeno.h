// A small tmpfs for the tests of writes on a full disk, so that no real disk is ever filled.
// Mounting needs root (as the tests run in CI); otherwise the test is skipped with the reason.
#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pretensado::prueba {

class DiscoPequeno {
public:
    static constexpr off_t Pagina = 4096; // tmpfs counts its space in pages

    // Mounts a tmpfs of tamano bytes on the folder carpeta, which must exist.
    explicit DiscoPequeno(std::string carpeta, const char* tamano = "size=64k")
        : carpeta_(std::move(carpeta)) {
        if (geteuid() != 0) {
            motivo_ = "hace falta ser root para montar un tmpfs pequeño y llenarlo";
            return;
        }
        if (mount("tmpfs", carpeta_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, tamano) != 0) {
            motivo_ = std::string("no se puede montar un tmpfs: ") + std::strerror(errno);
            return;
        }
        montado_ = true;
    }
    ~DiscoPequeno() {
        if (montado_ && umount2(carpeta_.c_str(), 0) != 0)
            umount2(carpeta_.c_str(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }
    // Why it is not mounted.
    const std::string& Motivo() const { return motivo_; }

    // Fills the free space with the file "relleno", then gives libres bytes of it back (a
    // multiple of the page). Returns an empty text, or what went wrong.
    std::string Llenar(off_t libres) const {
        const std::string ruta = carpeta_ + "/relleno";
        const int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return "no se puede crear el relleno: " + std::string(std::strerror(errno));
        const std::string bloque(Pagina, 'r');
        off_t escritos = 0;
        for (;;) {
            const ssize_t n = write(fd, bloque.data(), bloque.size());
            if (n <= 0)
                break;
            escritos += n;
        }
        const int error = errno;
        std::string fallo;
        if (error != ENOSPC)
            fallo = "el relleno no ha acabado por falta de espacio: " +
                    std::string(std::strerror(error));
        else if (libres > escritos)
            fallo = "no hay tanto sitio que devolver";
        else if (ftruncate(fd, (escritos - libres + Pagina - 1) / Pagina * Pagina) != 0)
            fallo = "no se puede recortar el relleno: " + std::string(std::strerror(errno));
        close(fd);
        return fallo;
    }

private:
    std::string carpeta_;
    bool montado_ = false;
    std::string motivo_;
};

} // namespace pretensado::prueba
