// The batch's output file on POSIX: the temporary file beside the target, its taking the target's
// place, and its removal by SIGINT and SIGTERM.
#include "ArchivoSalida.h"

#include "engine/CausaSistema.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace pretensado::lote {

namespace {

constexpr std::size_t TamanoBuffer = std::size_t(64) << 10;

// --- The temporary file that SIGINT and SIGTERM remove -----------------------------------------
// One per process. The handler may run in any thread: the path is written before the state says
// the file exists, and it is only read while it does.
char rutaTemporal[PATH_MAX];
enum : int { Libre, Reservado, Creado };
std::atomic<int> estadoTemporal{Libre};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");

extern "C" void BorrarTemporalYTerminar(int senal) {
    const int errorAntes = errno;
    if (estadoTemporal.load() == Creado)
        unlink(rutaTemporal);
    // SA_RESETHAND put the default action back: raised again, the signal ends the program with its
    // own status as soon as this handler returns.
    raise(senal);
    errno = errorAntes;
}

void InstalarLimpieza() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        struct sigaction accion {};
        accion.sa_handler = BorrarTemporalYTerminar;
        accion.sa_flags = static_cast<int>(SA_RESETHAND);
        sigemptyset(&accion.sa_mask);
        sigaddset(&accion.sa_mask, SIGINT);
        sigaddset(&accion.sa_mask, SIGTERM);
        for (const int senal : {SIGINT, SIGTERM}) {
            struct sigaction antes {};
            // A signal the caller ignores (SIGINT in a shell's background job) stays ignored.
            if (sigaction(senal, nullptr, &antes) == 0 && !(antes.sa_flags & SA_SIGINFO) &&
                antes.sa_handler == SIG_DFL)
                sigaction(senal, &accion, nullptr);
        }
    });
}

// SIGINT and SIGTERM held back in this thread while the temporary file is named and created, so
// that no signal finds it created and not yet known.
class SenalesRetenidas {
public:
    SenalesRetenidas() {
        sigset_t senales;
        sigemptyset(&senales);
        sigaddset(&senales, SIGINT);
        sigaddset(&senales, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &senales, &antes_);
    }
    ~SenalesRetenidas() { pthread_sigmask(SIG_SETMASK, &antes_, nullptr); }
    SenalesRetenidas(const SenalesRetenidas&) = delete;
    SenalesRetenidas& operator=(const SenalesRetenidas&) = delete;

private:
    sigset_t antes_;
};

// ".NOMBRE.XXXXXX": hidden from a plain listing and from a pattern such as *.csv, and still
// telling whose it is. A long name is cut (at a UTF-8 character) so that the whole fits NAME_MAX.
std::string NombreTemporal(std::string_view nombre, std::mt19937_64& azar) {
    constexpr std::string_view Letras =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t Sufijo = 6;
    constexpr std::size_t Maximo = NAME_MAX - 2 - Sufijo;
    if (nombre.size() > Maximo) {
        std::size_t corte = Maximo;
        while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80)
            --corte;
        nombre = nombre.substr(0, corte);
    }
    std::string texto = "." + std::string(nombre) + ".";
    std::uniform_int_distribution<std::size_t> letra(0, Letras.size() - 1);
    for (std::size_t i = 0; i < Sufijo; ++i)
        texto += Letras[letra(azar)];
    return texto;
}

// Where a link to nothing leads: the file is created there and the link stays. Empty, with the
// error number, when the chain cannot be followed.
std::string FinDeEnlaces(std::string ruta, int& error) {
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st {};
        if (lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return ruta;
        std::string enlace(PATH_MAX, '\0');
        const ssize_t n = readlink(ruta.c_str(), enlace.data(), enlace.size());
        if (n < 0) {
            error = errno;
            return {};
        }
        enlace.resize(static_cast<std::size_t>(n));
        ruta = enlace.front() == '/'
                   ? enlace
                   : (std::filesystem::path(ruta).parent_path() / enlace).string();
    }
    error = ELOOP;
    return {};
}

} // namespace

// --- BufferDescriptor --------------------------------------------------------------------------

