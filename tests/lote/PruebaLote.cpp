// The batch program whole: the same output with one thread and with eight, the writer's order
// with blocks held back, files written whole or not at all, and the summary on standard error.
#include "Catalogo.h"
#include "lote/Lote.h"
#include "lote/Programa.h"

#include <gtest/gtest.h>
#include <tbb/info.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

using namespace pretensado::lote;
using pretensado::lote::prueba::Catalogo;
using pretensado::lote::prueba::InformeCatalogo;
namespace fs = std::filesystem;

namespace {

class Carpeta : public testing::Test {
protected:
    void SetUp() override {
        // A name of its own for each run: builds tested side by side do not share it.
        carpeta = fs::temp_directory_path() /
                  ("pretensado-lote-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(std::random_device{}()));
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    std::string Escribir(const std::string& nombre, const std::string& texto) {
        std::ofstream(carpeta / nombre, std::ios::binary) << texto;
        return (carpeta / nombre).string();
    }
    static std::string LeerArchivo(const fs::path& ruta) {
        std::ifstream entrada(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    }
    int Ejecutar(Opciones o, const std::string& entrada = {}) {
        std::istringstream estandar(entrada);
        salidaEstandar.str("");
        errores.str("");
        return pretensado::lote::Ejecutar(o, estandar, salidaEstandar, errores, false);
    }

    fs::path carpeta;
    std::ostringstream salidaEstandar;
    std::ostringstream errores;
};

TEST_F(Carpeta, UnHiloYOchoDanLosMismosBytes) {
    const std::string entrada = Escribir("catalogo.csv", Catalogo(30000));
    Opciones o;
    o.Entrada = entrada;
    o.Hilos = 1;
    o.Salida = (carpeta / "uno.csv").string();
    EXPECT_EQ(Ejecutar(o), AlgunaRechazada) << errores.str();
    o.Hilos = 8;
    o.Salida = (carpeta / "ocho.csv").string();
    EXPECT_EQ(Ejecutar(o), AlgunaRechazada) << errores.str();
    const std::string uno = LeerArchivo(carpeta / "uno.csv");
    // Compared whole, without printing megabytes when they differ.
    EXPECT_TRUE(uno == LeerArchivo(carpeta / "ocho.csv")) << "-j 8 no da los bytes de -j 1";
    // Header, one line per design and one more for each quoted line break.
    EXPECT_EQ(std::count(uno.begin(), uno.end(), '\n'), 1 + 30000 + (30000 + 96) / 97);
    EXPECT_EQ(errores.str(), InformeCatalogo +
                                 "pretensado-lote: 30 de 30000 filas rechazadas; la primera, en la "
                                 "línea 2: El valor de «M1 (KN·m)» no es un número.\n");
}

// Blocks 1 to 3 are calculated and handed to the writer while block 0 is held back: a writer
// that wrote blocks as they came would put them first. With a block size of one byte each row is
// a block of its own.
TEST(OrdenDeEscritura, LosBloquesAdelantadosEsperanAlPrimero) {
    if (tbb::info::default_concurrency() < 2)
        GTEST_SKIP() << "con un solo núcleo ningún bloque puede adelantarse";
    const std::string texto = Catalogo(3000);
    std::ostringstream enOrden;
    {
        std::istringstream entrada(texto);
        Ajustes ajustes;
        ajustes.BytesPorBloque = 1;
        ajustes.Hilos = 1;
        ASSERT_EQ(Estado(Procesar(entrada, enOrden, ajustes)), AlgunaRechazada);
    }

    std::mutex cerrojo;
    std::condition_variable aviso;
    int adelantados = 0;
    bool seAdelantaron = false;
    Ajustes ajustes;
    ajustes.BytesPorBloque = 1;
    ajustes.Hilos = 4;
    ajustes.Calculado = [&](std::uint64_t bloque) {
        std::unique_lock<std::mutex> espera(cerrojo);
        if (bloque == 0) {
            seAdelantaron =
                aviso.wait_for(espera, std::chrono::seconds(60), [&] { return adelantados == 3; });
        } else if (bloque <= 3) {
            ++adelantados;
            aviso.notify_all();
        }
    };
    std::istringstream entrada(texto);
    std::ostringstream salida;
    const auto r = Procesar(entrada, salida, ajustes);
    ASSERT_TRUE(seAdelantaron) << "los bloques 1 a 3 no se calcularon mientras el 0 esperaba";
    EXPECT_EQ(Estado(r), AlgunaRechazada);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Filas, 3000u);
    EXPECT_EQ(salida.str(), enOrden.str());
}

TEST_F(Carpeta, EntradaYSalidaEstandar) {
    EXPECT_EQ(Ejecutar({}, "TxtM1\n900\n"), TodasCalculadas);
    EXPECT_EQ(salidaEstandar.str().substr(0, 18), "TxtM1;fck,j (MPa);");
    // The columns' report and nothing else.
    EXPECT_EQ(
        errores.str(),
        "Columnas: «TxtM1» → M1 (TxtM1).\n"
        "Por defecto: Mk,frec = 1750 KN·m; fck = 40 MPa; Día j para tesar = 8 días; Cemento = "
        "sí; vsup = 0.6 m; vinf = 0.6 m; csup = 0.199 m; cinf = 0.199 m; Inerc. = 0.086 m⁴; "
        "e0 = 0.5 m; Tesado = Postesado adherente (1,10 / 0,90); Factor en vacío = 1.1; Factor en "
        "servicio = 0.9; Ley de fck,j = Tabla.\n"
        "Copiadas sin usar: ninguna.\n");
}

TEST_F(Carpeta, LaSalidaSeEscribeEnteraONoSeEscribe) {
    Opciones o;
    o.Entrada = Escribir("bien.csv", "TxtM1\n900\n");
    o.Salida = (carpeta / "salida.csv").string();
    Escribir("salida.csv", "lo de antes");
    EXPECT_EQ(Ejecutar(o), TodasCalculadas);
    EXPECT_EQ(LeerArchivo(o.Salida).substr(0, 6), "TxtM1;");
    EXPECT_FALSE(fs::exists(o.Salida + ".parcial"));

    // A read that stops halfway leaves the old file as it was.
    o.Entrada = Escribir("mal.csv", "TxtM1\n900\n\"" + std::string(LimiteCelda + 1, 'x') + "\"\n");
    Escribir("salida.csv", "lo de antes");
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_EQ(LeerArchivo(o.Salida), "lo de antes");
    EXPECT_FALSE(fs::exists(o.Salida + ".parcial"));
    EXPECT_NE(errores.str().find("pasa de 16 MiB"), std::string::npos) << errores.str();
}

TEST_F(Carpeta, EntradaQueNoSePuedeLeer) {
    Opciones o;
    o.Entrada = (carpeta / "no-existe.csv").string();
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_NE(errores.str().find("No existe el archivo de entrada «"), std::string::npos);
    o.Entrada = carpeta.string();
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_NE(errores.str().find("es una carpeta"), std::string::npos) << errores.str();
    o.Entrada = Escribir("vacio.csv", "");
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_NE(errores.str().find("La entrada está vacía"), std::string::npos) << errores.str();
}

// --estricto: the report, then the refusal with status 2, before any row; the old file stays.
TEST_F(Carpeta, EstrictoNoCalculaConDatosPorDefectoNiColumnasSinNombrar) {
    Opciones o;
    o.Entrada = Escribir("vigas.csv", Catalogo(10));
    o.Salida = (carpeta / "salida.csv").string();
    o.Estricto = true;
    Escribir("salida.csv", "lo de antes");
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_EQ(errores.str(), InformeCatalogo +
                                 "pretensado-lote: Con --estricto no se calcula: la columna "
                                 "«Pieza» no es ningún dato: nómbrela con --copiar si se copia "
                                 "sin usar.\n");
    EXPECT_EQ(LeerArchivo(o.Salida), "lo de antes");

    o.Copiar = {"Pieza"};
    EXPECT_EQ(Ejecutar(o), AlgunaRechazada) << errores.str();
    EXPECT_EQ(LeerArchivo(o.Salida).substr(0, 12), "Pieza;TxtM1;");

    o.Entrada = Escribir("sin_e0.csv", "Pieza;TxtM1\nP1;900\n");
    EXPECT_EQ(Ejecutar(o), EntradaIlegible);
    EXPECT_NE(errores.str().find("\npretensado-lote: Con --estricto no se calcula: faltan las "
                                 "columnas de Mk,frec (TxtMkfrec), fck (Cmbfck), "),
              std::string::npos)
        << errores.str();
    EXPECT_EQ(Ejecutar(o, "TxtM1\n900\n"), EntradaIlegible);
}

TEST_F(Carpeta, SalidaQueNoSePuedeCrear) {
    Opciones o;
    o.Salida = (carpeta / "no-existe" / "salida.csv").string();
    EXPECT_EQ(Ejecutar(o, "TxtM1\n900\n"), EntradaIlegible);
    EXPECT_NE(errores.str().find("No se puede crear el archivo de salida"), std::string::npos);
}

} // namespace
