// Where the batch's output goes: each kind of target given as -o, a read that stops halfway, a full
// disk, two runs at once, SIGINT or SIGTERM in the middle and more threads than cores. The last
// three start the program itself.
#include "Catalogo.h"
#include "lote/ArchivoSalida.h"
#include "lote/Lote.h"
#include "lote/Programa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#ifndef PROGRAMA_LOTE
#define PROGRAMA_LOTE "" // built without the program: the tests that start it are skipped
#endif

using namespace pretensado::lote;
using namespace pretensado::lote::prueba;
namespace fs = std::filesystem;

namespace {

std::string LeerArchivo(const fs::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

void EscribirArchivo(const fs::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
}

// Long texts compared without printing them whole.
testing::AssertionResult MismosBytes(const std::string& obtenido, const std::string& esperado) {
    if (obtenido == esperado)
        return testing::AssertionSuccess();
    const auto diferencia =
        std::mismatch(obtenido.begin(), obtenido.end(), esperado.begin(), esperado.end());
    return testing::AssertionFailure()
           << obtenido.size() << " bytes en lugar de " << esperado.size()
           << "; el primero distinto, el " << (diferencia.first - obtenido.begin());
}

std::string Modo(const fs::path& ruta) {
    struct stat st {};
    lstat(ruta.c_str(), &st);
    char texto[8];
    std::snprintf(texto, sizeof texto, "%03o", st.st_mode & 0777u);
    return texto;
}

// The folder's entries, its subfolders' too: "nombre (644)" for a file and its mode,
// "nombre -> destino" for a link, "nombre/" for a folder, and the kind of anything else.
std::vector<std::string> Listado(const fs::path& carpeta) {
    std::vector<std::string> lista;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta)) {
        const std::string nombre = e.path().lexically_relative(carpeta).string();
        switch (e.symlink_status().type()) {
        case fs::file_type::regular:
            lista.push_back(nombre + " (" + Modo(e.path()) + ")");
            break;
        case fs::file_type::symlink:
            lista.push_back(nombre + " -> " + fs::read_symlink(e.path()).string());
            break;
        case fs::file_type::directory:
            lista.push_back(nombre + "/");
            break;
        case fs::file_type::fifo:
            lista.push_back(nombre + " (tubería)");
            break;
        case fs::file_type::character:
            lista.push_back(nombre + " (dispositivo)");
            break;
        default:
            lista.push_back(nombre + " (otro)");
        }
    }
    std::sort(lista.begin(), lista.end());
    return lista;
}

// The bytes of every regular file in the folder and its subfolders.
std::map<std::string, std::string> Contenidos(const fs::path& carpeta) {
    std::map<std::string, std::string> contenidos;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta))
        if (e.symlink_status().type() == fs::file_type::regular)
            contenidos[e.path().lexically_relative(carpeta).string()] = LeerArchivo(e.path());
    return contenidos;
}

// What the batch writes for `entrada`.
std::string Esperada(const std::string& entrada) {
    std::istringstream flujo(entrada);
    std::ostringstream salida;
    (void)Procesar(flujo, salida, {});
    return salida.str();
}

// A node like /dev/null or /dev/full in the test's folder when root, so that a program that
// replaced it would replace a copy; otherwise the machine's own, which only root could replace.
std::string Dispositivo(const fs::path& carpeta, const char* nombre, unsigned menor) {
    if (geteuid() == 0) {
        const fs::path ruta = carpeta / nombre;
        if (mknod(ruta.c_str(), S_IFCHR | 0666, makedev(1, menor)) == 0) {
            const int d = open(ruta.c_str(), O_WRONLY | O_CLOEXEC);
            if (d >= 0) {
                close(d);
                return ruta.string();
            }
            unlink(ruta.c_str()); // a folder mounted nodev
        }
    }
    return std::string("/dev/") + nombre;
}

