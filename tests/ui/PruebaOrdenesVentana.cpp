// The window program's command line: the design it opens, and the help, the version and the
// errors, which the real program gives without a display.
#include "generado/VersionPretensado.h"
#include "ui/OrdenesVentana.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

using namespace pretensado;

namespace {

OrdenesVentana Leer(std::vector<const char*> argumentos) {
    argumentos.insert(argumentos.begin(), "pretensado");
    return LeerOrdenesVentana(static_cast<int>(argumentos.size()), argumentos.data());
}

// --- The arguments that start the window ------------------------------------------------------

struct CasoArranque {
    const char* nombre;
    std::vector<const char*> argumentos;
    std::optional<std::string> archivo;
    friend void PrintTo(const CasoArranque& c, std::ostream* os) { *os << c.nombre; }
};

class ArranqueDeOrdenes : public testing::TestWithParam<CasoArranque> {};

TEST_P(ArranqueDeOrdenes, AbreElArchivoQueNombran) {
    const OrdenesVentana o = Leer(GetParam().argumentos);
    ASSERT_TRUE(o.Valor) << o.Texto;
    EXPECT_EQ(o.Valor->Archivo, GetParam().archivo);
}

INSTANTIATE_TEST_SUITE_P(
    Arranques, ArranqueDeOrdenes,
    testing::Values(
        CasoArranque{"SinArgumentos", {}, std::nullopt},
        CasoArranque{"UnDiseno", {"viga.pretensado"}, "viga.pretensado"},
        CasoArranque{"NombreConBlancosYAcentos", {"mi diseño.pretensado"}, "mi diseño.pretensado"},
        // An empty name is a name: opening it says that the file does not exist.
        CasoArranque{"NombreVacio", {""}, ""},
        // After "--" every argument is a name, also one that looks like an option.
        CasoArranque{"NombreConGuionTrasGuiones", {"--", "-x"}, "-x"},
        CasoArranque{"AyudaTrasGuiones", {"--", "--help"}, "--help"},
        CasoArranque{"GuionesTrasGuiones", {"--", "--"}, "--"},
        CasoArranque{"GuionesTrasElNombre", {"viga.pretensado", "--"}, "viga.pretensado"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- The arguments that end with a text -------------------------------------------------------

const std::string Uso = "Uso: pretensado [ARCHIVO]\n";

struct CasoSalida {
    const char* nombre;
    std::vector<const char*> argumentos;
    int estado;
    std::string comienzo; // what the text begins with
    friend void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre; }
};

struct Resultado {
    int estado = -1;
    std::string salida;
    std::string errores;
};

std::string LeerTodo(int descriptor) {
    std::string texto;
    char bloque[4096];
    for (ssize_t n; (n = read(descriptor, bloque, sizeof bloque)) > 0;)
        texto.append(bloque, static_cast<std::size_t>(n));
    close(descriptor);
    return texto;
}

// The real program with those arguments and an empty environment: no display of any kind.
Resultado Ejecutar(const std::vector<const char*>& argumentos) {
    std::vector<char*> argv = {const_cast<char*>(PROGRAMA_VENTANA)};
    for (const char* a : argumentos)
        argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    char* entorno[] = {nullptr};
    int salida[2], errores[2];
    if (pipe(salida) != 0 || pipe(errores) != 0)
        return {};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], 1);
    posix_spawn_file_actions_adddup2(&acciones, errores[1], 2);
    posix_spawn_file_actions_addclose(&acciones, salida[0]);
    posix_spawn_file_actions_addclose(&acciones, errores[0]);
    pid_t proceso = 0;
    const int error =
        posix_spawn(&proceso, PROGRAMA_VENTANA, &acciones, nullptr, argv.data(), entorno);
    posix_spawn_file_actions_destroy(&acciones);
    close(salida[1]);
    close(errores[1]);
    Resultado r;
    // The texts are short: they fit in the pipes until the program has ended.
    r.salida = LeerTodo(salida[0]);
    r.errores = LeerTodo(errores[0]);
    int estado = 0;
    if (error == 0 && waitpid(proceso, &estado, 0) == proceso && WIFEXITED(estado))
        r.estado = WEXITSTATUS(estado);
    else if (error == 0 && WIFSIGNALED(estado))
        r.estado = 128 + WTERMSIG(estado);
    return r;
}

class SalidaDeOrdenes : public testing::TestWithParam<CasoSalida> {};

TEST_P(SalidaDeOrdenes, TextoYEstadoSinPantalla) {
    const CasoSalida& caso = GetParam();
    const OrdenesVentana o = Leer(caso.argumentos);
    EXPECT_FALSE(o.Valor);
    EXPECT_EQ(o.Estado, caso.estado);
    EXPECT_EQ(o.Texto.rfind(caso.comienzo, 0), 0u) << o.Texto;
    // An error is followed by the usage.
    if (caso.estado != 0) {
        EXPECT_NE(o.Texto.find("\n\n" + Uso), std::string::npos) << o.Texto;
    }

    // The program says the same on the stream for its status, before it needs a display.
    const Resultado r = Ejecutar(caso.argumentos);
    EXPECT_EQ(r.estado, caso.estado) << r.errores;
    EXPECT_EQ(caso.estado == 0 ? r.salida : r.errores, o.Texto);
    EXPECT_EQ(caso.estado == 0 ? r.errores : r.salida, "");
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, SalidaDeOrdenes,
    testing::Values(
        CasoSalida{"Ayuda", {"--help"}, 0, Uso},
        CasoSalida{
            "Version", {"--version"}, 0, std::string("pretensado ") + VersionPretensado + "\n"},
        // The first option counts, also after the name of a file.
        CasoSalida{"AyudaTrasUnArchivo", {"viga.pretensado", "--help"}, 0, Uso},
        CasoSalida{"VersionAntesQueUnaOpcionDesconocida", {"--version", "-x"}, 0, "pretensado "},
        CasoSalida{"OpcionCorta", {"-x"}, 2, "La opción «-x» no existe.\n"},
        CasoSalida{"OpcionLarga", {"--ayuda"}, 2, "La opción «--ayuda» no existe.\n"},
        CasoSalida{"AyudaConValor", {"--help=no"}, 2, "La opción «--help=no» no existe.\n"},
        CasoSalida{"OpcionDelToolkit", {"-style", "fusion"}, 2, "La opción «-style» no existe.\n"},
        CasoSalida{"Guion", {"-"}, 2, "La opción «-» no existe.\n"},
        CasoSalida{
            "OpcionTrasUnArchivo", {"viga.pretensado", "-x"}, 2, "La opción «-x» no existe.\n"},
        CasoSalida{"DosArchivos",
                   {"a.pretensado", "--", "b.pretensado"},
                   2,
                   "Sobra el argumento «b.pretensado»: solo se abre un archivo.\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(OrdenesVentana, LaAyudaDiceQueEsArchivoYLasOpciones) {
    const std::string ayuda = Leer({"--help"}).Texto;
    for (const char* parte :
         {"ARCHIVO es un diseño guardado", ".pretensado", "--help", "--version", "  --  "})
        EXPECT_NE(ayuda.find(parte), std::string::npos) << parte << "\n" << ayuda;
}

} // namespace
