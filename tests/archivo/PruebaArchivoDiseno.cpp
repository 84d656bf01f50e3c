// Design files: round trips of odd texts, every kind of bad file with its message, and writes
// that fail without touching what was there.
#include "ImprimirQt.h"
#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/SinPrivilegios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace pretensado {
namespace {

// The defaults as the program writes them, byte for byte; the README shows the same file.
constexpr char EjemploPorDefecto[] = R"({
    "ChkCemento": true,
    "Cmbfck": "40",
    "FckjAMano": false,
    "TxtDia": "8",
    "TxtInerc": "0.086",
    "TxtM1": "900",
    "TxtMkfrec": "1750",
    "Txtcinf": "0.199",
    "Txtcsup": "0.199",
    "Txte0": "0.5",
    "Txtfckj": "30,48",
    "Txtvinf": "0.6",
    "Txtvsup": "0.6",
    "formato": "pretensado-diseno",
    "version": 1
}
)";

QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A text as its code units: QString::fromUtf8 and fromUtf16 would drop a leading U+FEFF as a byte
// order mark.
QString Unidades(const char16_t* texto) {
    return QStringView(texto).toString();
}

QByteArray LeerBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
}

void EscribirBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The defaults' document changed by cambio.
QByteArray Documento(const std::function<void(QJsonObject&)>& cambio) {
    QJsonObject objeto = QJsonDocument::fromJson(EjemploPorDefecto).object();
    cambio(objeto);
    return QJsonDocument(objeto).toJson();
}

