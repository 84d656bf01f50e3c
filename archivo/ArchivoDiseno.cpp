// Design files: the format's checks and messages, and whole-file reading and writing.
#include "ArchivoDiseno.h"

#include "EscribirArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace pretensado {

namespace {

struct CampoTexto {
    const char* nombre;
    QString TextosDiseno::*texto;
};

// The texts in the data form's focus order, which is the order in which faults are reported.
constexpr CampoTexto CamposTexto[] = {
    {"TxtM1", &TextosDiseno::TxtM1},     {"TxtMkfrec", &TextosDiseno::TxtMkfrec},
    {"Cmbfck", &TextosDiseno::Cmbfck},   {"TxtDia", &TextosDiseno::TxtDia},
    {"Txtfckj", &TextosDiseno::Txtfckj}, {"Txtvsup", &TextosDiseno::Txtvsup},
    {"Txtvinf", &TextosDiseno::Txtvinf}, {"Txtcsup", &TextosDiseno::Txtcsup},
    {"Txtcinf", &TextosDiseno::Txtcinf}, {"TxtInerc", &TextosDiseno::TxtInerc},
    {"Txte0", &TextosDiseno::Txte0},
};
constexpr char CampoCemento[] = "ChkCemento";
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
    return std::nullopt;
}

// Control characters other than tab and line ends never occur in a text file.
bool EsBinario(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r');
    });
}

bool EsUtf8(const QByteArray& bytes) {
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = decodificador(bytes);
    return !decodificador.hasError();
}

Fallo DemasiadoGrande(const QString& archivo, qint64 tamano) {
    return Falla(QStringLiteral("El archivo %1 es demasiado grande para ser un diseño: ocupa %2 "
                                "bytes y un diseño no pasa de %3 MiB.")
                     .arg(archivo, QString::number(tamano),
                          QString::number(TamanoMaximoDiseno / (1024 * 1024))));
}

std::optional<Fallo> LeerVersion(const QJsonObject& objeto, const QString& archivo) {
    const QJsonValue version = objeto.value(QLatin1String(ClaveVersion));
    if (version.isUndefined())
        return Falla(
            QStringLiteral("El archivo %1 no indica la versión de su formato.").arg(archivo));
    if (version.isDouble() && version.toDouble() == VersionDiseno)
        return std::nullopt;
    const double v = version.isDouble() ? version.toDouble() : 0;
    if (v > VersionDiseno && v < 1e9 && v == std::floor(v))
        return Falla(QStringLiteral("El archivo %1 es de una versión más nueva del formato (%2); "
                                    "este programa lee la versión %3.")
                         .arg(archivo, QString::number(static_cast<qint64>(v)),
                              QString::number(VersionDiseno)));
    return Falla(QStringLiteral("El archivo %1 tiene una versión desconocida del formato; este "
                                "programa lee la versión %2.")
                     .arg(archivo, QString::number(VersionDiseno)));
}

} // namespace

QByteArray DisenoABytes(const TextosDiseno& textos) {
    QJsonObject objeto;
    objeto.insert(QLatin1String(ClaveFormato), QLatin1String(FormatoDiseno));
    objeto.insert(QLatin1String(ClaveVersion), VersionDiseno);
    for (const CampoTexto& campo : CamposTexto)
        objeto.insert(QLatin1String(campo.nombre), textos.*campo.texto);
    objeto.insert(QLatin1String(CampoCemento), textos.ChkCemento);
    if (textos.FckjAMano)
        objeto.insert(QLatin1String(CampoFckjAMano), *textos.FckjAMano);
    return QJsonDocument(objeto).toJson(QJsonDocument::Indented);
}

Esperado<TextosDiseno> DisenoDeBytes(const QByteArray& bytes, const QString& nombre) {
    const QString archivo = Comillas(nombre);
    const QString noEs = QStringLiteral(": no es un diseño.");
    if (bytes.size() > TamanoMaximoDiseno)
        return DemasiadoGrande(archivo, bytes.size());
    if (bytes.isEmpty())
        return Falla(QStringLiteral("El archivo %1 está vacío").arg(archivo) + noEs);
    if (EsBinario(bytes))
        return Falla(QStringLiteral("El archivo %1 contiene datos binarios").arg(archivo) + noEs);
    // The JSON reader would put replacement characters in place of bad bytes without a word.
    if (!EsUtf8(bytes))
        return Falla(QStringLiteral("El archivo %1 no es texto UTF-8 válido").arg(archivo) + noEs);

    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Falla(QStringLiteral("El archivo %1 no es un documento JSON válido (error de "
                                    "sintaxis en la línea %2)")
                         .arg(archivo, QString::number(bytes.left(error.offset).count('\n') + 1)) +
                     noEs);
    const QJsonObject objeto = documento.object();
    if (!documento.isObject() ||
        objeto.value(QLatin1String(ClaveFormato)) != QLatin1String(FormatoDiseno))
        return Falla(QStringLiteral("El archivo %1 es un documento JSON, pero no un diseño de "
                                    "Optimización de Pretensado.")
                         .arg(archivo));
    if (auto fallo = LeerVersion(objeto, archivo))
        return *fallo;

    TextosDiseno textos;
    const QString enArchivo = QStringLiteral("En el archivo %1, el campo %2 ");
    for (const CampoTexto& campo : CamposTexto) {
        const QString clave = QLatin1String(campo.nombre);
        const QJsonValue valor = objeto.value(clave);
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
    }
    const QString cemento = QLatin1String(CampoCemento);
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

Esperado<TextosDiseno> AbrirDiseno(const QString& ruta) {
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
    return DisenoDeBytes(bytes, nombre);
}

std::optional<Fallo> GuardarDiseno(const QString& ruta, const TextosDiseno& textos) {
    const QString archivo = Comillas(NombreDe(ruta));
    const QString noGuardado =
        QStringLiteral("No se ha podido guardar el diseño %1: ").arg(archivo);
    const QString nadaCambia = QStringLiteral(" Ningún archivo ha cambiado.");
    for (const CampoTexto& campo : CamposTexto)
        if (auto defecto = DefectoTexto(textos.*campo.texto))
            return Falla(noGuardado + QStringLiteral("el campo %1 ").arg(Comillas(campo.nombre)) +
                         *defecto + '.' + nadaCambia);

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

    return EscribirArchivo(ruta, DisenoABytes(textos), QStringLiteral("el diseño"));
}

QString ConExtensionDiseno(const QString& ruta) {
    const QString extension = QLatin1String(ExtensionDiseno);
    return ruta.endsWith(extension, Qt::CaseInsensitive) ? ruta : ruta + extension;
}

} // namespace pretensado
