// The section in a design file: an optional object that travels with the design and opens to the
// same description, absent when there is none (the file as before, byte for byte), refused by its
// key when it is badly written or does not work out; and when it is still the geometry's source.
#include "ImprimirQt.h"
#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pretensado {
namespace {

struct CasoSeccion {
    const char* nombre;
    DescripcionSeccion seccion;
    friend void PrintTo(const CasoSeccion& c, std::ostream* os) { *os << c.nombre; }
};

const CasoSeccion CasosSeccion[] = {
    {"rectangular", {TipoSeccion::Rectangular, {0.6, 1.2}, {}, {}, 0.1}},
    // A dimension that no short decimal writes exactly, and no cover.
    {"T_sin_recubrimiento", {TipoSeccion::T, {1.2, 0.1 + 0.2, 0.3, 1}, {}, {}, std::nullopt}},
    {"doble_T_sin_cartabones",
     {TipoSeccion::DobleT, {0.8, 0.15, 0, 0.2, 0, 0.6, 0.2, 1.4}, {}, {}, 0.05}},
    {"cajon", {TipoSeccion::Cajon, {2, 1.5, 0.2, 0.25, 0.2}, {}, {}, 0.12}},
    {"poligono_con_hueco",
     {TipoSeccion::Poligono,
      {},
      {{{-0.3, 0}, {0.3, 0}, {0.3, 1.2}, {-0.3, 1.2}},
       {{-0.1, 0.4}, {0.1, 0.4}, {0.1, 0.8}, {-0.1, 1 / 1.2}}},
      {},
      0.1}},
    {"normalizada", {TipoSeccion::Catalogo, {}, {}, "AASHTO Tipo IV", 0.1}},
};

class SeccionEnArchivo : public testing::TestWithParam<CasoSeccion> {};

TEST_P(SeccionEnArchivo, SeGuardaYSeAbreIgual) {
    const DescripcionSeccion& s = GetParam().seccion;
    ASSERT_TRUE(CalcularDescripcion(s)) << CalcularDescripcion(s).error().Mensaje;
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath("viga.pretensado");
    ASSERT_FALSE(GuardarDiseno(ruta, DisenoPorDefecto(), {}, s));
    const Esperado<DisenoLeido> leido = AbrirDisenoYProyecto(ruta);
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    EXPECT_EQ(leido->Textos, DisenoPorDefecto());
    ASSERT_TRUE(leido->Seccion);
    EXPECT_EQ(*leido->Seccion, s);
    // Always the same bytes; the format's version is that of the texts alone, and a program that
    // knows no section opens the file.
    const QByteArray bytes = DisenoABytes(DisenoPorDefecto(), {}, s);
    EXPECT_EQ(DisenoABytes(leido->Textos, leido->Proyecto, leido->Seccion), bytes);
    const QJsonObject objeto = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(objeto.value("version").toInt(), VersionPrimera);
    EXPECT_EQ(objeto.value("Seccion").toObject().value("Tipo").toString(),
              QString::fromUtf8(Definir(s.Tipo).Clave.data()));
    EXPECT_TRUE(AbrirDiseno(ruta));
}

INSTANTIATE_TEST_SUITE_P(Tabla, SeccionEnArchivo, testing::ValuesIn(CasosSeccion),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(SeccionDiseno, SinSeccionNadaCambia) {
    const QByteArray bytes = DisenoABytes(DisenoPorDefecto());
    EXPECT_EQ(DisenoABytes(DisenoPorDefecto(), {}, std::nullopt), bytes);
    EXPECT_FALSE(bytes.contains("Seccion"));
    const Esperado<DisenoLeido> leido = DisenoYProyectoDeBytes(bytes, "viga.pretensado");
    ASSERT_TRUE(leido);
    EXPECT_FALSE(leido->Seccion);
}

struct CasoMalo {
    const char* nombre;
    const char* valor; // the JSON value of "Seccion"
    const char* mensaje;
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

const CasoMalo CasosMalos[] = {
    {"no_es_objeto", "12",
     "En el archivo «viga.pretensado», el campo «Seccion» no es un objeto JSON con la descripción "
     "de una sección."},
    {"sin_tipo", R"({"b": 0.6, "h": 1.2})",
     "En el archivo «viga.pretensado», a la sección «Seccion» le falta el campo «Seccion.Tipo»."},
    {"tipo_numero", R"({"Tipo": 3})",
     "En el archivo «viga.pretensado», el campo «Seccion.Tipo» no es un texto."},
    {"tipo_desconocido", R"({"Tipo": "ovalada"})",
     "En el archivo «viga.pretensado», el campo «Seccion.Tipo» no vale: «ovalada» no es un tipo "
     "de sección;"},
    {"falta_medida", R"({"Tipo": "rectangular", "b": 0.6})",
     "En el archivo «viga.pretensado», a la sección «Seccion» le falta el campo «Seccion.h»."},
    {"medida_texto", R"({"Tipo": "rectangular", "b": "0.6", "h": 1.2})",
     "En el archivo «viga.pretensado», el campo «Seccion.b» no es un número."},
    {"medida_negativa", R"({"Tipo": "rectangular", "b": -1, "h": 1.2})",
     "En el archivo «viga.pretensado», el campo «Seccion.b» no vale: «Ancho b»"},
    {"alma_mas_ancha", R"({"Tipo": "T", "bf": 0.3, "hf": 0.2, "bw": 0.5, "h": 1})",
     "En el archivo «viga.pretensado», el campo «Seccion.bw» no vale:"},
    {"sin_vertices", R"({"Tipo": "polígono"})",
     "En el archivo «viga.pretensado», a la sección «Seccion» le falta el campo "
     "«Seccion.Vertices»."},
    {"vertice_cojo", R"({"Tipo": "polígono", "Vertices": "0 0; 1 0; 1"})",
     "En el archivo «viga.pretensado», el campo «Seccion.Vertices» no vale:"},
    {"poligono_cruzado", R"({"Tipo": "polígono", "Vertices": "0 0; 1 1; 1 0; 0 1"})",
     "En el archivo «viga.pretensado», el campo «Seccion.Vertices» no vale:"},
    {"viga_desconocida", R"({"Tipo": "normalizada", "Viga": "Inventada"})",
     "En el archivo «viga.pretensado», el campo «Seccion.Viga» no vale: La viga «Inventada» no "
     "está en el catálogo de vigas normalizadas."},
    {"recubrimiento_texto", R"({"Tipo": "rectangular", "b": 0.6, "h": 1.2, "Recubrimiento": "x"})",
     "En el archivo «viga.pretensado», el campo «Seccion.Recubrimiento» no es un número."},
    {"recubrimiento_fuera", R"({"Tipo": "rectangular", "b": 0.6, "h": 1.2, "Recubrimiento": 2})",
     "En el archivo «viga.pretensado», el campo «Seccion.Recubrimiento» no vale: El "
     "recubrimiento"},
    {"clave_repetida", "{\"Tipo\": \"rectangular\", \"b\": 0.6,\n\"b\": 0.7, \"h\": 1.2}",
     "En el archivo «viga.pretensado», la clave «Seccion.b» aparece más de una vez"},
};

class SeccionMala : public testing::TestWithParam<CasoMalo> {};

TEST_P(SeccionMala, SeRechazaPorSuClave) {
    const CasoMalo& c = GetParam();
    QByteArray bytes = DisenoABytes(DisenoPorDefecto());
    bytes.replace("\"formato\"", QByteArray("\"Seccion\": ") + c.valor + ",\n\"formato\"");
    const Esperado<DisenoLeido> leido = DisenoYProyectoDeBytes(bytes, "viga.pretensado");
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error().Mensaje.rfind(c.mensaje, 0), 0u) << leido.error().Mensaje;
    EXPECT_EQ(leido.error().Mensaje.back(), '.');
}

INSTANTIATE_TEST_SUITE_P(Tabla, SeccionMala, testing::ValuesIn(CasosMalos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(SeccionDiseno, UnaSeccionQueNoValeNoSeGuarda) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const DescripcionSeccion mala{TipoSeccion::Rectangular, {0.6, 0}, {}, {}, std::nullopt};
    const auto fallo =
        GuardarDiseno(carpeta.filePath("viga.pretensado"), DisenoPorDefecto(), {}, mala);
    ASSERT_TRUE(fallo);
    EXPECT_NE(fallo->Mensaje.find("la sección no vale"), std::string::npos) << fallo->Mensaje;
    EXPECT_FALSE(QFile::exists(carpeta.filePath("viga.pretensado")));
}

// The section is the source while the six fields hold its texts; e0 only counts with a cover.
TEST(SeccionDiseno, EsOrigenMientrasLosCamposSonLosSuyos) {
    const auto conTextos = [](const DescripcionSeccion& s) {
        TextosDiseno t = DisenoPorDefecto();
        for (const TextoGeometria& g : TextosDeDescripcion(s))
            t.*TextoFormulario<QString>[static_cast<std::size_t>(g.Campo)] =
                QString::fromStdString(g.Texto);
        return t;
    };
    const DescripcionSeccion conCubierta = CasosSeccion[0].seccion;
    TextosDiseno t = conTextos(conCubierta);
    EXPECT_TRUE(SeccionEsOrigen(conCubierta, t));
    for (QString TextosDiseno::*campo :
         {&TextosDiseno::Txtvsup, &TextosDiseno::TxtInerc, &TextosDiseno::Txte0}) {
        TextosDiseno editado = t;
        editado.*campo += '0'; // the same value, typed otherwise
        EXPECT_FALSE(SeccionEsOrigen(conCubierta, editado));
    }
    DescripcionSeccion sinCubierta = conCubierta;
    sinCubierta.Recubrimiento.reset();
    t.Txte0 = "0.42";
    EXPECT_TRUE(SeccionEsOrigen(sinCubierta, t));
    // Another section with other texts is not the source.
    EXPECT_FALSE(SeccionEsOrigen(CasosSeccion[3].seccion, t));
}

} // namespace
} // namespace pretensado
