// Every writer (design, report PDF, diagram PNG and SVG) on a small tmpfs that is full or
// nearly full: the failure comes back with the file's name and the cause, the old file stays
// byte for byte and no temporary file is left.
#include "InformePrueba.h"
#include "archivo/ArchivoDiseno.h"
#include "informe/ImagenDiagrama.h"
#include "informe/Informe.h"
#include "tests/soporte/DiscoPequeno.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

enum class Escritor { Diseno, DisenoLargo, Pdf, Png, Svg };
Q_DECLARE_METATYPE(Escritor)

namespace pretensado {
namespace {

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
}

bool Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

std::optional<Fallo> Guardar(Escritor escritor, const QString& ruta) {
    static const DatosInforme informe = prueba::InformePorDefecto();
    TextosDiseno largo = prueba::DisenoPorDefecto();
    // A text the form accepts, long enough for the file to need several pages.
    largo.TxtInerc = QString(20000, '8');
    switch (escritor) {
    case Escritor::Diseno:
        return GuardarDiseno(ruta, prueba::DisenoPorDefecto());
    case Escritor::DisenoLargo:
        return GuardarDiseno(ruta, largo);
    case Escritor::Pdf:
        return ExportarInformePdf(ruta, informe);
    case Escritor::Png:
        return GuardarDiagrama(ruta, informe.Diagrama, 2);
    case Escritor::Svg:
        return GuardarDiagrama(ruta, informe.Diagrama, 2);
    }
    return Fallo{"escritor desconocido", {}};
}

} // namespace

class PruebaDiscoLleno : public QObject {
    Q_OBJECT

private slots:
    void escrituraEnDiscoLleno_data() {
        QTest::addColumn<Escritor>("escritor");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("libres"); // bytes left free after the filler
        QTest::addColumn<bool>("cabe");
        // One page free: the files below are larger, so the write fails part-way. The SVG fits
        // in one page, so it has no such row.
        const int lleno = 0, casi = int(prueba::DiscoPequeno::Pagina);
        QTest::newRow("diseño, lleno") << Escritor::Diseno << "viga.pretensado" << lleno << false;
        QTest::newRow("diseño, casi lleno")
            << Escritor::DisenoLargo << "viga.pretensado" << casi << false;
        QTest::newRow("informe PDF, lleno") << Escritor::Pdf << "informe.pdf" << lleno << false;
        QTest::newRow("informe PDF, casi lleno") << Escritor::Pdf << "informe.pdf" << casi << false;
        QTest::newRow("diagrama PNG, lleno") << Escritor::Png << "diagrama.png" << lleno << false;
        QTest::newRow("diagrama PNG, casi lleno")
            << Escritor::Png << "diagrama.png" << casi << false;
        QTest::newRow("diagrama SVG, lleno") << Escritor::Svg << "diagrama.svg" << lleno << false;
        // The same disk with room for the new file: the old one is replaced.
        QTest::newRow("diseño, con sitio") << Escritor::Diseno << "viga.pretensado" << casi << true;
    }

    void escrituraEnDiscoLleno() {
        QFETCH(Escritor, escritor);
        QFETCH(QString, nombre);
        QFETCH(int, libres);
        QFETCH(bool, cabe);
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        // The same file on the ordinary disk: its size tells that "casi lleno" fails part-way.
        QVERIFY(!Guardar(escritor, carpeta.filePath(nombre)));
        const QByteArray nuevo = Leer(carpeta.filePath(nombre));
        if (!cabe && libres > 0)
            QVERIFY2(nuevo.size() > libres, qPrintable(QString::number(nuevo.size())));

        QVERIFY(QDir(carpeta.path()).mkdir("disco"));
        const QString disco = carpeta.filePath("disco");
        const prueba::DiscoPequeno tmpfs(QFile::encodeName(disco).toStdString());
        if (!tmpfs.Montado())
            QSKIP(tmpfs.Motivo().c_str());
        const QString ruta = disco + '/' + nombre;
        const QByteArray antes = "el archivo anterior, que ha de quedar como estaba\n";
        QVERIFY(Escribir(ruta, antes));
        const std::string fallo = tmpfs.Llenar(libres);
        QVERIFY2(fallo.empty(), fallo.c_str());

        const auto resultado = Guardar(escritor, ruta);
        // Hidden names too: the temporary file's name starts with a dot.
        QStringList contenido = QDir(disco).entryList(QDir::NoDotAndDotDot | QDir::AllEntries |
                                                      QDir::Hidden | QDir::System);
        QStringList esperado{"relleno", nombre};
        contenido.sort();
        esperado.sort();
        QCOMPARE(contenido, esperado);
        if (cabe) {
            QVERIFY2(!resultado, resultado ? resultado->Mensaje.c_str() : "");
            QCOMPARE(Leer(ruta), nuevo);
            return;
        }
        QCOMPARE(Leer(ruta), antes);
        QVERIFY(resultado);
        const QString mensaje = QString::fromStdString(resultado->Mensaje);
        QVERIFY2(mensaje.contains("«" + nombre + "»"), qPrintable(mensaje));
        QVERIFY2(mensaje.contains("no queda espacio en el disco"), qPrintable(mensaje));
        QVERIFY2(mensaje.endsWith("si el archivo ya existía, sigue como estaba."),
                 qPrintable(mensaje));
    }
};

} // namespace pretensado

QTEST_MAIN(pretensado::PruebaDiscoLleno)
#include "PruebaDiscoLleno.moc"
