// Design files: the format's checks and messages, and whole-file reading and writing.
#include "ArchivoDiseno.h"

#include "EscribirArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

namespace pretensado {

namespace {

// The design's texts, each under its control's object name, in the data form's focus order,
// which is the order in which faults are reported; the box after them.
struct CampoTexto {
    QString nombre;
    QString TextosDiseno::*texto;
    Entrada entrada;
};

std::vector<CampoTexto> HacerCamposTexto() {
    std::vector<CampoTexto> campos;
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (TextoFormulario<QString>[i])
            campos.push_back(
                {QString::fromUtf8(TablaEntradas[i].Control.data(),
                                   static_cast<qsizetype>(TablaEntradas[i].Control.size())),
                 TextoFormulario<QString>[i], EntradaNumero(i)});
    return campos;
}
const std::vector<CampoTexto> CamposTexto = HacerCamposTexto();
const QString CampoCemento = QString::fromUtf8(Definir(Entrada::ChkCemento).Control.data());
// Optional: whether Txtfckj was typed by hand; a file without it is read as before.
constexpr char CampoFckjAMano[] = "FckjAMano";
constexpr char ClaveFormato[] = "formato";
constexpr char ClaveVersion[] = "version";

Fallo Falla(const QString& mensaje) {
    return Fallo{mensaje.toStdString(), {}};
}

QString Comillas(const QString& nombre) {
    return QStringLiteral("«%1»").arg(nombre);
}

QString NombreDe(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    return nombre.isEmpty() ? ruta : nombre;
}

// What makes a text unfit for the form's fields, for the message after "el campo «X» ".
std::optional<QString> DefectoTexto(const QString& texto) {
    if (texto.size() > LargoMaximoTexto)
        return QStringLiteral("tiene %1 caracteres y un campo admite como mucho %2")
            .arg(texto.size())
            .arg(LargoMaximoTexto);
    // A lone surrogate would not survive UTF-8 and back.
    if (!texto.isValidUtf16())
        return QStringLiteral("contiene un carácter que no es Unicode válido");
    // A file never holds a raw NUL, so a text never holds an escaped one either.
    if (texto.contains(QChar(0)))
        return QStringLiteral("contiene un carácter nulo (U+0000)");
    return std::nullopt;
}

// The byte order mark U+FEFF in UTF-8, and the same character as a JSON escape.
constexpr char MarcaDeOrden[] = "\xef\xbb\xbf";
constexpr char MarcaDeOrdenEscapada[] = "\\ufeff";

// Qt's JSON reader drops a raw U+FEFF that starts a string; escaped, it is kept. In valid UTF-8
// these three bytes are always that character, so every one of them becomes the escape, except a
// byte order mark at the very start of the file, which the reader skips as such. Outside a string
// an escape is a syntax error, as the raw character was.
QByteArray ConMarcasEscapadas(const QByteArray& bytes, qsizetype desde) {
    if (bytes.indexOf(MarcaDeOrden, desde) < 0)
        return bytes;
    return bytes.left(desde) + bytes.mid(desde).replace(MarcaDeOrden, MarcaDeOrdenEscapada);
}

// Control characters other than tab and line ends never occur in a text file.
bool EsBinario(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r');
    });
}

