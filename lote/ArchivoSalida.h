// The batch's output: a stream buffer over a file descriptor that keeps the cause of a failed
// write, and the output file, written apart and put in place only when complete.
#pragma once

#include "engine/Esperado.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pretensado::lote {

// Writes to a descriptor through a buffer. After a failed write every later one fails too and
// ErrorSistema() keeps the first error number. The destructor does not flush: whoever owns the
// descriptor flushes and checks before closing it.
class BufferDescriptor : public std::streambuf {
public:
    explicit BufferDescriptor(int descriptor);
    int ErrorSistema() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* datos, std::streamsize n) override;
    int sync() override;

private:
    bool Vaciar();
    bool EscribirTodo(const char* datos, std::size_t n);

    int descriptor_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// The file named by -o. A regular file, or one not there yet, is written under a temporary name
// of its own (".NOMBRE.XXXXXX", created exclusively in the same folder) and replaces the file only
// once written, flushed and synced; on a failure, and on SIGINT or SIGTERM, the temporary file is
// removed and the old one stays as it was. A symbolic link keeps pointing where it did and the
// file it names is the one replaced. A pipe or a device is written directly.
class ArchivoSalida {
public:
    ArchivoSalida() = default;
    ~ArchivoSalida();
    ArchivoSalida(const ArchivoSalida&) = delete;
    ArchivoSalida& operator=(const ArchivoSalida&) = delete;

    // Opens `ruta` for writing; the failure names the file and the cause.
    std::optional<Fallo> Abrir(const std::string& ruta);
    std::ostream& Flujo() { return flujo_; }
    // Puts what was written in the file's place; or, if a write failed or fails now, says why
    // and leaves the old file.
    std::optional<Fallo> Confirmar();
    // Leaves the target as it was (a pipe or a device keeps what it was sent).
    void Descartar();
    // The temporary file's path while there is one.
    const std::string& Temporal() const { return temporal_; }

private:
    std::optional<Fallo> AbrirTemporal();
    Fallo FalloAlCrear(int error) const;
    Fallo FalloAlEscribir(int error) const;
    void Cerrar();
    void SoltarTemporal();

    std::string ruta_;     // as given, for the messages
    std::string destino_;  // the file replaced at the end
    std::string temporal_; // empty when the target is written directly
    bool existia_ = false;
    struct stat anterior_ {}; // the file replaced, when it existed: its mode and owner are kept
    bool registrado_ = false; // the temporary file is the one the signals remove
    int descriptor_ = -1;
    std::optional<BufferDescriptor> buffer_;
    std::ostream flujo_{nullptr};
};

} // namespace pretensado::lote