class Archivo : public testing::Test {
protected:
    QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
    QStringList Contenido() const {
        return QDir(carpeta_.path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    }

    QTemporaryDir carpeta_;
};

// --- Round trips -----------------------------------------------------------------------------

struct CasoIdaVuelta {
    const char* nombre;
    TextosDiseno textos;
    friend void PrintTo(const CasoIdaVuelta& c, std::ostream* os) { *os << c.nombre; }
};

TextosDiseno Con(const std::function<void(TextosDiseno&)>& cambio) {
    TextosDiseno t = DisenoPorDefecto();
    cambio(t);
    return t;
}

std::vector<CasoIdaVuelta> CasosIdaVuelta() {
    return {
        {"PorDefecto", DisenoPorDefecto()},
        {"ComasEnVezDePuntos", Con([](TextosDiseno& t) {
             t.Txtvsup = "0,6";
             t.Txtvinf = ",6";
             t.Txtcsup = "0,199";
             t.Txte0 = ".5";
         })},
        {"FckjEscritoAMano", Con([](TextosDiseno& t) {
             t.Txtfckj = "31.5";
             t.FckjAMano = true;
         })},
        // A file from before the key: it comes back without it.
        {"SinDecirSiFckjEsAMano", Con([](TextosDiseno& t) { t.FckjAMano.reset(); })},
        {"SinCementoRapido", Con([](TextosDiseno& t) {
             t.ChkCemento = false;
             t.TxtDia = "28";
             t.Txtfckj = "40";
         })},
        {"TodoVacio", TextosDiseno{}},
        {"Blancos", Con([](TextosDiseno& t) {
             t.TxtM1 = " 900 ";
             t.TxtMkfrec = "\t1750";
             t.Cmbfck = "  ";
         })},
        {"Unicode", Con([](TextosDiseno& t) {
             t.TxtM1 = Texto("ñandú €");
             t.TxtMkfrec = Texto("𝄞 fuera del plano básico");
             t.Cmbfck = Texto("４０"); // full-width digits
             t.Txtfckj = Texto("30,48\u00a0MPa");
             t.Txte0 = Texto("e\u0301"); // a combining accent kept as two characters
         })},
        {"ComillasYBarras", Con([](TextosDiseno& t) {
             t.TxtM1 = "\"900\"";
             t.TxtMkfrec = "C:\\dise\\n\\u0041";
             t.Txtvsup = "'0.6'";
             t.Txtvinf = "}{\"version\": 2}";
         })},
        {"Controles", Con([](TextosDiseno& t) {
             t.TxtM1 = QString("9\n0\r0");
             t.TxtMkfrec = QString(QChar(0x1b)) + "1750"; // a NUL is refused at saving
             t.TxtDia = QString("\x01\x1f\x7f");
         })},
        // The reader drops a raw U+FEFF that starts a text; written as an escape it stays.
        {"MarcaDeOrdenAntesDeUnCaracterAstral",
         Con([](TextosDiseno& t) { t.Txtvinf = Unidades(u"\ufeff\U0001d11e"); })},
        {"MarcasDeOrden", Con([](TextosDiseno& t) {
             t.TxtM1 = Unidades(u"\ufeff");
             t.TxtMkfrec = Unidades(u"\ufeff\ufeff1750");
             t.Txte0 = Unidades(u"0.5\ufeff");
             t.TxtDia = Unidades(u"\U0001d11e\ufeff\U0001d11e");
         })},
        {"TextosLargosAlMaximo", Con([](TextosDiseno& t) {
             t.TxtM1 = QString(LargoMaximoTexto, '9');
             t.Txte0 = QString(LargoMaximoTexto, QChar(0x20ac));
         })},
    };
}

class IdaVuelta : public Archivo, public testing::WithParamInterface<CasoIdaVuelta> {};

TEST_P(IdaVuelta, GuardarYAbrirDaLosMismosTextos) {
    const TextosDiseno& textos = GetParam().textos;
    const QString ruta = Ruta("d.pretensado");
    ASSERT_EQ(GuardarDiseno(ruta, textos), std::nullopt);
    const auto leido = AbrirDiseno(ruta);
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    EXPECT_EQ(*leido, textos);
    // The same code units, so the same UTF-8 bytes in every field.
    EXPECT_EQ(leido->TxtM1.toUtf8(), textos.TxtM1.toUtf8());
    EXPECT_EQ(leido->Txte0.toUtf8(), textos.Txte0.toUtf8());
    EXPECT_EQ(LeerBytes(ruta), DisenoABytes(textos));
    // Only the design is left in the folder, no temporary file.
    EXPECT_EQ(Contenido(), QStringList{"d.pretensado"});
}

INSTANTIATE_TEST_SUITE_P(Tabla, IdaVuelta, testing::ValuesIn(CasosIdaVuelta()),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Formato, LosValoresPorDefectoDanElEjemplo) {
    EXPECT_EQ(DisenoABytes(DisenoPorDefecto()), QByteArray(EjemploPorDefecto));
}

// Every character but NUL and the lone surrogates, at the start and end of a text, doubled, and
// before and after one outside the Basic Multilingual Plane, saves and opens as it was; eleven
// characters to a design. Those outside the plane are taken one in 31.
// The prestressing choices: kept only when they differ from their starting texts, and then in a
// file of version 2; a file of version 1 opens with the starting texts whatever it holds.
TEST(Formato, EleccionesDePretensadoEnLaVersion2) {
    const QByteArray primera = DisenoABytes(prueba::DisenoPorDefecto());
    EXPECT_TRUE(primera.contains("\"version\": 1"));
    EXPECT_FALSE(primera.contains("CmbTesado"));

    TextosDiseno otros = prueba::DisenoPorDefecto();
    otros.CmbTesado = QString::fromUtf8(TablaTesados[TesadoOtros].Texto.data());
    otros.TxtFactorVacio = "1,02";
    otros.CmbLeyFckj = QString::fromUtf8(TextosLeyFckj[1].data());
    const QByteArray segunda = DisenoABytes(otros);
    EXPECT_TRUE(segunda.contains("\"version\": 2"));
    EXPECT_FALSE(segunda.contains("TxtFactorServicio")); // at its starting text
    const Esperado<TextosDiseno> leido = DisenoDeBytes(segunda, "d.pretensado");
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    EXPECT_EQ(*leido, otros);

    QByteArray antigua = segunda;
    antigua.replace("\"version\": 2", "\"version\": 1");
    const Esperado<TextosDiseno> comoAntes = DisenoDeBytes(antigua, "d.pretensado");
    ASSERT_TRUE(comoAntes) << comoAntes.error().Mensaje;
    EXPECT_EQ(*comoAntes, prueba::DisenoPorDefecto());

    QByteArray ajena = segunda;
    ajena.replace("Código Estructural (EC2)", "EHE-08");
    const Esperado<TextosDiseno> mala = DisenoDeBytes(ajena, "d.pretensado");
    ASSERT_FALSE(mala);
    EXPECT_NE(mala.error().Mensaje.find("«CmbLeyFckj» no es ninguna de las opciones"),
              std::string::npos)
        << mala.error().Mensaje;
}

TEST(Formato, CadaCaracterVuelveIgual) {
    const auto caracter = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    const QString astral = Texto("\U0001d11e");
    std::vector<char32_t> caracteres;
    for (char32_t c = 1; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c))
            caracteres.push_back(c);
    for (char32_t c = 0x10000; c <= 0x10ffff; c += 31)
        caracteres.push_back(c);
    caracteres.push_back(0x10ffff);
    int distintos = 0;
    for (std::size_t i = 0; i < caracteres.size(); i += 11) {
        TextosDiseno t;
        std::size_t j = i;
        for (QString* texto : {&t.TxtM1, &t.TxtMkfrec, &t.Cmbfck, &t.TxtDia, &t.Txtfckj, &t.Txtvsup,
                               &t.Txtvinf, &t.Txtcsup, &t.Txtcinf, &t.TxtInerc, &t.Txte0}) {
            // QString::fromUcs4 would drop a U+FEFF as a byte order mark.
            const QString c =
                caracteres[j] == 0xfeff ? QString(QChar(0xfeff)) : caracter(caracteres[j]);
            *texto = c + astral + c + 'x' + c + c;
            j = std::min(j + 1, caracteres.size() - 1);
        }
        const auto leido = DisenoDeBytes(DisenoABytes(t), "d.pretensado");
        ASSERT_TRUE(leido) << leido.error().Mensaje;
        if (*leido != t && ++distintos <= 5)
            ADD_FAILURE() << "cambia desde U+" << std::hex << unsigned(caracteres[i]);
    }
    EXPECT_EQ(distintos, 0);
}