// UTF-16 and UTF-32 text, told by its byte order mark or, as JSON allows, by the zero bytes of its
// first two characters, which are ASCII; it must also decode, with no control characters.
const char* CodificacionAncha(const QByteArray& bytes) {
    using namespace std::string_view_literals;
    struct Ancha {
        const char* nombre;
        QStringConverter::Encoding codificacion;
        std::string_view marca;
        std::string_view ceros; // '0' where the first bytes are zero, '1' where they are not
    };
    static constexpr Ancha Anchas[] = {
        {"UTF-32", QStringConverter::Utf32BE, "\0\0\xfe\xff"sv, "0001"sv},
        {"UTF-32", QStringConverter::Utf32LE, "\xff\xfe\0\0"sv, "1000"sv},
        {"UTF-16", QStringConverter::Utf16BE, "\xfe\xff"sv, "0101"sv},
        {"UTF-16", QStringConverter::Utf16LE, "\xff\xfe"sv, "1010"sv},
    };
    const auto conCeros = [&bytes](std::string_view ceros) {
        if (bytes.size() < qsizetype(ceros.size()))
            return false;
        for (std::size_t i = 0; i < ceros.size(); ++i)
            if ((bytes[qsizetype(i)] == 0) != (ceros[i] == '0'))
                return false;
        return true;
    };
    for (const Ancha& ancha : Anchas) {
        if (!bytes.startsWith(QByteArrayView(ancha.marca.data(), qsizetype(ancha.marca.size()))) &&
            !conCeros(ancha.ceros))
            continue;
        QStringDecoder decodificador(ancha.codificacion, QStringDecoder::Flag::Stateless);
        const QString texto = decodificador(bytes);
        const bool controles = std::any_of(texto.begin(), texto.end(), [](QChar c) {
            return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        });
        if (!decodificador.hasError() && !controles)
            return ancha.nombre;
    }
    return nullptr;
}

bool EsUtf8(const QByteArray& bytes) {
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = decodificador(bytes);
    return !decodificador.hasError();
}

struct CausaJson {
    QJsonParseError::ParseError error;
    const char* causa;
};

// What each fault of the JSON reader is, for "(… en la línea N)"; faults of structure are syntax.
constexpr CausaJson CausasJson[] = {
    {QJsonParseError::UnterminatedObject, "error de sintaxis"},
    {QJsonParseError::MissingNameSeparator, "error de sintaxis"},
    {QJsonParseError::UnterminatedArray, "error de sintaxis"},
    {QJsonParseError::MissingValueSeparator, "error de sintaxis"},
    {QJsonParseError::IllegalValue, "error de sintaxis"},
    {QJsonParseError::TerminationByNumber, "error de sintaxis"},
    {QJsonParseError::UnterminatedString, "error de sintaxis"},
    {QJsonParseError::MissingObject, "error de sintaxis"},
    {QJsonParseError::GarbageAtEnd, "error de sintaxis"},
    {QJsonParseError::IllegalNumber, "número mal escrito"},
    {QJsonParseError::IllegalEscapeSequence, "secuencia de escape «\\u» mal escrita"},
    {QJsonParseError::IllegalUTF8String, "texto UTF-8 no válido"},
    {QJsonParseError::DeepNesting, "demasiados niveles de llaves o corchetes anidados"},
    {QJsonParseError::DocumentTooLarge, "documento demasiado grande para el lector de JSON"},
};
constexpr char NumeroFueraDeRango[] = "número demasiado grande o demasiado cercano a cero";

// Whether the number just before fin, which the reader refused, is well written but beyond what
// a double holds (1e999, 1e-999).
bool FueraDeRango(const QByteArray& json, qsizetype fin) {
    constexpr std::string_view cifras = "0123456789+-.eE";
    fin = std::clamp<qsizetype>(fin, 0, json.size());
    qsizetype inicio = fin;
    while (inicio > 0 && cifras.find(json[inicio - 1]) != std::string_view::npos)
        --inicio;
    double valor = 0;
    const char* datos = json.constData();
    return std::from_chars(datos + inicio, datos + fin, valor).ec == std::errc::result_out_of_range;
}

qsizetype Linea(const QByteArray& bytes, qsizetype posicion) {
    return bytes.left(posicion).count('\n') + 1;
}

Fallo FalloJson(const QJsonParseError& error, const QByteArray& json, const QString& archivo) {
    const auto caso = std::find_if(std::begin(CausasJson), std::end(CausasJson),
                                   [&error](const CausaJson& c) { return c.error == error.error; });
    const char* causa = caso == std::end(CausasJson) ? CausasJson[0].causa : caso->causa;
    if (error.error == QJsonParseError::IllegalNumber && FueraDeRango(json, error.offset))
        causa = NumeroFueraDeRango;
    return Falla(
        QStringLiteral("El archivo %1 no es un documento JSON válido (%2 en la línea %3)"
                       ": no es un diseño.")
            .arg(archivo, QString::fromUtf8(causa), QString::number(Linea(json, error.offset))));
}