BufferDescriptor::BufferDescriptor(int descriptor) : descriptor_(descriptor) {
    buffer_.resize(TamanoBuffer);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool BufferDescriptor::EscribirTodo(const char* datos, std::size_t n) {
    while (n > 0 && error_ == 0) {
        const ssize_t escritos = write(descriptor_, datos, n);
        if (escritos > 0) {
            datos += escritos;
            n -= static_cast<std::size_t>(escritos);
        } else if (escritos < 0 && errno != EINTR) {
            error_ = errno;
        } else if (escritos == 0) {
            error_ = EIO;
        }
    }
    return error_ == 0;
}

bool BufferDescriptor::Vaciar() {
    const bool bien = EscribirTodo(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return bien;
}

BufferDescriptor::int_type BufferDescriptor::overflow(int_type c) {
    if (!Vaciar())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize BufferDescriptor::xsputn(const char* datos, std::streamsize n) {
    const auto tamano = static_cast<std::size_t>(n);
    if (error_ != 0)
        return 0;
    if (tamano <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), datos, tamano);
        pbump(static_cast<int>(n));
        return n;
    }
    // A whole block of rows goes out in one write, without a copy.
    return Vaciar() && EscribirTodo(datos, tamano) ? n : 0;
}

int BufferDescriptor::sync() {
    return Vaciar() ? 0 : -1;
}

// --- ArchivoSalida -----------------------------------------------------------------------------

ArchivoSalida::~ArchivoSalida() {
    Descartar();
}

Fallo ArchivoSalida::FalloAlCrear(int error) const {
    return {"No se puede crear el archivo de salida «" + ruta_ + "»: " + CausaSistema(error) + ".",
            {}};
}

Fallo ArchivoSalida::FalloAlEscribir(int error) const {
    std::string mensaje =
        "No se puede escribir el archivo de salida «" + ruta_ + "»: " + CausaSistema(error) + ".";
    if (!temporal_.empty())
        mensaje +=
            existia_ ? " El archivo anterior sigue como estaba." : " El archivo no se ha creado.";
    return {mensaje, {}};
}

std::optional<Fallo> ArchivoSalida::Abrir(const std::string& ruta) {
    ruta_ = ruta;
    struct stat st {};
    if (stat(ruta.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return FalloAlCrear(EISDIR);
        if (!S_ISREG(st.st_mode)) {
            // A pipe, a device or a terminal: what reads it gets the rows as they come.
            descriptor_ = open(ruta.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (descriptor_ < 0)
                return FalloAlCrear(errno);
            buffer_.emplace(descriptor_);
            flujo_.rdbuf(&*buffer_);
            return std::nullopt;
        }
        // The file itself, through every link and in its real folder, is the one replaced.
        char real[PATH_MAX];
        struct stat st2 {};
        if (realpath(ruta.c_str(), real) == nullptr)
            return FalloAlCrear(errno);
        if (stat(real, &st2) != 0 || st2.st_dev != st.st_dev || st2.st_ino != st.st_ino)
            return FalloAlCrear(ENOENT);
        destino_ = real;
        existia_ = true;
        anterior_ = st;
    } else if (errno == ENOENT) {
        int error = 0;
        destino_ = FinDeEnlaces(ruta, error);
        if (destino_.empty())
            return FalloAlCrear(error != 0 ? error : ENOENT);
    } else {
        return FalloAlCrear(errno);
    }
    return AbrirTemporal();
}

std::optional<Fallo> ArchivoSalida::AbrirTemporal() {
    const std::filesystem::path destino(destino_);
    const std::string nombre = destino.filename().string();
    if (nombre.empty() || nombre == "." || nombre == "..") {
        destino_.clear();
        return FalloAlCrear(EISDIR);
    }
    InstalarLimpieza();
    const SenalesRetenidas retenidas;
    int libre = Libre;
    registrado_ = estadoTemporal.compare_exchange_strong(libre, Reservado);

    std::random_device semilla;
    std::mt19937_64 azar((std::uint64_t(semilla()) << 32) ^ semilla());
    int error = EEXIST;
    std::string temporal;
    for (int intento = 0; intento < 100 && error == EEXIST; ++intento) {
        temporal = (destino.parent_path() / NombreTemporal(nombre, azar)).string();
        if (registrado_) {
            if (temporal.size() >= sizeof rutaTemporal) {
                error = ENAMETOOLONG;
                break;
            }
            std::memcpy(rutaTemporal, temporal.c_str(), temporal.size() + 1);
        }
        // 0666 less the umask, as any new file; the old file's mode is set below.
        descriptor_ = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = descriptor_ < 0 ? errno : 0;
    }
    if (error != 0) {
        descriptor_ = -1;
        if (registrado_)
            estadoTemporal.store(Libre);
        registrado_ = false;
        destino_.clear();
        return FalloAlCrear(error);
    }
    if (registrado_)
        estadoTemporal.store(Creado);
    temporal_ = temporal;

    if (existia_) {
        // Best effort: a file system without owners or modes still takes the rows.
        if (anterior_.st_uid != geteuid() || anterior_.st_gid != getegid()) {
            if (fchown(descriptor_, anterior_.st_uid, anterior_.st_gid) != 0) {
            }
        }
        fchmod(descriptor_, anterior_.st_mode & 07777);
    }
    buffer_.emplace(descriptor_);
    flujo_.rdbuf(&*buffer_);
    return std::nullopt;
}

void ArchivoSalida::Cerrar() {
    flujo_.rdbuf(nullptr);
    buffer_.reset();
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
}

void ArchivoSalida::SoltarTemporal() {
    if (registrado_)
        estadoTemporal.store(Libre);
    registrado_ = false;
    temporal_.clear();
}

void ArchivoSalida::Descartar() {
    Cerrar();
    if (!temporal_.empty())
        unlink(temporal_.c_str());
    SoltarTemporal();
}

std::optional<Fallo> ArchivoSalida::Confirmar() {
    if (!buffer_)
        return std::nullopt;
    // Every step checked before the rename: a full disk may only show at the last flush, at the
    // sync or at the close.
    flujo_.flush();
    int error = buffer_->ErrorSistema();
    if (error == 0 && !flujo_)
        error = EIO;
    if (error == 0 && !temporal_.empty() && fsync(descriptor_) != 0)
        error = errno;
    flujo_.rdbuf(nullptr);
    buffer_.reset();
    if (close(descriptor_) != 0 && error == 0 && errno != EINTR)
        error = errno;
    descriptor_ = -1;
    if (error == 0 && !temporal_.empty() && rename(temporal_.c_str(), destino_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        const Fallo fallo = FalloAlEscribir(error);
        Descartar();
        return fallo;
    }
    if (temporal_.empty())
        return std::nullopt;
    SoltarTemporal();
    // The folder's new entry made durable too; a folder that cannot be synced does not undo it.
    const std::filesystem::path carpeta = std::filesystem::path(destino_).parent_path();
    const int d = open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        fsync(d);
        close(d);
    }
    return std::nullopt;
}

} // namespace pretensado::lote