// Raw U+FEFF written by hand or by another program at the start of a text is read too.
TEST(Formato, MarcasDeOrdenEscritasAMano) {
    const std::pair<const char*, const char16_t*> casos[] = {
        {"\xef\xbb\xbf\xf0\x9d\x84\x9e", u"\ufeff\U0001d11e"},
        {"\xef\xbb\xbf", u"\ufeff"},
        {"\xef\xbb\xbf\xef\xbb\xbf", u"\ufeff\ufeff"},
        {"\\ufeff\xf0\x9d\x84\x9e", u"\ufeff\U0001d11e"},
        {"0\xef\xbb\xbf", u"0\ufeff"},
    };
    for (const auto& [escrito, texto] : casos) {
        for (const QByteArray& inicio : {QByteArray(), QByteArray("\xef\xbb\xbf")}) {
            const QByteArray bytes =
                inicio +
                QByteArray(EjemploPorDefecto).replace("\"0.6\"", '"' + QByteArray(escrito) + '"');
            const auto leido = DisenoDeBytes(bytes, "d.pretensado");
            ASSERT_TRUE(leido) << bytes.toStdString() << leido.error().Mensaje;
            EXPECT_EQ(leido->Txtvinf, Unidades(texto)) << escrito;
            EXPECT_EQ(leido->Txtvsup, Unidades(texto)) << escrito;
        }
    }
    TextosDiseno t = DisenoPorDefecto();
    t.Txtvinf = Unidades(u"\ufeff\U0001d11e");
    EXPECT_TRUE(DisenoABytes(t).contains("\"Txtvinf\": \"\\ufeff\xf0\x9d\x84\x9e\""));
}

// Files written by hand or by another editor are designs too.
TEST(Formato, VariantesQueSeAceptan) {
    const QByteArray ejemplo(EjemploPorDefecto);
    const QByteArray variantes[] = {
        QJsonDocument::fromJson(ejemplo).toJson(QJsonDocument::Compact),
        QByteArray(ejemplo).replace("\n", "\r\n"),
        "\xef\xbb\xbf" + ejemplo,
        QByteArray(ejemplo).replace("\"version\": 1", "\"version\": 1.0"),
        // Keys this version does not know are ignored.
        Documento([](QJsonObject& o) {
            o.insert("comentario", "viga del puente");
            o.insert("Futuro", QJsonObject{{"TxtM1", 5}});
        }),
        // Keys repeated inside other values, and strings that look like keys, are not repeats.
        QByteArray(ejemplo).replace(
            "\"formato\"",
            R"("comentario": "}\"TxtM1\": {[\\", "Futuro": [{"TxtM1": 1, "TxtM1": 2}, "\"", )"
            R"({"a": {"b": [[], {}]}}, 1e5, true, null], "txtm1": "1", "TxtM1 ": "2", "formato")"),
    };
    for (const QByteArray& bytes : variantes) {
        const auto leido = DisenoDeBytes(bytes, "d.pretensado");
        ASSERT_TRUE(leido) << bytes.toStdString() << leido.error().Mensaje;
        EXPECT_EQ(*leido, DisenoPorDefecto()) << bytes.toStdString();
    }
}

// The longest texts in the characters that take most room still fit under the size limit.
TEST_F(Archivo, LosTextosMasLargosSeGuardanYSeAbren) {
    TextosDiseno t;
    for (QString* texto : {&t.TxtM1, &t.TxtMkfrec, &t.Cmbfck, &t.TxtDia, &t.Txtfckj, &t.Txtvsup,
                           &t.Txtvinf, &t.Txtcsup, &t.Txtcinf, &t.TxtInerc, &t.Txte0})
        *texto = QString(LargoMaximoTexto, QChar(1));
    const QString ruta = Ruta("largo.pretensado");
    ASSERT_EQ(GuardarDiseno(ruta, t), std::nullopt);
    EXPECT_LT(QFileInfo(ruta).size(), TamanoMaximoDiseno);
    const auto leido = AbrirDiseno(ruta);
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    EXPECT_EQ(*leido, t);
}