// A key of an object as written, quotes included, where it starts and where its value starts.
struct ClaveEscrita {
    QByteArrayView texto;
    qsizetype posicion;
    qsizetype valor;
};

// The keys of the object that starts at desde (the top-level one when negative) in the order
// written, from a document that the JSON reader has accepted: strings are skipped escape by
// escape, nested values by their depth.
std::vector<ClaveEscrita> ClavesEscritas(const QByteArray& json, qsizetype desde = -1) {
    std::vector<ClaveEscrita> claves;
    const qsizetype n = json.size();
    qsizetype i = desde >= 0 ? desde : json.startsWith(MarcaDeOrden) ? 3 : 0;
    const auto blancos = [&] {
        while (i < n && (json[i] == ' ' || json[i] == '\t' || json[i] == '\n' || json[i] == '\r'))
            ++i;
    };
    // From the opening quote to past the closing one.
    const auto cadena = [&] {
        for (++i; i < n && json[i] != '"'; ++i)
            if (json[i] == '\\')
                ++i;
        i = std::min(i + 1, n);
    };
    blancos();
    ++i; // the opening brace
    while (true) {
        blancos();
        if (i >= n || json[i] != '"')
            break;
        const qsizetype inicio = i;
        cadena();
        const QByteArrayView texto = QByteArrayView(json).sliced(inicio, i - inicio);
        blancos();
        ++i; // the colon
        blancos();
        claves.push_back({texto, inicio, i});
        for (qsizetype profundidad = 0; i < n;) {
            const char c = json[i];
            if (profundidad == 0 && (c == ',' || c == '}'))
                break;
            if (c == '"') {
                cadena();
                continue;
            }
            if (c == '{' || c == '[')
                ++profundidad;
            else if (c == '}' || c == ']')
                --profundidad;
            ++i;
        }
        if (i >= n || json[i] != ',')
            break;
        ++i;
    }
    return claves;
}

// A key as the user may read it in a message: a long one is cut.
QString ClaveVisible(const QString& clave) {
    constexpr qsizetype largo = 40;
    return clave.size() <= largo ? clave : clave.left(largo) + QStringLiteral("…");
}

// A key as the reader takes it: one with escapes is decoded by the reader itself, so that keys
// are equal exactly when it takes them so; one without is its UTF-8 (no raw U+FEFF is left to
// drop).
QString ClaveLeida(QByteArrayView texto) {
    return texto.contains('\\')
               ? QJsonDocument::fromJson('[' + texto.toByteArray() + ']').array().at(0).toString()
               : QString::fromUtf8(texto.sliced(1, std::max<qsizetype>(texto.size() - 2, 0)));
}

// The JSON reader keeps the last of two equal keys without a word; a repeated key, even one that
// the format does not know, leaves the file with two meanings, and is refused; in the section's
// object too, where the key is named after it ("Seccion.b").
std::optional<Fallo> ClaveRepetida(const QByteArray& json, const QString& archivo,
                                   qsizetype desde = -1, const QString& prefijo = {}) {
    QHash<QString, qsizetype> vistas;
    for (const ClaveEscrita& escrita : ClavesEscritas(json, desde)) {
        const QString clave = prefijo + ClaveLeida(escrita.texto);
        if (desde < 0 && clave == QLatin1String(ClaveSeccion) && escrita.valor < json.size() &&
            json[escrita.valor] == '{')
            if (auto fallo = ClaveRepetida(json, archivo, escrita.valor, clave + '.'))
                return fallo;
        const auto vista = vistas.constFind(clave);
        if (vista == vistas.constEnd()) {
            vistas.insert(clave, escrita.posicion);
            continue;
        }
        const qsizetype primera = Linea(json, *vista);
        const qsizetype segunda = Linea(json, escrita.posicion);
        const QString donde =
            primera == segunda ? QStringLiteral("dos veces en la línea %1").arg(primera)
                               : QStringLiteral("en las líneas %1 y %2").arg(primera).arg(segunda);
        return Falla(QStringLiteral("En el archivo %1, la clave %2 aparece más de una vez (%3): "
                                    "no se sabe cuál de sus valores vale.")
                         .arg(archivo, Comillas(ClaveVisible(clave)), donde));
    }
    return std::nullopt;
}

