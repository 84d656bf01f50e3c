// The project's texts in a design file: optional keys that travel with the design, absent as
// empty, written only when not empty, refused like an entry when they are not texts.
#include "ImprimirQt.h"
#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pretensado {
namespace {

const ProyectoDiseno Proyecto{"Puente sobre el río Arga", "Viga artesa V-3", "Ana Ruiz", "Luis Gil",
                              "B"};

TEST(ProyectoDiseno, GuardarYAbrirDaLosMismosTextos) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("viga.pretensado");
    ASSERT_FALSE(GuardarDiseno(ruta, DisenoPorDefecto(), Proyecto));
    const Esperado<DisenoLeido> leido = AbrirDisenoYProyecto(ruta);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->Textos, DisenoPorDefecto());
    EXPECT_EQ(leido->Proyecto, Proyecto);
    // The same format version, and a program that knows no project still opens it.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject objeto = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(objeto.value("version").toInt(), VersionPrimera);
    EXPECT_EQ(objeto.value("TxtObra").toString(), Proyecto.Obra);
    EXPECT_EQ(objeto.value("TxtRevisado").toString(), Proyecto.Revisado);
    EXPECT_TRUE(AbrirDiseno(ruta));
}

// A design with no project is written as before, byte for byte, and opens with empty texts.
TEST(ProyectoDiseno, SinProyectoNadaCambia) {
    const QByteArray bytes = DisenoABytes(DisenoPorDefecto());
    EXPECT_EQ(DisenoABytes(DisenoPorDefecto(), ProyectoDiseno{}), bytes);
    const Esperado<DisenoLeido> leido = DisenoYProyectoDeBytes(bytes, "viga.pretensado");
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->Proyecto, ProyectoDiseno{});
    // Only the texts given are written.
    ProyectoDiseno soloAutor;
    soloAutor.Autor = "Ana Ruiz";
    const QJsonObject objeto =
        QJsonDocument::fromJson(DisenoABytes(DisenoPorDefecto(), soloAutor)).object();
    EXPECT_TRUE(objeto.contains("TxtAutor"));
    EXPECT_FALSE(objeto.contains("TxtObra"));
}

struct CasoMalo {
    const char* nombre;
    const char* valor; // the JSON value of the key
    const char* clave;
    const char* mensaje;
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

const CasoMalo CasosMalos[] = {
    {"numero", "12", "TxtObra",
     "En el archivo «viga.pretensado», el campo «TxtObra» no es un texto."},
    {"nulo", "null", "TxtRevision",
     "En el archivo «viga.pretensado», el campo «TxtRevision» no es un texto."},
    {"lista", "[\"a\"]", "TxtAutor",
     "En el archivo «viga.pretensado», el campo «TxtAutor» no es un texto."},
};

class ProyectoMalo : public testing::TestWithParam<CasoMalo> {};

TEST_P(ProyectoMalo, SeRechazaConSuMensaje) {
    const CasoMalo& c = GetParam();
    QByteArray bytes = DisenoABytes(DisenoPorDefecto());
    bytes.replace("\"formato\"", QByteArray("\"") + c.clave + "\": " + c.valor + ",\n\"formato\"");
    const Esperado<DisenoLeido> leido = DisenoYProyectoDeBytes(bytes, "viga.pretensado");
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error().Mensaje, c.mensaje);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ProyectoMalo, testing::ValuesIn(CasosMalos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(ProyectoDiseno, UnTextoQueNoCabeNoSeGuarda) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    ProyectoDiseno largo;
    largo.Elemento = QString(LargoMaximoTexto + 1, 'x');
    const auto fallo =
        GuardarDiseno(carpeta.filePath("viga.pretensado"), DisenoPorDefecto(), largo);
    ASSERT_TRUE(fallo);
    EXPECT_NE(fallo->Mensaje.find("el campo «TxtElemento» tiene 32768 caracteres"),
              std::string::npos)
        << fallo->Mensaje;
    EXPECT_FALSE(QFile::exists(carpeta.filePath("viga.pretensado")));
}

} // namespace
} // namespace pretensado