// --- Bad contents ----------------------------------------------------------------------------

struct CasoMalo {
    std::string nombre;
    QByteArray bytes;
    QString mensaje;
    friend void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }
};

const QString NoEsDiseno = Texto(": no es un diseño.");

QString FaltaCampo(const char* campo) {
    return Texto("Al archivo «d.pretensado» le falta el campo «%1»").arg(campo) + NoEsDiseno;
}

QString CampoMalo(const char* campo, const char* defecto) {
    return Texto("En el archivo «d.pretensado», el campo «%1» %2").arg(campo, Texto(defecto));
}

std::vector<CasoMalo> CasosMalos() {
    const QByteArray ejemplo(EjemploPorDefecto);
    const QString otroDocumento = Texto(
        "El archivo «d.pretensado» es un documento JSON, pero no un diseño de Optimización de "
        "Pretensado.");
    const QString desconocida = Texto("El archivo «d.pretensado» tiene una versión desconocida "
                                      "del formato; este programa lee las versiones 1 y 2.");
    const auto json = [](int linea) {
        return Texto("El archivo «d.pretensado» no es un documento JSON válido (error de sintaxis "
                     "en la línea %1)")
                   .arg(linea) +
               NoEsDiseno;
    };
    const auto conVersion = [](QJsonValue v) {
        return Documento([v](QJsonObject& o) { o.insert("version", v); });
    };
    const auto jsonPorque = [](const char* causa, int linea) {
        return Texto("El archivo «d.pretensado» no es un documento JSON válido (%1 en la línea %2)")
                   .arg(Texto(causa))
                   .arg(linea) +
               NoEsDiseno;
    };
    // The example with a line before "formato", line 14.
    const auto conLinea = [&ejemplo](const QByteArray& linea) {
        return QByteArray(ejemplo).replace("    \"formato\"",
                                           "    " + linea + ",\n    \"formato\"");
    };
    const auto enUnicode = [&ejemplo](QStringConverter::Encoding codificacion, bool marca) {
        QStringEncoder codificador(codificacion, marca ? QStringConverter::Flag::WriteBom
                                                       : QStringConverter::Flag::Default);
        return QByteArray(codificador(Texto(ejemplo.constData())));
    };
    const auto repetida = [](const char* clave, const char* donde) {
        return Texto("En el archivo «d.pretensado», la clave «%1» aparece más de una vez (%2): no "
                     "se sabe cuál de sus valores vale.")
            .arg(Texto(clave), Texto(donde));
    };
    const QString utf16 = Texto("El archivo «d.pretensado» está en UTF-16 y un diseño se lee en "
                                "UTF-8: guárdelo como UTF-8 con un editor de textos.");
    std::vector<CasoMalo> casos = {
        {"Vacio", "", Texto("El archivo «d.pretensado» está vacío") + NoEsDiseno},
        {"BinarioPng", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         Texto("El archivo «d.pretensado» contiene datos binarios") + NoEsDiseno},
        {"BinarioNul", ejemplo.left(20) + QByteArray(1, '\0') + ejemplo.mid(20),
         Texto("El archivo «d.pretensado» contiene datos binarios") + NoEsDiseno},
        {"Utf16", QByteArray("\xff\xfe{\0}\0", 6), utf16},
        {"Utf16LeConMarca", enUnicode(QStringConverter::Utf16LE, true), utf16},
        {"Utf16LeSinMarca", enUnicode(QStringConverter::Utf16LE, false), utf16},
        {"Utf16BeConMarca", enUnicode(QStringConverter::Utf16BE, true), utf16},
        {"Utf16BeSinMarca", enUnicode(QStringConverter::Utf16BE, false), utf16},
        {"Utf32LeSinMarca", enUnicode(QStringConverter::Utf32LE, false),
         Texto("El archivo «d.pretensado» está en UTF-32 y un diseño se lee en UTF-8: guárdelo "
               "como UTF-8 con un editor de textos.")},
        // Zero bytes where UTF-16 has them, but what they would spell is not text.
        {"BinarioComoUtf16", QByteArray("\xff\xfe\x01\0\x02\0", 6),
         Texto("El archivo «d.pretensado» contiene datos binarios") + NoEsDiseno},
        // Latin-1 "ñ" in a text: never a silent replacement character.
        {"Latin1EnUnTexto", QByteArray(ejemplo).replace("\"900\"", "\"9\xf1\""),
         Texto("El archivo «d.pretensado» no es texto UTF-8 válido") + NoEsDiseno},
        {"Utf8Cortado", QByteArray(ejemplo).replace("\"900\"", "\"900\xe2\x82\""),
         Texto("El archivo «d.pretensado» no es texto UTF-8 válido") + NoEsDiseno},
        {"Utf8SustitutoCodificado", QByteArray(ejemplo).replace("\"900\"", "\"\xed\xa0\x80\""),
         Texto("El archivo «d.pretensado» no es texto UTF-8 válido") + NoEsDiseno},
        {"Utf8Sobrelargo", QByteArray(ejemplo).replace("\"900\"", "\"\xc0\xae\""),
         Texto("El archivo «d.pretensado» no es texto UTF-8 válido") + NoEsDiseno},
        {"TextoSinJson", "TxtM1=900\n", json(1)},
        {"MitadDeUnDiseno", ejemplo.left(ejemplo.size() / 2), json(9)},
        {"ComaQueSobra", QByteArray(ejemplo).replace("\"1750\",", "\"1750\",,"), json(8)},
        {"BasuraAlFinal", ejemplo + "x", json(18)},
        {"NumeroEnorme", QByteArray(ejemplo).replace("\"version\": 1", "\"version\": 1e999"),
         jsonPorque("número demasiado grande o demasiado cercano a cero", 16)},
        {"NumeroDiminutoEnUnaClaveDesconocida", conLinea(R"("comentario": [1, -2e-999])"),
         jsonPorque("número demasiado grande o demasiado cercano a cero", 15)},
        {"NumeroMalEscrito", QByteArray(ejemplo).replace("\"version\": 1", "\"version\": -"),
         jsonPorque("número mal escrito", 16)},
        {"EscapeMalEscrito", QByteArray(ejemplo).replace("\"900\"", "\"\\u90\""),
         jsonPorque("secuencia de escape «\\u» mal escrita", 7)},
        {"AnidadoDemasiado",
         conLinea("\"comentario\": " + QByteArray(2000, '[') + QByteArray(2000, ']')),
         jsonPorque("demasiados niveles de llaves o corchetes anidados", 15)},
        {"ClaveRepetida", conLinea(R"("TxtM1": "111")"), repetida("TxtM1", "en las líneas 7 y 15")},
        {"ClaveRepetidaConEscapes", conLinea(R"("Txt\u004d1": "111")"),
         repetida("TxtM1", "en las líneas 7 y 15")},
        {"ClaveRepetidaConOtroValor", conLinea(R"("ChkCemento": {"TxtM1": "900"})"),
         repetida("ChkCemento", "en las líneas 2 y 15")},
        {"ClaveDesconocidaRepetida",
         conLinea(R"("comentario": "viga", "comentario": "puente \"}\" {")"),
         repetida("comentario", "dos veces en la línea 15")},
        {"FormatoRepetido",
         QJsonDocument::fromJson(ejemplo)
             .toJson(QJsonDocument::Compact)
             .replace("{", R"({"formato": "otro",)"),
         repetida("formato", "dos veces en la línea 1")},
        // A long key is cut in the message.
        {"ClaveLargaRepetida",
         conLinea(R"("k)" + QByteArray(99, 'k') + R"(": 1, "k)" + QByteArray(99, 'k') + R"(": 2)"),
         repetida((QByteArray(40, 'k') + "…").constData(), "dos veces en la línea 15")},
        {"OtroDocumentoJson", R"({"name": "paquete", "version": 1})", otroDocumento},
        {"Lista", "[1, 2, 3]", otroDocumento},
        {"OtroFormato",
         Documento([](QJsonObject& o) { o.insert("formato", "pretensado-resultados"); }),
         otroDocumento},
        {"FormatoNoTexto", Documento([](QJsonObject& o) { o.insert("formato", 1); }),
         otroDocumento},
        {"SinVersion", Documento([](QJsonObject& o) { o.remove("version"); }),
         Texto("El archivo «d.pretensado» no indica la versión de su formato.")},
        {"VersionNueva", conVersion(3),
         Texto("El archivo «d.pretensado» es de una versión más nueva del formato (3); este "
               "programa lee las versiones 1 y 2.")},
        {"VersionCero", conVersion(0), desconocida},
        {"VersionNegativa", conVersion(-1), desconocida},
        {"VersionFraccionaria", conVersion(1.5), desconocida},
        {"VersionEnorme", conVersion(1e300), desconocida},
        {"VersionTexto", conVersion("1"), desconocida},
        {"VersionNula", conVersion(QJsonValue::Null), desconocida},
        {"TextoDemasiadoLargo",
         Documento([](QJsonObject& o) { o.insert("Txte0", QString(LargoMaximoTexto + 1, '5')); }),
         CampoMalo("Txte0", "tiene 32768 caracteres y un campo admite como mucho 32767.")},
        {"SustitutoSuelto", QByteArray(ejemplo).replace("\"8\"", "\"\\ud800\""),
         CampoMalo("TxtDia", "contiene un carácter que no es Unicode válido.")},
        {"NuloEscapado", QByteArray(ejemplo).replace("\"900\"", "\"9\\u00000\""),
         CampoMalo("TxtM1", "contiene un carácter nulo (U+0000).")},
        {"NuloEscapadoSolo", QByteArray(ejemplo).replace("\"0.5\"", "\"\\u0000\""),
         CampoMalo("Txte0", "contiene un carácter nulo (U+0000).")},
        {"CementoTexto", Documento([](QJsonObject& o) { o.insert("ChkCemento", "true"); }),
         CampoMalo("ChkCemento", "no es true ni false.")},
        {"CementoNumero", Documento([](QJsonObject& o) { o.insert("ChkCemento", 1); }),
         CampoMalo("ChkCemento", "no es true ni false.")},
        {"SinCemento", Documento([](QJsonObject& o) { o.remove("ChkCemento"); }),
         FaltaCampo("ChkCemento")},
        {"FckjAManoTexto", Documento([](QJsonObject& o) { o.insert("FckjAMano", "false"); }),
         CampoMalo("FckjAMano", "no es true ni false.")},
    };
    const char* campos[] = {"TxtM1",   "TxtMkfrec", "Cmbfck",  "TxtDia",   "Txtfckj", "Txtvsup",
                            "Txtvinf", "Txtcsup",   "Txtcinf", "TxtInerc", "Txte0"};
    for (const char* campo : campos) {
        casos.push_back({std::string("Sin") + campo,
                         Documento([campo](QJsonObject& o) { o.remove(campo); }),
                         FaltaCampo(campo)});
        casos.push_back({std::string(campo) + "Numero",
                         Documento([campo](QJsonObject& o) { o.insert(campo, 900); }),
                         CampoMalo(campo, "no es un texto.")});
        casos.push_back({std::string(campo) + "Nulo",
                         Documento([campo](QJsonObject& o) { o.insert(campo, QJsonValue::Null); }),
                         CampoMalo(campo, "no es un texto.")});
    }
    casos.push_back({"TxtM1Lista",
                     Documento([](QJsonObject& o) { o.insert("TxtM1", QJsonArray{"900"}); }),
                     CampoMalo("TxtM1", "no es un texto.")});
    return casos;
}