Fallo DemasiadoGrande(const QString& archivo, qint64 tamano) {
    return Falla(QStringLiteral("El archivo %1 es demasiado grande para ser un diseño: ocupa %2 "
                                "bytes y un diseño no pasa de %3 MiB.")
                     .arg(archivo, QString::number(tamano),
                          QString::number(TamanoMaximoDiseno / (1024 * 1024))));
}

// Which versions this program reads, for the messages.
QString VersionesLeidas() {
    return QStringLiteral("este programa lee las versiones %1 y %2.")
        .arg(QString::number(VersionPrimera), QString::number(VersionDiseno));
}

Esperado<int> LeerVersion(const QJsonObject& objeto, const QString& archivo) {
    const QJsonValue version = objeto.value(QLatin1String(ClaveVersion));
    if (version.isUndefined())
        return Falla(
            QStringLiteral("El archivo %1 no indica la versión de su formato.").arg(archivo));
    const double v = version.isDouble() ? version.toDouble() : 0;
    if (v == VersionPrimera || v == VersionDiseno)
        return static_cast<int>(v);
    if (v > VersionDiseno && v < 1e9 && v == std::floor(v))
        return Falla(QStringLiteral("El archivo %1 es de una versión más nueva del formato (%2); ")
                         .arg(archivo, QString::number(static_cast<qint64>(v))) +
                     VersionesLeidas());
    return Falla(
        QStringLiteral("El archivo %1 tiene una versión desconocida del formato; ").arg(archivo) +
        VersionesLeidas());
}

// A choice of the second version is kept only when it differs from its starting text.
bool SeGuarda(const CampoTexto& campo, const TextosDiseno& textos) {
    const DefinicionEntrada& d = Definir(campo.entrada);
    return !d.DeVersion2 || textos.*campo.texto != QString::fromUtf8(d.Defecto.data());
}

// Whether a list's text is one of its entries.
bool EsDeLaLista(Entrada e, const QString& texto) {
    const std::string t = texto.toStdString();
    if (e == Entrada::CmbTesado)
        return TesadoDeTexto(t).has_value();
    if (e == Entrada::CmbLeyFckj)
        return LeyDeTexto(t).has_value();
    return true;
}

QString Utf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The section's object: the kind's key and what builds it, each part under its name.
QJsonObject ObjetoSeccion(const DescripcionSeccion& s) {
    QJsonObject objeto;
    const DefinicionTipo& d = Definir(s.Tipo);
    objeto.insert(Utf8(ParteTipo), Utf8(d.Clave));
    if (s.Tipo == TipoSeccion::Poligono)
        objeto.insert(Utf8(ParteVertices), QString::fromStdString(TextoPoligono(s.Vertices)));
    else if (s.Tipo == TipoSeccion::Catalogo)
        objeto.insert(Utf8(ParteViga), QString::fromStdString(s.Viga));
    for (std::size_t i = 0; i < std::min(s.Medidas.size(), d.Dimensiones.size()); ++i)
        objeto.insert(Utf8(d.Dimensiones[i].Clave), s.Medidas[i]);
    if (s.Recubrimiento)
        objeto.insert(Utf8(ParteRecubrimiento), *s.Recubrimiento);
    return objeto;
}