// Reads a pipe in a thread of its own, as another program would, from before the batch opens it
// until the batch closes it (or is told to stop, when the batch never opened it).
class LectorTuberia {
public:
    explicit LectorTuberia(const std::string& ruta) {
        if (ruta.empty())
            return;
        descriptor_ = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor_ >= 0)
            hilo_ = std::thread([this] { Leer(); });
    }
    ~LectorTuberia() { Terminar(); }
    LectorTuberia(const LectorTuberia&) = delete;
    LectorTuberia& operator=(const LectorTuberia&) = delete;

    std::string Terminar() {
        parar_ = true;
        if (hilo_.joinable())
            hilo_.join();
        if (descriptor_ >= 0)
            close(descriptor_);
        descriptor_ = -1;
        return recibido_;
    }

private:
    void Leer() {
        std::vector<char> trozo(1 << 16);
        for (;;) {
            pollfd espera{descriptor_, POLLIN, 0};
            // Linux reports no hang-up before a writer has come: none came yet, or it left.
            if (poll(&espera, 1, 50) > 0) {
                const ssize_t n = read(descriptor_, trozo.data(), trozo.size());
                if (n > 0)
                    recibido_.append(trozo.data(), static_cast<std::size_t>(n));
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    return;
            } else if (parar_) {
                return;
            }
        }
    }

    int descriptor_ = -1;
    std::atomic<bool> parar_{false};
    std::string recibido_;
    std::thread hilo_;
};

// The batch program started as a process: standard input from a pipe the test writes, or from
// /dev/null; standard output to /dev/null; standard error to a file. SIGINT and SIGTERM have their
// default action in it, whatever the test runner set.
class Proceso {
public:
    Proceso(const std::vector<std::string>& argumentos, bool tuberia, const fs::path& errores) {
        std::vector<char*> argv;
        std::string programa = PROGRAMA_LOTE;
        argv.push_back(programa.data());
        std::vector<std::string> copia = argumentos;
        for (std::string& a : copia)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        int extremos[2] = {-1, -1};
        if (tuberia && pipe2(extremos, O_CLOEXEC) == 0) {
            posix_spawn_file_actions_adddup2(&acciones, extremos[0], 0);
        } else {
            posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t atributos;
        posix_spawnattr_init(&atributos);
        sigset_t senales;
        sigemptyset(&senales);
        posix_spawnattr_setsigmask(&atributos, &senales);
        sigaddset(&senales, SIGINT);
        sigaddset(&senales, SIGTERM);
        sigaddset(&senales, SIGPIPE);
        posix_spawnattr_setsigdefault(&atributos, &senales);
        posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid_, programa.c_str(), &acciones, &atributos, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&acciones);
        posix_spawnattr_destroy(&atributos);
        if (extremos[0] >= 0)
            close(extremos[0]);
        entrada_ = extremos[1];
    }
    ~Proceso() {
        CerrarEntrada();
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Esperar();
        }
    }
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    bool Lanzado() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // Writes to its standard input; false once the program has stopped reading.
    bool Escribir(const std::string& texto) {
        std::size_t hecho = 0;
        while (hecho < texto.size()) {
            const ssize_t n = write(entrada_, texto.data() + hecho, texto.size() - hecho);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            hecho += static_cast<std::size_t>(n);
        }
        return true;
    }
    void CerrarEntrada() {
        if (entrada_ >= 0)
            close(entrada_);
        entrada_ = -1;
    }
    // Still running?
    bool Vivo() {
        if (pid_ <= 0)
            return false;
        int estado = 0;
        if (waitpid(pid_, &estado, WNOHANG) == pid_) {
            terminado_ = estado;
            pid_ = -1;
        }
        return pid_ > 0;
    }
    // The wait status once it has ended.
    int Esperar() {
        if (pid_ > 0) {
            int estado = 0;
            while (waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
            }
            terminado_ = estado;
            pid_ = -1;
        }
        return terminado_;
    }

private:
    pid_t pid_ = -1;
    int entrada_ = -1;
    int terminado_ = 0;
};

std::string Describir(int estado) {
    if (WIFEXITED(estado))
        return "terminó con el estado " + std::to_string(WEXITSTATUS(estado));
    if (WIFSIGNALED(estado))
        return std::string("lo terminó la señal ") + strsignal(WTERMSIG(estado));
    return "estado de espera " + std::to_string(estado);
}