class Malo : public Archivo, public testing::WithParamInterface<CasoMalo> {};

TEST_P(Malo, SeRechazaConSuMensaje) {
    const QString ruta = Ruta("d.pretensado");
    EscribirBytes(ruta, GetParam().bytes);
    const auto leido = AbrirDiseno(ruta);
    ASSERT_FALSE(leido) << "aceptado: " << GetParam().bytes.left(200).toStdString();
    EXPECT_EQ(Texto(leido.error().Mensaje.c_str()), GetParam().mensaje);
    EXPECT_EQ(leido.error().Control, "");
    // The bytes alone give the same refusal.
    const auto deBytes = DisenoDeBytes(GetParam().bytes, "d.pretensado");
    ASSERT_FALSE(deBytes);
    EXPECT_EQ(deBytes.error().Mensaje, leido.error().Mensaje);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Malo, testing::ValuesIn(CasosMalos()),
                         [](const auto& info) { return info.param.nombre; });

// A name that looks like the placeholders of the messages stays as it is.
TEST_F(Archivo, NombreConMarcasDeSustitucion) {
    const QString ruta = Ruta("viga %2 %1.pretensado");
    EscribirBytes(ruta, Documento([](QJsonObject& o) { o.insert("version", 3); }));
    const auto leido = AbrirDiseno(ruta);
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error().Mensaje, "El archivo «viga %2 %1.pretensado» es de una versión más "
                                     "nueva del formato (3); este programa lee las versiones 1 y "
                                     "2.");
}