// The section of a design file, which must also work out; each fault names its key after the
// section's ("Seccion.b"). Keys that no part of its kind uses are ignored, as in the file.
Esperado<DescripcionSeccion> LeerSeccion(const QJsonValue& valor, const QString& archivo) {
    const QString seccion = QLatin1String(ClaveSeccion);
    const auto clave = [&](std::string_view parte) {
        return Comillas(parte.empty() ? seccion : seccion + '.' + Utf8(parte));
    };
    const auto enArchivo = [&](std::string_view parte, const QString& defecto) {
        return Falla(QStringLiteral("En el archivo %1, el campo %2 ").arg(archivo, clave(parte)) +
                     defecto);
    };
    const auto falta = [&](std::string_view parte) {
        return Falla(QStringLiteral("En el archivo %1, a la sección %2 le falta el campo %3.")
                         .arg(archivo, Comillas(seccion), clave(parte)));
    };
    const auto noVale = [&](const Fallo& fallo) {
        return enArchivo(fallo.Control,
                         QStringLiteral("no vale: ") + QString::fromStdString(fallo.Mensaje));
    };
    if (!valor.isObject())
        return Falla(QStringLiteral("En el archivo %1, el campo %2 no es un objeto JSON con la "
                                    "descripción de una sección.")
                         .arg(archivo, Comillas(seccion)));
    const QJsonObject objeto = valor.toObject();
    const auto texto = [&](std::string_view parte) -> Esperado<std::string> {
        const QJsonValue v = objeto.value(Utf8(parte));
        if (v.isUndefined())
            return falta(parte);
        if (!v.isString())
            return enArchivo(parte, QStringLiteral("no es un texto."));
        if (auto defecto = DefectoTexto(v.toString()))
            return enArchivo(parte, *defecto + '.');
        return v.toString().toStdString();
    };
    const auto numero = [&](std::string_view parte) -> Esperado<double> {
        const QJsonValue v = objeto.value(Utf8(parte));
        if (v.isUndefined())
            return falta(parte);
        if (!v.isDouble())
            return enArchivo(parte, QStringLiteral("no es un número."));
        return v.toDouble();
    };

    DescripcionSeccion s;
    const Esperado<std::string> tipo = texto(ParteTipo);
    if (!tipo)
        return tipo.error();
    const Esperado<TipoSeccion> leido = LeerTipoSeccion(*tipo);
    if (!leido)
        return noVale({leido.error().Mensaje, std::string(ParteTipo)});
    s.Tipo = *leido;
    for (const Dimension& d : Definir(s.Tipo).Dimensiones) {
        const Esperado<double> medida = numero(d.Clave);
        if (!medida)
            return medida.error();
        s.Medidas.push_back(*medida);
    }
    if (s.Tipo == TipoSeccion::Poligono) {
        const Esperado<std::string> vertices = texto(ParteVertices);
        if (!vertices)
            return vertices.error();
        Esperado<Contorno> anillos = LeerPoligono(*vertices);
        if (!anillos)
            return noVale({anillos.error().Mensaje, std::string(ParteVertices)});
        s.Vertices = std::move(*anillos);
    }
    if (s.Tipo == TipoSeccion::Catalogo) {
        const Esperado<std::string> viga = texto(ParteViga);
        if (!viga)
            return viga.error();
        s.Viga = *viga;
    }
    if (objeto.contains(Utf8(ParteRecubrimiento))) {
        const Esperado<double> r = numero(ParteRecubrimiento);
        if (!r)
            return r.error();
        s.Recubrimiento = *r;
    }
    if (const Esperado<SeccionCalculada> calculada = CalcularDescripcion(s); !calculada)
        return noVale(calculada.error());
    return s;
}

} // namespace

bool SeccionEsOrigen(const DescripcionSeccion& seccion, const TextosDiseno& textos) {
    const std::vector<TextoGeometria> suyos = TextosDeDescripcion(seccion);
    return !suyos.empty() && std::all_of(suyos.begin(), suyos.end(), [&](const TextoGeometria& t) {
        const auto campo = TextoFormulario<QString>[static_cast<std::size_t>(t.Campo)];
        return campo && textos.*campo == QString::fromStdString(t.Texto);
    });
}

