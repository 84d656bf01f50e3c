// Part of a test run as an unprivileged user, so that a refusal for lack of permission happens
// also when the tests run as root, as they do in CI.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace pretensado::prueba {

// The user and group "nobody".
inline constexpr uid_t UsuarioSinPrivilegios = 65534;
inline constexpr gid_t GrupoSinPrivilegios = 65534;

// While it lives, a process started as root is the user nobody, with no supplementary groups and
// none of root's rights over files, in all its threads; the saved ids stay root's, so that it
// becomes root again at the end. For any other user it changes nothing. Files that nobody is to
// reach need a path that others may search.
class SinPrivilegios {
public:
    SinPrivilegios() {
        if (geteuid() != 0)
            return;
        const int n = getgroups(0, nullptr);
        grupos_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        if (n > 0 && getgroups(n, grupos_.data()) != n) {
            error_ = std::strerror(errno);
            return;
        }
        cambiado_ = true;
        // The groups first: after the user changes, root's right to change them is gone.
        if (setgroups(0, nullptr) != 0 ||
            setresgid(GrupoSinPrivilegios, GrupoSinPrivilegios, 0) != 0 ||
            setresuid(UsuarioSinPrivilegios, UsuarioSinPrivilegios, 0) != 0) {
            error_ = std::strerror(errno);
            Restaurar();
        }
    }
    ~SinPrivilegios() { Restaurar(); }
    SinPrivilegios(const SinPrivilegios&) = delete;
    SinPrivilegios& operator=(const SinPrivilegios&) = delete;

    // Why root could not become nobody (in a container without the right to change users), or
    // nothing.
    const std::string& Error() const { return error_; }

private:
    void Restaurar() {
        if (!cambiado_)
            return;
        cambiado_ = false;
        // A process that stayed nobody would run the rest of the tests as another user.
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
            setgroups(grupos_.size(), grupos_.data()) != 0) {
            std::perror("no se ha podido volver a root");
            std::abort();
        }
        // A change of user leaves the process unable to dump core or be traced.
        prctl(PR_SET_DUMPABLE, 1);
    }

    std::vector<gid_t> grupos_;
    bool cambiado_ = false;
    std::string error_;
};

// Whether the user now running may search the folder and every folder on its path: nobody reaches
// a test's temporary folder only when the temporary folders are open to others (as /tmp is).
inline bool PuedeEntrar(const std::string& carpeta) {
    return access(carpeta.c_str(), X_OK) == 0;
}

} // namespace pretensado::prueba