// --- Bad files -------------------------------------------------------------------------------

void EsperarFallo(const Esperado<TextosDiseno>& leido, const char* mensaje) {
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error().Mensaje, mensaje);
}

TEST_F(Archivo, ArchivoQueNoExiste) {
    EsperarFallo(AbrirDiseno(Ruta("d.pretensado")), "No existe el archivo «d.pretensado».");
}

TEST_F(Archivo, Carpeta) {
    ASSERT_TRUE(QDir(carpeta_.path()).mkdir("viga.pretensado"));
    EsperarFallo(AbrirDiseno(Ruta("viga.pretensado")),
                 "«viga.pretensado» es una carpeta, no un archivo de diseño.");
}

// A pipe would make the program wait for a writer that never comes.
TEST_F(Archivo, TuberiaYSocket) {
    const QString tuberia = Ruta("tuberia.pretensado");
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0644), 0);
    EsperarFallo(AbrirDiseno(tuberia), "«tuberia.pretensado» no es un archivo normal (es un "
                                       "dispositivo, una tubería o un socket): no es un diseño.");

    const QByteArray socketRuta = QFile::encodeName(Ruta("s.pretensado"));
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(socketRuta.size()), sizeof direccion.sun_path);
    std::copy(socketRuta.begin(), socketRuta.end(), direccion.sun_path);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
    EsperarFallo(AbrirDiseno(Ruta("s.pretensado")),
                 "«s.pretensado» no es un archivo normal (es un dispositivo, una tubería o un "
                 "socket): no es un diseño.");
    close(s);
}