QByteArray DisenoABytes(const TextosDiseno& textos, const ProyectoDiseno& proyecto,
                        const std::optional<DescripcionSeccion>& seccion) {
    QJsonObject objeto;
    objeto.insert(QLatin1String(ClaveFormato), QLatin1String(FormatoDiseno));
    bool segunda = false;
    for (const CampoTexto& campo : CamposTexto)
        if (SeGuarda(campo, textos)) {
            objeto.insert(campo.nombre, textos.*campo.texto);
            segunda = segunda || Definir(campo.entrada).DeVersion2;
        }
    objeto.insert(QLatin1String(ClaveVersion), segunda ? VersionDiseno : VersionPrimera);
    objeto.insert(CampoCemento, textos.ChkCemento);
    if (textos.FckjAMano)
        objeto.insert(QLatin1String(CampoFckjAMano), *textos.FckjAMano);
    for (const CampoProyecto& campo : CamposProyecto)
        if (!(proyecto.*campo.texto).isEmpty())
            objeto.insert(QLatin1String(campo.nombre), proyecto.*campo.texto);
    if (seccion)
        objeto.insert(QLatin1String(ClaveSeccion), ObjetoSeccion(*seccion));
    // Every U+FEFF as its escape, which the reader keeps; no other character needs one.
    return ConMarcasEscapadas(QJsonDocument(objeto).toJson(QJsonDocument::Indented), 0);
}

std::optional<QString> DefectoDeTextos(const TextosDiseno& textos) {
    for (const CampoTexto& campo : CamposTexto)
        if (auto defecto = DefectoTexto(textos.*campo.texto))
            return QStringLiteral("el campo %1 ").arg(Comillas(campo.nombre)) + *defecto;
    return std::nullopt;
}

Esperado<TextosDiseno> DisenoDeBytes(const QByteArray& bytes, const QString& nombre) {
    const QString archivo = Comillas(nombre);
    const QString noEs = QStringLiteral(": no es un diseño.");
    if (bytes.size() > TamanoMaximoDiseno)
        return DemasiadoGrande(archivo, bytes.size());
    if (bytes.isEmpty())
        return Falla(QStringLiteral("El archivo %1 está vacío").arg(archivo) + noEs);
    if (const char* ancha = CodificacionAncha(bytes))
        return Falla(QStringLiteral("El archivo %1 está en %2 y un diseño se lee en UTF-8: "
                                    "guárdelo como UTF-8 con un editor de textos.")
                         .arg(archivo, QLatin1String(ancha)));
    if (EsBinario(bytes))
        return Falla(QStringLiteral("El archivo %1 contiene datos binarios").arg(archivo) + noEs);
    // The JSON reader would put replacement characters in place of bad bytes without a word.
    if (!EsUtf8(bytes))
        return Falla(QStringLiteral("El archivo %1 no es texto UTF-8 válido").arg(archivo) + noEs);

    const qsizetype marcaInicial = bytes.startsWith(MarcaDeOrden) ? 3 : 0;
    const QByteArray json = ConMarcasEscapadas(bytes, marcaInicial);
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return FalloJson(error, json, archivo);
    if (documento.isObject())
        if (auto fallo = ClaveRepetida(json, archivo))
            return *fallo;
    const QJsonObject objeto = documento.object();
    if (!documento.isObject() ||
        objeto.value(QLatin1String(ClaveFormato)) != QLatin1String(FormatoDiseno))
        return Falla(QStringLiteral("El archivo %1 es un documento JSON, pero no un diseño de "
                                    "Optimización de Pretensado.")
                         .arg(archivo));
    const Esperado<int> version = LeerVersion(objeto, archivo);
    if (!version)
        return version.error();

    TextosDiseno textos;
    const QString enArchivo = QStringLiteral("En el archivo %1, el campo %2 ");
    for (const CampoTexto& campo : CamposTexto) {
        const QString& clave = campo.nombre;
        const QJsonValue valor = objeto.value(clave);
        // The second version's choices: absent, or in a first-version file, their starting texts.
        if (Definir(campo.entrada).DeVersion2 &&
            (valor.isUndefined() || *version == VersionPrimera))
            continue;
        if (valor.isUndefined())
            return Falla(
                QStringLiteral("Al archivo %1 le falta el campo %2").arg(archivo, Comillas(clave)) +
                noEs);
        if (!valor.isString())
            return Falla(enArchivo.arg(archivo, Comillas(clave)) +
                         QStringLiteral("no es un texto."));
        textos.*campo.texto = valor.toString();
        if (auto defecto = DefectoTexto(textos.*campo.texto))
            return Falla(enArchivo.arg(archivo, Comillas(clave)) + *defecto + '.');
        if (!EsDeLaLista(campo.entrada, textos.*campo.texto))
            return Falla(enArchivo.arg(archivo, Comillas(clave)) +
                         QStringLiteral("no es ninguna de las opciones de su lista."));
    }
    const QString& cemento = CampoCemento;
    const QJsonValue caja = objeto.value(cemento);
    if (caja.isUndefined())
        return Falla(
            QStringLiteral("Al archivo %1 le falta el campo %2").arg(archivo, Comillas(cemento)) +
            noEs);
    if (!caja.isBool())
        return Falla(enArchivo.arg(archivo, Comillas(cemento)) +
                     QStringLiteral("no es true ni false."));
    textos.ChkCemento = caja.toBool();
    if (const QJsonValue aMano = objeto.value(QLatin1String(CampoFckjAMano));
        !aMano.isUndefined()) {
        if (!aMano.isBool())
            return Falla(enArchivo.arg(archivo, Comillas(QLatin1String(CampoFckjAMano))) +
                         QStringLiteral("no es true ni false."));
        textos.FckjAMano = aMano.toBool();
    }
    return textos;
}