// The files in `carpeta` that are not `conocidos`: a run's temporary files, whatever their names,
// at least `bytes` long.
std::vector<fs::path> Temporales(const fs::path& carpeta, const std::vector<std::string>& conocidos,
                                 std::uintmax_t bytes) {
    std::vector<fs::path> temporales;
    std::error_code e;
    for (const fs::directory_entry& d : fs::directory_iterator(carpeta, e)) {
        const std::string nombre = d.path().filename().string();
        if (std::find(conocidos.begin(), conocidos.end(), nombre) == conocidos.end() &&
            d.is_regular_file(e) && d.file_size(e) >= bytes)
            temporales.push_back(d.path());
    }
    return temporales;
}

// Waits until `cuantos` temporary files of at least `bytes` are there, or `plazo` passes.
bool EsperarTemporales(
    const fs::path& carpeta, const std::vector<std::string>& conocidos, std::size_t cuantos,
    std::uintmax_t bytes, std::chrono::seconds plazo,
    const std::function<bool()>& seguir = [] { return true; }) {
    const auto fin = std::chrono::steady_clock::now() + plazo;
    while (std::chrono::steady_clock::now() < fin && seguir()) {
        if (Temporales(carpeta, conocidos, bytes).size() >= cuantos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

class SalidaPrueba : public testing::Test {
protected:
    void SetUp() override {
        // New files get 644, whatever the runner's umask.
        umaskAnterior = umask(022);
        // A name of its own for each run: builds tested side by side do not share it.
        std::string nombre = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '-');
        carpeta = fs::temp_directory_path() /
                  ("pretensado-salida-" + nombre + "-" + std::to_string(std::random_device{}()));
        fs::remove_all(carpeta);
        salida = carpeta / "salida";
        fs::create_directories(salida);
    }
    void TearDown() override {
        std::error_code e;
        fs::remove_all(carpeta, e);
        umask(umaskAnterior);
    }

    std::string Escribir(const std::string& nombre, const std::string& texto) {
        EscribirArchivo(carpeta / nombre, texto);
        return (carpeta / nombre).string();
    }
    int Ejecutar(const Opciones& o) {
        std::istringstream estandar;
        std::ostringstream salidaEstandar;
        errores.str("");
        return pretensado::lote::Ejecutar(o, estandar, salidaEstandar, errores, false);
    }

    mode_t umaskAnterior = 0;
    fs::path carpeta;
    fs::path salida; // the folder the targets are in
    std::ostringstream errores;
};

// --- Each kind of target ---------------------------------------------------------------------

struct CasoDestino {
    const char* nombre;
    // Makes the target in the folder and returns the path given as -o.
    std::function<std::string(const fs::path& carpeta)> preparar;
    // Where the rows land, in the folder: "" nowhere (a device), "|" the pipe's reader.
    std::string dondeQuedan;
    // The folder after a run that calculated; none: as it was before.
    std::optional<std::vector<std::string>> listado;
    EstadoSalida estado = AlgunaRechazada;
    // With EntradaIlegible: the message, from the path given.
    std::function<std::string(const std::string& ruta)> mensaje = {};
    bool abre = true; // the target opens, so the input's header is read and its report told
};

void PrintTo(const CasoDestino& c, std::ostream* os) {
    *os << c.nombre;
}

const std::string NombreLargo = std::string(251, 'n') + ".csv"; // 255 bytes, the most

const CasoDestino Destinos[] = {
    {"archivo_nuevo", [](const fs::path& c) { return (c / "salida.csv").string(); }, "salida.csv",
     std::vector<std::string>{"salida.csv (644)"}},
    {"archivo_que_existe_con_su_modo",
     [](const fs::path& c) {
         EscribirArchivo(c / "salida.csv", "lo de antes");
         fs::permissions(c / "salida.csv", fs::perms::owner_read | fs::perms::owner_write);
         return (c / "salida.csv").string();
     },
     "salida.csv", std::vector<std::string>{"salida.csv (600)"}},
    {"enlace_a_un_archivo_de_otra_carpeta",
     [](const fs::path& c) {
         fs::create_directory(c / "datos");
         EscribirArchivo(c / "datos" / "real.csv", "lo de antes");
         fs::create_symlink("datos/real.csv", c / "salida.csv");
         return (c / "salida.csv").string();
     },
     "datos/real.csv",
     std::vector<std::string>{"datos/", "datos/real.csv (644)", "salida.csv -> datos/real.csv"}},
    {"enlace_a_un_archivo_que_no_existe",
     [](const fs::path& c) {
         fs::create_symlink("nuevo.csv", c / "salida.csv");
         return (c / "salida.csv").string();
     },
     "nuevo.csv", std::vector<std::string>{"nuevo.csv (644)", "salida.csv -> nuevo.csv"}},
    {"tuberia_con_lector",
     [](const fs::path& c) {
         mkfifo((c / "salida.csv").c_str(), 0644);
         return (c / "salida.csv").string();
     },
     "|", std::nullopt},
    {"dispositivo_nulo", [](const fs::path& c) { return Dispositivo(c, "null", 3); }, "",
     std::nullopt},
    {"dispositivo_lleno", [](const fs::path& c) { return Dispositivo(c, "full", 7); }, "",
     std::nullopt, EntradaIlegible,
     [](const std::string& ruta) {
         return "No se puede escribir el archivo de salida «" + ruta +
                "»: no queda espacio en el disco.";
     }},
    {"archivo_del_usuario_con_el_antiguo_nombre_temporal",
     [](const fs::path& c) {
         EscribirArchivo(c / "salida.csv.parcial", "del usuario");
         return (c / "salida.csv").string();
     },
     "salida.csv", std::vector<std::string>{"salida.csv (644)", "salida.csv.parcial (644)"}},
    {"nombre_de_255_bytes", [](const fs::path& c) { return (c / NombreLargo).string(); },
     NombreLargo, std::vector<std::string>{NombreLargo + " (644)"}},
    {"carpeta",
     [](const fs::path& c) {
         fs::create_directory(c / "resultados");
         return (c / "resultados").string();
     },
     "", std::nullopt, EntradaIlegible,
     [](const std::string& ruta) {
         return "No se puede crear el archivo de salida «" + ruta + "»: es una carpeta.";
     },
     false},
};

class DestinoPrueba : public SalidaPrueba, public testing::WithParamInterface<CasoDestino> {};

TEST_P(DestinoPrueba, RecibeLasFilasYNadaMasCambia) {
    const CasoDestino& caso = GetParam();
    Opciones o;
    o.Salida = caso.preparar(salida);
    const std::string lector = caso.dondeQuedan == "|" ? o.Salida : "";

    // A read that stops halfway leaves every target as it was (a pipe has had the rows so far).
    const auto listadoAntes = Listado(salida);
    const auto contenidosAntes = Contenidos(salida);
    o.Entrada =
        Escribir("cortada.csv", "TxtM1\n900\n\"" + std::string(LimiteCelda + 1, 'x') + "\"\n");
    {
        LectorTuberia tuberia(lector);
        EXPECT_EQ(Ejecutar(o), EntradaIlegible) << errores.str();
    }
    EXPECT_EQ(Listado(salida), listadoAntes);
    EXPECT_EQ(Contenidos(salida), contenidosAntes);

    const std::string entrada = Catalogo(3000);
    o.Entrada = Escribir("catalogo.csv", entrada);
    int estado = 0;
    std::string recibido;
    {
        LectorTuberia tuberia(lector);
        estado = Ejecutar(o);
        recibido = tuberia.Terminar();
    }
    EXPECT_EQ(estado, caso.estado) << errores.str();
    const std::string informe = caso.abre ? InformeCatalogo : "";
    if (caso.estado == EntradaIlegible) {
        EXPECT_EQ(errores.str(), informe + "pretensado-lote: " + caso.mensaje(o.Salida) + "\n");
    } else {
        EXPECT_EQ(errores.str().rfind(informe + "pretensado-lote: 3 de 3000 filas rechazadas", 0),
                  0u)
            << errores.str();
    }

    // The rows where they belong and every other file as it was.
    EXPECT_EQ(Listado(salida), caso.listado.value_or(listadoAntes));
    auto contenidos = Contenidos(salida);
    auto anteriores = contenidosAntes;
    if (caso.dondeQuedan == "|") {
        EXPECT_TRUE(MismosBytes(recibido, Esperada(entrada)));
    } else if (!caso.dondeQuedan.empty()) {
        EXPECT_TRUE(MismosBytes(contenidos[caso.dondeQuedan], Esperada(entrada)));
        contenidos.erase(caso.dondeQuedan);
        anteriores.erase(caso.dondeQuedan);
    }
    EXPECT_EQ(contenidos, anteriores);
}

INSTANTIATE_TEST_SUITE_P(Destinos, DestinoPrueba, testing::ValuesIn(Destinos),
                         [](const testing::TestParamInfo<CasoDestino>& i) {
                             return std::string(i.param.nombre);
                         });

// --- A full disk -----------------------------------------------------------------------------

struct CasoLleno {
    const char* nombre;
    std::size_t bytesAnteriores; // of the old file; 0: none
    std::uint64_t filas;
};

void PrintTo(const CasoLleno& c, std::ostream* os) {
    *os << c.nombre;
}

// A 64 KiB tmpfs, mounted for each case when root.
class DiscoLlenoPrueba : public SalidaPrueba, public testing::WithParamInterface<CasoLleno> {
protected:
    void SetUp() override {
        SalidaPrueba::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "hace falta ser root para montar un tmpfs de 64 KiB";
        if (mount("tmpfs", salida.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                  "size=64k,mode=755") != 0)
            GTEST_SKIP() << "no se puede montar un tmpfs de 64 KiB: " << std::strerror(errno);
        montado = true;
    }
    void TearDown() override {
        if (montado)
            umount2(salida.c_str(), MNT_DETACH);
        SalidaPrueba::TearDown();
    }
    bool montado = false;
};

TEST_P(DiscoLlenoPrueba, ElArchivoAnteriorSigueYElMensajeDiceLaCausa) {
    const CasoLleno& caso = GetParam();
    const fs::path ruta = salida / "salida.csv";
    if (caso.bytesAnteriores > 0) {
        std::string anterior;
        for (std::size_t i = 0; anterior.size() < caso.bytesAnteriores; ++i)
            anterior += "fila anterior " + std::to_string(i) + "\n";
        anterior.resize(caso.bytesAnteriores);
        EscribirArchivo(ruta, anterior);
        ASSERT_EQ(LeerArchivo(ruta), anterior) << "el tmpfs no admite el archivo anterior";
    }
    const auto listadoAntes = Listado(salida);
    const auto contenidosAntes = Contenidos(salida);

    Opciones o;
    o.Entrada = Escribir("catalogo.csv", Catalogo(caso.filas));
    o.Salida = ruta.string();
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_EQ(errores.str(),
              InformeCatalogo + "pretensado-lote: No se puede escribir el archivo de salida «" +
                  o.Salida + "»: no queda espacio en el disco." +
                  (caso.bytesAnteriores > 0 ? " El archivo anterior sigue como estaba."
                                            : " El archivo no se ha creado.") +
                  "\n");
    EXPECT_EQ(Listado(salida), listadoAntes);
    EXPECT_EQ(Contenidos(salida), contenidosAntes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiscoLlenoPrueba,
    testing::Values(CasoLleno{"con_archivo_anterior", 10000, 2000},
                    // The 37 KB of rows wait in the buffer: only the last flush finds no room.
                    CasoLleno{"solo_falla_el_ultimo_vaciado", 40000, 300},
                    CasoLleno{"sin_archivo_anterior", 0, 2000}),
    [](const testing::TestParamInfo<CasoLleno>& i) { return std::string(i.param.nombre); });

// --- Standard output ---------------------------------------------------------------------------

// Standard output sent to a full disk: the message says so, as for a file.
TEST_F(SalidaPrueba, SalidaEstandarLlenaDiceLaCausa) {
    const int lleno = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(lleno, 0) << std::strerror(errno);
    BufferDescriptor buffer(lleno);
    std::ostream estandar(&buffer);
    std::istringstream nada;
    Opciones o;
    o.Entrada = Escribir("catalogo.csv", Catalogo(3000));
    EXPECT_EQ(pretensado::lote::Ejecutar(o, nada, estandar, errores, false), EntradaIlegible);
    close(lleno);
    EXPECT_EQ(errores.str(), InformeCatalogo +
                                 "pretensado-lote: No se puede escribir la salida estándar: no "
                                 "queda espacio en el disco.\n");
}

// --- Two runs at once ------------------------------------------------------------------------

// Both runs are halfway, their first halves written, before either goes on: the file is then one
// run's rows whole, and both say they calculated. B's names are longer, so that rows written over
// each other's would not line up.
TEST_F(SalidaPrueba, DosEjecucionesALaVezDejanLaSalidaEnteraDeUna) {
    if (std::string_view(PROGRAMA_LOTE).empty())
        GTEST_SKIP() << "sin el programa pretensado-lote (se construye con PRETENSADO_GUI)";
    signal(SIGPIPE, SIG_IGN);
    const std::string ruta = (salida / "salida.csv").string();
    const std::vector<std::string> argumentos = {"-o", ruta, "-j", "2"};
    Proceso a(argumentos, true, carpeta / "a.err");
    Proceso b(argumentos, true, carpeta / "b.err");
    ASSERT_TRUE(a.Lanzado() && b.Lanzado());
    const std::uint64_t mitad = 5000, filas = 10000;
    ASSERT_TRUE(a.Escribir(CabeceraCatalogo + FilasCatalogo(0, mitad, "A")));
    ASSERT_TRUE(b.Escribir(CabeceraCatalogo + FilasCatalogo(0, mitad, "Bb")));
    // Each writes its own temporary file; a shared one is never two.
    EsperarTemporales(salida, {}, 2, 400000, std::chrono::seconds(5));
    ASSERT_TRUE(a.Escribir(FilasCatalogo(mitad, filas, "A")));
    ASSERT_TRUE(b.Escribir(FilasCatalogo(mitad, filas, "Bb")));
    a.CerrarEntrada();
    b.CerrarEntrada();
    const int estadoA = a.Esperar();
    const int estadoB = b.Esperar();
    EXPECT_TRUE(WIFEXITED(estadoA) && WEXITSTATUS(estadoA) == AlgunaRechazada)
        << Describir(estadoA) << ": " << LeerArchivo(carpeta / "a.err");
    EXPECT_TRUE(WIFEXITED(estadoB) && WEXITSTATUS(estadoB) == AlgunaRechazada)
        << Describir(estadoB) << ": " << LeerArchivo(carpeta / "b.err");

    const std::string final = LeerArchivo(ruta);
    const std::string deA = Esperada(Catalogo(filas, "A"));
    const std::string deB = Esperada(Catalogo(filas, "Bb"));
    EXPECT_TRUE(final == deA || final == deB)
        << "ni la de A (" << MismosBytes(final, deA).message() << ") ni la de B ("
        << MismosBytes(final, deB).message() << ")";
    EXPECT_EQ(Listado(salida), std::vector<std::string>{"salida.csv (644)"});
}

// --- SIGINT and SIGTERM in the middle --------------------------------------------------------

struct CasoSenal {
    const char* nombre;
    int senal;
    bool entradaDetenida; // a pipe that stops giving rows; otherwise a large file being calculated
};

void PrintTo(const CasoSenal& c, std::ostream* os) {
    *os << c.nombre;
}

class SenalPrueba : public SalidaPrueba, public testing::WithParamInterface<CasoSenal> {};

TEST_P(SenalPrueba, NoQuedaArchivoTemporalYElAnteriorSigue) {
    if (std::string_view(PROGRAMA_LOTE).empty())
        GTEST_SKIP() << "sin el programa pretensado-lote (se construye con PRETENSADO_GUI)";
    const CasoSenal& caso = GetParam();
    signal(SIGPIPE, SIG_IGN);
    const fs::path ruta = salida / "salida.csv";
    EscribirArchivo(ruta, "lo de antes");
    std::vector<std::string> argumentos = {"-o", ruta.string(), "-j", "2"};
    if (!caso.entradaDetenida)
        argumentos.insert(argumentos.begin(), Escribir("grande.csv", Catalogo(500000)));

    Proceso programa(argumentos, caso.entradaDetenida, carpeta / "errores.txt");
    ASSERT_TRUE(programa.Lanzado());
    if (caso.entradaDetenida) {
        ASSERT_TRUE(programa.Escribir(Catalogo(20000)));
    }
    // The signal once the temporary file holds rows (a megabyte of them, with the stopped input).
    ASSERT_TRUE(EsperarTemporales(salida, {"salida.csv"}, 1, caso.entradaDetenida ? 1 << 20 : 1,
                                  std::chrono::seconds(60), [&] { return programa.Vivo(); }))
        << "el programa " << (programa.Vivo() ? "no escribe" : Describir(programa.Esperar()));
    // Hidden, named after the file it will replace, and of this run only.
    const auto temporales = Temporales(salida, {"salida.csv"}, 0);
    ASSERT_EQ(temporales.size(), 1u);
    EXPECT_TRUE(std::regex_match(temporales[0].filename().string(),
                                 std::regex(R"(\.salida\.csv\.[A-Za-z0-9]{6})")))
        << temporales[0];
    ASSERT_EQ(kill(programa.Pid(), caso.senal), 0);
    const int estado = programa.Esperar();

    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == caso.senal)
        << Describir(estado) << ": " << LeerArchivo(carpeta / "errores.txt");
    EXPECT_EQ(Listado(salida), std::vector<std::string>{"salida.csv (644)"});
    EXPECT_EQ(LeerArchivo(ruta), "lo de antes");
}

INSTANTIATE_TEST_SUITE_P(
    Senales, SenalPrueba,
    testing::Values(CasoSenal{"sigint_con_la_entrada_detenida", SIGINT, true},
                    CasoSenal{"sigterm_con_la_entrada_detenida", SIGTERM, true},
                    CasoSenal{"sigint_calculando_un_archivo_grande", SIGINT, false},
                    CasoSenal{"sigterm_calculando_un_archivo_grande", SIGTERM, false}),
    [](const testing::TestParamInfo<CasoSenal>& i) { return std::string(i.param.nombre); });

// --- The command line's statuses ------------------------------------------------------------

// The help and the version end with status 0 and a command line refused with 2, the message on
// standard error.
TEST_F(SalidaPrueba, OrdenesRechazadasTerminanConEstado2) {
    if (std::string_view(PROGRAMA_LOTE).empty())
        GTEST_SKIP() << "sin el programa pretensado-lote (se construye con PRETENSADO_GUI)";
    const fs::path errores = carpeta / "errores.txt";
    for (const auto& [argumentos, estado] :
         {std::pair<std::vector<std::string>, int>{{"--help"}, 0},
          {{"--version"}, 0},
          {{"-j", "0"}, EntradaIlegible},
          {{"--copiar", "Pieza"}, EntradaIlegible}}) {
        Proceso programa(argumentos, false, errores);
        const int final = programa.Esperar();
        EXPECT_TRUE(WIFEXITED(final) && WEXITSTATUS(final) == estado)
            << argumentos.front() << ": " << Describir(final);
        EXPECT_EQ(LeerArchivo(errores).rfind("pretensado-lote: ", 0) == 0, estado != 0)
            << LeerArchivo(errores);
    }
}

// --- More threads than cores -----------------------------------------------------------------

TEST_F(SalidaPrueba, MasHilosQueNucleosCalculaConTodosYSinAviso) {
    if (std::string_view(PROGRAMA_LOTE).empty())
        GTEST_SKIP() << "sin el programa pretensado-lote (se construye con PRETENSADO_GUI)";
    if (std::thread::hardware_concurrency() >= 1024)
        GTEST_SKIP() << "esta máquina tiene 1024 núcleos o más";
    const std::string entrada = Escribir("catalogo.csv", Catalogo(3000));
    for (const char* hilos : {"1", "1024"}) {
        const fs::path errores = carpeta / (std::string("errores-") + hilos + ".txt");
        Proceso programa({entrada, "-o", (salida / "salida.csv").string(), "-j", hilos}, false,
                         errores);
        const int estado = programa.Esperar();
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == AlgunaRechazada)
            << hilos << ": " << Describir(estado);
        EXPECT_EQ(LeerArchivo(errores),
                  InformeCatalogo + "pretensado-lote: 3 de 3000 filas rechazadas; la primera, "
                                    "en la línea 2: El valor de «M1 (KN·m)» no es un número.\n")
            << "-j " << hilos;
        EXPECT_TRUE(MismosBytes(LeerArchivo(salida / "salida.csv"), Esperada(LeerArchivo(entrada))))
            << "-j " << hilos;
    }
}

} // namespace