// Sparse files: the size is refused before a byte is read, or the zeros would be "binary".
TEST_F(Archivo, ArchivoDeUnGigabyte) {
    const QString ruta = Ruta("grande.pretensado");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(1) << 30));
    f.close();
    EsperarFallo(AbrirDiseno(ruta), "El archivo «grande.pretensado» es demasiado grande para ser "
                                    "un diseño: ocupa 1073741824 bytes y un diseño no pasa de 4 "
                                    "MiB.");
}

TEST_F(Archivo, LimiteDeTamano) {
    // A design padded with blanks to exactly the limit is read; one byte more is not.
    QByteArray bytes(EjemploPorDefecto);
    bytes.append(TamanoMaximoDiseno - bytes.size(), ' ');
    const QString ruta = Ruta("d.pretensado");
    EscribirBytes(ruta, bytes);
    const auto leido = AbrirDiseno(ruta);
    ASSERT_TRUE(leido) << leido.error().Mensaje;
    EXPECT_EQ(*leido, DisenoPorDefecto());

    EscribirBytes(ruta, bytes + ' ');
    EsperarFallo(AbrirDiseno(ruta), "El archivo «d.pretensado» es demasiado grande para ser un "
                                    "diseño: ocupa 4194305 bytes y un diseño no pasa de 4 MiB.");
    EsperarFallo(DisenoDeBytes(bytes + ' ', "d.pretensado"),
                 "El archivo «d.pretensado» es demasiado grande para ser un diseño: ocupa 4194305 "
                 "bytes y un diseño no pasa de 4 MiB.");
}

// A file that opens and then fails to read: this process's memory at address 0, even for root.
TEST(ArchivoIlegible, ErrorAlLeer) {
    ASSERT_TRUE(QFileInfo("/proc/self/mem").isFile());
    EsperarFallo(AbrirDiseno("/proc/self/mem"), "No se puede leer el archivo «mem».");
}

TEST_F(Archivo, SinPermisoDeLectura) {
    const QString ruta = Ruta("d.pretensado");
    EscribirBytes(ruta, EjemploPorDefecto);
    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::WriteOwner));
    // Root reads any file: as root the reading is nobody's, in a folder that others may search.
    ASSERT_TRUE(
        QFile::setPermissions(carpeta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const prueba::SinPrivilegios sinPrivilegios;
    if (!sinPrivilegios.Error().empty())
        GTEST_SKIP() << "root no puede pasar a ser nobody: " << sinPrivilegios.Error();
    ASSERT_TRUE(prueba::PuedeEntrar(carpeta_.path().toStdString()))
        << carpeta_.path().toStdString();
    EsperarFallo(AbrirDiseno(ruta), "No hay permiso para leer el archivo «d.pretensado».");
}

// --- Writes that fail ------------------------------------------------------------------------

TEST_F(Archivo, GuardarEnUnaCarpetaQueEsUnArchivo) {
    const QString falsaCarpeta = Ruta("proyectos");
    EscribirBytes(falsaCarpeta, "no es una carpeta");
    const auto fallo = GuardarDiseno(falsaCarpeta + "/viga.pretensado", DisenoPorDefecto());
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido guardar el diseño «viga.pretensado»: «proyectos» "
                              "no es una carpeta. Ningún archivo ha cambiado.");
    EXPECT_EQ(LeerBytes(falsaCarpeta), "no es una carpeta");
    EXPECT_EQ(Contenido(), QStringList{"proyectos"});
}

TEST_F(Archivo, GuardarConElNombreDeUnaCarpeta) {
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath("viga.pretensado/dentro"));
    const auto fallo = GuardarDiseno(Ruta("viga.pretensado"), DisenoPorDefecto());
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido guardar el diseño «viga.pretensado»: es una "
                              "carpeta. Ningún archivo ha cambiado.");
    EXPECT_TRUE(QFileInfo(Ruta("viga.pretensado/dentro")).isDir());
    EXPECT_EQ(Contenido(), QStringList{"viga.pretensado"});
}