Esperado<DisenoLeido> DisenoYProyectoDeBytes(const QByteArray& bytes, const QString& nombre) {
    const Esperado<TextosDiseno> textos = DisenoDeBytes(bytes, nombre);
    if (!textos)
        return textos.error();
    // The document that has just been accepted, read again for its optional keys.
    const QByteArray json = ConMarcasEscapadas(bytes, bytes.startsWith(MarcaDeOrden) ? 3 : 0);
    const QJsonObject objeto = QJsonDocument::fromJson(json).object();
    DisenoLeido leido{*textos, {}, std::nullopt};
    const QString enArchivo = QStringLiteral("En el archivo %1, el campo %2 ");
    for (const CampoProyecto& campo : CamposProyecto) {
        const QString clave = QLatin1String(campo.nombre);
        const QJsonValue valor = objeto.value(clave);
        if (valor.isUndefined())
            continue;
        if (!valor.isString())
            return Falla(enArchivo.arg(Comillas(nombre), Comillas(clave)) +
                         QStringLiteral("no es un texto."));
        leido.Proyecto.*campo.texto = valor.toString();
        if (auto defecto = DefectoTexto(valor.toString()))
            return Falla(enArchivo.arg(Comillas(nombre), Comillas(clave)) + *defecto + '.');
    }
    if (const QJsonValue seccion = objeto.value(QLatin1String(ClaveSeccion));
        !seccion.isUndefined()) {
        Esperado<DescripcionSeccion> s = LeerSeccion(seccion, Comillas(nombre));
        if (!s)
            return s.error();
        leido.Seccion = std::move(*s);
    }
    return leido;
}