TEST_F(Archivo, GuardarEnUnaCarpetaQueNoExiste) {
    const auto fallo = GuardarDiseno(Ruta("no/viga.pretensado"), DisenoPorDefecto());
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido guardar el diseño «viga.pretensado»: la carpeta "
                              "«no» no existe. Ningún archivo ha cambiado.");
    EXPECT_TRUE(Contenido().isEmpty());
}

TEST_F(Archivo, UnTextoQueNoCabeNoSeGuardaYElArchivoSigue) {
    const QString ruta = Ruta("viga.pretensado");
    ASSERT_EQ(GuardarDiseno(ruta, DisenoPorDefecto()), std::nullopt);
    TextosDiseno largo = DisenoPorDefecto();
    largo.TxtInerc = QString(LargoMaximoTexto + 1, '8');
    const auto fallo = GuardarDiseno(ruta, largo);
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido guardar el diseño «viga.pretensado»: el campo "
                              "«TxtInerc» tiene 32768 caracteres y un campo admite como mucho "
                              "32767. Ningún archivo ha cambiado.");
    TextosDiseno suelto = DisenoPorDefecto();
    suelto.Txtcinf = QString(QChar(0xdc00));
    ASSERT_TRUE(GuardarDiseno(ruta, suelto));
    EXPECT_EQ(LeerBytes(ruta), QByteArray(EjemploPorDefecto));
    TextosDiseno nulo = DisenoPorDefecto();
    nulo.TxtMkfrec = QString(QChar(0)) + "1750";
    const auto falloNulo = GuardarDiseno(ruta, nulo);
    ASSERT_TRUE(falloNulo);
    EXPECT_EQ(falloNulo->Mensaje, "No se ha podido guardar el diseño «viga.pretensado»: el campo "
                                  "«TxtMkfrec» contiene un carácter nulo (U+0000). Ningún archivo "
                                  "ha cambiado.");
    EXPECT_EQ(LeerBytes(ruta), QByteArray(EjemploPorDefecto));
}

TEST_F(Archivo, GuardarEncimaReemplazaElArchivo) {
    const QString ruta = Ruta("viga.pretensado");
    EscribirBytes(ruta, "un diseño anterior, más largo que el nuevo " + QByteArray(4000, 'x'));
    TextosDiseno otro = DisenoPorDefecto();
    otro.TxtM1 = "1200";
    ASSERT_EQ(GuardarDiseno(ruta, otro), std::nullopt);
    EXPECT_EQ(LeerBytes(ruta), DisenoABytes(otro));
    EXPECT_EQ(Contenido(), QStringList{"viga.pretensado"});
}

TEST_F(Archivo, GuardarSinPermisoDeEscrituraEnLaCarpeta) {
    const QString ruta = Ruta("viga.pretensado");
    ASSERT_EQ(GuardarDiseno(ruta, DisenoPorDefecto()), std::nullopt);
    // Read and searched by all, written by none. Root writes in any folder: as root the saving is
    // nobody's.
    ASSERT_TRUE(
        QFile::setPermissions(carpeta_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther));
    TextosDiseno otro = DisenoPorDefecto();
    otro.TxtM1 = "1200";
    const auto restaurar = qScopeGuard([&] {
        QFile::setPermissions(carpeta_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
    });
    std::optional<prueba::SinPrivilegios> sinPrivilegios(std::in_place);
    if (!sinPrivilegios->Error().empty())
        GTEST_SKIP() << "root no puede pasar a ser nobody: " << sinPrivilegios->Error();
    ASSERT_TRUE(prueba::PuedeEntrar(carpeta_.path().toStdString()))
        << carpeta_.path().toStdString();
    const auto fallo = GuardarDiseno(ruta, otro);
    sinPrivilegios.reset();
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->Mensaje, "No se ha podido escribir el diseño «viga.pretensado»: no hay "
                              "permiso; si el archivo ya existía, sigue como estaba.");
    EXPECT_EQ(LeerBytes(ruta), QByteArray(EjemploPorDefecto));
}

// --- The extension ---------------------------------------------------------------------------

TEST(Extension, SeAnadeSoloCuandoFalta) {
    const std::pair<const char*, const char*> casos[] = {
        {"viga", "viga.pretensado"},
        {"/tmp/viga.pretensado", "/tmp/viga.pretensado"},
        {"viga.PRETENSADO", "viga.PRETENSADO"},
        {"viga.json", "viga.json.pretensado"},
        {"viga.", "viga..pretensado"},
        {"puente.pretensado/viga", "puente.pretensado/viga.pretensado"},
    };
    for (const auto& [ruta, esperada] : casos)
        EXPECT_EQ(ConExtensionDiseno(ruta), esperada) << ruta;
}

} // namespace
} // namespace pretensado