namespace {

// The bytes of the design file at ruta, or why they cannot be read.
Esperado<QByteArray> BytesDeDiseno(const QString& ruta) {
    const QFileInfo info(ruta);
    const QString nombre = NombreDe(ruta);
    const QString archivo = Comillas(nombre);
    if (!info.exists())
        return Falla(QStringLiteral("No existe el archivo %1.").arg(archivo));
    if (info.isDir())
        return Falla(QStringLiteral("%1 es una carpeta, no un archivo de diseño.").arg(archivo));
    // A pipe would wait for a writer, and a device may never end.
    if (!info.isFile())
        return Falla(QStringLiteral("%1 no es un archivo normal (es un dispositivo, una tubería o "
                                    "un socket): no es un diseño.")
                         .arg(archivo));
    if (info.size() > TamanoMaximoDiseno)
        return DemasiadoGrande(archivo, info.size());

    QFile entrada(ruta);
    if (!entrada.open(QIODevice::ReadOnly)) {
        if (!info.isReadable())
            return Falla(QStringLiteral("No hay permiso para leer el archivo %1.").arg(archivo));
        return Falla(QStringLiteral("No se puede abrir el archivo %1.").arg(archivo));
    }
    // One byte past the limit tells a file that grew since its size was read.
    const QByteArray bytes = entrada.read(TamanoMaximoDiseno + 1);
    if (entrada.error() != QFileDevice::NoError)
        return Falla(QStringLiteral("No se puede leer el archivo %1.").arg(archivo));
    return bytes;
}

} // namespace

Esperado<TextosDiseno> AbrirDiseno(const QString& ruta) {
    const Esperado<QByteArray> bytes = BytesDeDiseno(ruta);
    if (!bytes)
        return bytes.error();
    return DisenoDeBytes(*bytes, NombreDe(ruta));
}

Esperado<DisenoLeido> AbrirDisenoYProyecto(const QString& ruta) {
    const Esperado<QByteArray> bytes = BytesDeDiseno(ruta);
    if (!bytes)
        return bytes.error();
    return DisenoYProyectoDeBytes(*bytes, NombreDe(ruta));
}

std::optional<Fallo> GuardarDiseno(const QString& ruta, const TextosDiseno& textos,
                                   const ProyectoDiseno& proyecto,
                                   const std::optional<DescripcionSeccion>& seccion) {
    const QString archivo = Comillas(NombreDe(ruta));
    const QString noGuardado =
        QStringLiteral("No se ha podido guardar el diseño %1: ").arg(archivo);
    const QString nadaCambia = QStringLiteral(" Ningún archivo ha cambiado.");
    if (auto defecto = DefectoDeTextos(textos))
        return Falla(noGuardado + *defecto + '.' + nadaCambia);
    for (const CampoProyecto& campo : CamposProyecto)
        if (auto defecto = DefectoTexto(proyecto.*campo.texto))
            return Falla(noGuardado + QStringLiteral("el campo %1 ").arg(Comillas(campo.nombre)) +
                         *defecto + '.' + nadaCambia);
    // A section that would not open again is not written.
    if (seccion)
        if (const Esperado<SeccionCalculada> s = CalcularDescripcion(*seccion); !s)
            return Falla(noGuardado + QStringLiteral("la sección no vale: ") +
                         QString::fromStdString(s.error().Mensaje) + nadaCambia);

    const QFileInfo info(ruta);
    if (info.isDir())
        return Falla(noGuardado + QStringLiteral("es una carpeta.") + nadaCambia);
    const QFileInfo carpeta(info.absolutePath());
    if (!carpeta.exists())
        return Falla(noGuardado +
                     QStringLiteral("la carpeta %1 no existe.").arg(Comillas(carpeta.fileName())) +
                     nadaCambia);
    if (!carpeta.isDir())
        return Falla(noGuardado +
                     QStringLiteral("%1 no es una carpeta.").arg(Comillas(carpeta.fileName())) +
                     nadaCambia);

    return EscribirArchivo(ruta, DisenoABytes(textos, proyecto, seccion),
                           QStringLiteral("el diseño"));
}

QString ConExtensionDiseno(const QString& ruta) {
    const QString extension = QLatin1String(ExtensionDiseno);
    return ruta.endsWith(extension, Qt::CaseInsensitive) ? ruta : ruta + extension;
}

} // namespace pretensado
