// Design files through the forms: save and open by their shortcuts, byte for byte; bad files and
// failed writes that change nothing; the title's mark; the save question on every way out; the
// design named on the command line; the real file dialogs and the real question.
#include "Ayudas.h"

#include "Modales.h"
#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/DiscoPequeno.h"
#include "tests/soporte/SinPrivilegios.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"
#include "ui/DocumentoDiseno.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace pretensado;

namespace pretensado {
// A design in a failed comparison: its texts in the file's form.
char* toString(const TextosDiseno& t) {
    return qstrdup(DisenoABytes(t).constData());
}
} // namespace pretensado

enum class Salida { Salir, CerrarDatos, CerrarVentana, Abrir };
Q_DECLARE_METATYPE(TextosDiseno)
Q_DECLARE_METATYPE(Salida)
Q_DECLARE_METATYPE(Respuesta)

namespace {

// The text fields of the data form by their texts of a design.
constexpr std::pair<const char*, QString TextosDiseno::*> CamposTexto[] = {
    {"TxtM1", &TextosDiseno::TxtM1},       {"TxtMkfrec", &TextosDiseno::TxtMkfrec},
    {"TxtDia", &TextosDiseno::TxtDia},     {"Txtfckj", &TextosDiseno::Txtfckj},
    {"Txtvsup", &TextosDiseno::Txtvsup},   {"Txtvinf", &TextosDiseno::Txtvinf},
    {"Txtcsup", &TextosDiseno::Txtcsup},   {"Txtcinf", &TextosDiseno::Txtcinf},
    {"TxtInerc", &TextosDiseno::TxtInerc}, {"Txte0", &TextosDiseno::Txte0},
};

TextosDiseno PorDefecto() {
    return prueba::DisenoPorDefecto();
}

QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se puede leer)");
}

bool Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Types the name into the file dialog's name field, where its focus is, and accepts it.
void Escribir(QFileDialog& dialogo, const QString& nombre) {
    auto* campo = dialogo.findChild<QLineEdit*>("fileNameEdit");
    if (!campo)
        return dialogo.reject();
    campo->clear();
    QTest::keyClicks(campo, nombre);
    QMetaObject::invokeMethod(&dialogo, "accept");
}

} // namespace

class PruebaDocumento : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { programa.reset(); }

    void idaYVuelta_data();
    void idaYVuelta();
    void archivoMalo_data();
    void archivoMalo();
    void escrituraFallida_data();
    void escrituraFallida();
    void discoLlenoNoDaPorGuardado();
    void guardarSinArchivoPideNombre();
    void dialogoCanceladoNoCambiaNada();
    void marcaDelTitulo();
    void preguntaAlDejarElDiseno_data();
    void preguntaAlDejarElDiseno();
    void siNoSePuedeGuardarNoSeSale();
    void sinCambiosNoPregunta();
    void lineaDeOrdenes_data();
    void lineaDeOrdenes();
    void diaFueraDeRangoAlAbrir();
    void diaEscritoSinSalirAlGuardar();
    void guardarConElDialogoReal_data();
    void guardarConElDialogoReal();
    void abrirConElDialogoReal();
    void preguntaConLaCajaReal_data();
    void preguntaConLaCajaReal();

private:
    QString Ruta(const QString& nombre) const { return carpeta->filePath(nombre); }
    QLineEdit* Campo(const char* nombre) { return programa->Campo(nombre); }
    // A new run of the program, active, with the focus in its first field.
    void Arrancar();
    void Poner(const TextosDiseno& t);
    TextosDiseno Leer();
    // A key pressed where the focus is, as the user does.
    void Tecla(QKeyCombination tecla) {
        QTest::keyClick(QApplication::focusWidget(), tecla.key(), tecla.keyboardModifiers());
    }
    // Saves the form as nombre in the folder by Ctrl+S and its dialog.
    void GuardarComo(const QString& nombre);
    QString Titulo() const { return programa->padre->windowTitle(); }

    std::unique_ptr<QTemporaryDir> carpeta;
    std::unique_ptr<Programa> programa;
};

void PruebaDocumento::init() {
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    Arrancar();
}

void PruebaDocumento::Arrancar() {
    programa = std::make_unique<Programa>();
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
}

void PruebaDocumento::Poner(const TextosDiseno& t) {
    for (const auto& [campo, texto] : CamposTexto)
        Campo(campo)->setText(t.*texto);
    programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->setEditText(t.Cmbfck);
    programa->Control<QCheckBox>(programa->Datos(), "ChkCemento")->setChecked(t.ChkCemento);
}

TextosDiseno PruebaDocumento::Leer() {
    TextosDiseno t;
    for (const auto& [campo, texto] : CamposTexto)
        t.*texto = Campo(campo)->text();
    t.Cmbfck = programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->currentText();
    t.ChkCemento = programa->Control<QCheckBox>(programa->Datos(), "ChkCemento")->isChecked();
    t.FckjAMano = programa->Datos().Diseno().FckjAMano;
    return t;
}

void PruebaDocumento::GuardarComo(const QString& nombre) {
    programa->dialogos->rutaGuardar = Ruta(nombre);
    Tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    programa->dialogos->rutaGuardar.clear();
}

// --- Round trips -----------------------------------------------------------------------------

void PruebaDocumento::idaYVuelta_data() {
    QTest::addColumn<TextosDiseno>("textos");
    QTest::newRow("valores iniciales") << PorDefecto();
    TextosDiseno comas = {.TxtM1 = "900,5",
                          .TxtMkfrec = "1750,25",
                          .Cmbfck = "35",
                          .TxtDia = "14",
                          .ChkCemento = false,
                          .Txtfckj = "29,1",
                          .Txtvsup = "0,6",
                          .Txtvinf = ",6",
                          .Txtcsup = "0,199",
                          .Txtcinf = "0.199",
                          .TxtInerc = "0,086",
                          .Txte0 = "0,5",
                          .FckjAMano = true};
    QTest::newRow("comas y puntos, sin cemento rápido") << comas;
    TextosDiseno raros = {.TxtM1 = "",
                          .TxtMkfrec = "  1750 ",
                          .Cmbfck = "42,5",
                          .TxtDia = "8",
                          .ChkCemento = true,
                          .Txtfckj = "mucho",
                          .Txtvsup = "«0.6» \"x\" \\ /",
                          .Txtvinf = "ñ € 😀",
                          .Txtcsup = "1e5",
                          .Txtcinf = "-0.199",
                          .TxtInerc = "{\"version\": 2}",
                          .Txte0 = "0.5\t",
                          .FckjAMano = true};
    QTest::newRow("textos raros, vacío y fck fuera de la lista") << raros;
    TextosDiseno aMano = PorDefecto();
    aMano.Txtfckj = "31";
    aMano.FckjAMano = true;
    QTest::newRow("fck,j escrito a mano") << aMano;
}

void PruebaDocumento::idaYVuelta() {
    QFETCH(TextosDiseno, textos);
    Poner(textos);
    // Without the extension: the program adds it.
    programa->dialogos->rutaGuardar = Ruta("viga");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    QCOMPARE(programa->dialogos->guardar[0][2], QString(FiltroDiseno));
    const QString ruta = Ruta("viga.pretensado");
    const QByteArray escritos = Bytes(ruta);
    QCOMPARE(escritos, DisenoABytes(textos));
    QVERIFY(programa->mensajes->avisos.isEmpty());

    // A new run of the program opens it.
    Arrancar();
    programa->dialogos->rutaAbrir = ruta;
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(programa->dialogos->abrir.size(), 1);
    QCOMPARE(programa->dialogos->abrir[0][2], QString(FiltroDiseno));
    QVERIFY(programa->mensajes->avisos.isEmpty());
    QCOMPARE(Leer(), textos);
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — viga.pretensado"));
    // Saved again without a dialog, into its own file: the same bytes.
    Tecla(Qt::CTRL | Qt::Key_S);
    QVERIFY(programa->dialogos->guardar.isEmpty());
    QCOMPARE(Bytes(ruta), escritos);
}

// --- Bad files -------------------------------------------------------------------------------

void PruebaDocumento::archivoMalo_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes; special cases below
    QTest::addColumn<QString>("mensaje");

    const QByteArray bueno = DisenoABytes(PorDefecto());
    QByteArray version = bueno;
    version.replace("\"version\": 1", "\"version\": 3");
    QByteArray falta = bueno;
    falta.replace("    \"Txte0\": \"0.5\",\n", "");
    QByteArray noTexto = bueno;
    noTexto.replace("\"TxtM1\": \"900\"", "\"TxtM1\": 900");
    QByteArray utf8 = bueno;
    utf8.replace("\"900\"", "\"9\xff\xfe\"");

    QTest::newRow("otro JSON") << "otro.pretensado" << QByteArray("{\"a\": [1, 2]}\n")
                               << "El archivo «otro.pretensado» es un documento JSON, pero no un "
                                  "diseño de Optimización de Pretensado.";
    QTest::newRow("basura binaria") << "basura.pretensado"
                                    << QByteArray("\x7f"
                                                  "ELF\0\1\2",
                                                  7)
                                    << "El archivo «basura.pretensado» contiene datos binarios: "
                                       "no es un diseño.";
    QTest::newRow("versión más nueva")
        << "nueva.pretensado" << version
        << "El archivo «nueva.pretensado» es de una versión más nueva del formato (3); este "
           "programa lee las versiones 1 y 2.";
    QTest::newRow("falta un campo") << "falta.pretensado" << falta
                                    << "Al archivo «falta.pretensado» le falta el campo «Txte0»: "
                                       "no es un diseño.";
    QTest::newRow("campo que no es texto")
        << "numero.pretensado" << noTexto
        << "En el archivo «numero.pretensado», el campo «TxtM1» no es un texto.";
    QTest::newRow("UTF-8 no válido") << "utf8.pretensado" << utf8
                                     << "El archivo «utf8.pretensado» no es texto UTF-8 válido: "
                                        "no es un diseño.";
    QTest::newRow("1 GB") << "grande.pretensado" << QByteArray("grande")
                          << "El archivo «grande.pretensado» es demasiado grande para ser un "
                             "diseño: ocupa 1073741824 bytes y un diseño no pasa de 4 MiB.";
    QTest::newRow("carpeta") << "carpeta.pretensado" << QByteArray("carpeta")
                             << "«carpeta.pretensado» es una carpeta, no un archivo de diseño.";
    QTest::newRow("no existe") << "nada.pretensado" << QByteArray("nada")
                               << "No existe el archivo «nada.pretensado».";
    QTest::newRow("sin permiso de lectura")
        << "cerrado.pretensado" << QByteArray("cerrado")
        << "No hay permiso para leer el archivo «cerrado.pretensado».";
}

void PruebaDocumento::archivoMalo() {
    QFETCH(QString, nombre);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mensaje);
    const QString ruta = Ruta(nombre);
    if (bytes == "grande") {
        // Sparse: a gigabyte that takes no room on the disc.
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30));
    } else if (bytes == "carpeta") {
        QVERIFY(QDir().mkdir(ruta));
    } else if (bytes == "cerrado") {
        QVERIFY(Escribir(ruta, DisenoABytes(PorDefecto())));
        QVERIFY(QFile::setPermissions(ruta, {}));
        // Root reads any file: as root the opening is nobody's, in a folder others may search.
        QVERIFY(QFile::setPermissions(carpeta->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
    } else if (bytes != "nada") {
        QVERIFY(Escribir(ruta, bytes));
    }

    // A design of its own on the form, from a file: neither may change.
    TextosDiseno antes = PorDefecto();
    antes.TxtM1 = "1234,5";
    antes.ChkCemento = false;
    Poner(antes);
    GuardarComo("propio.pretensado");
    const QString titulo = Titulo();
    QCOMPARE(titulo, QString("Optimización de Pretensado — propio.pretensado"));

    programa->dialogos->rutaAbrir = ruta;
    {
        std::optional<prueba::SinPrivilegios> sinPrivilegios;
        if (bytes == "cerrado") {
            sinPrivilegios.emplace();
            if (!sinPrivilegios->Error().empty())
                QSKIP(qPrintable("root no puede pasar a ser nobody: " +
                                 QString::fromStdString(sinPrivilegios->Error())));
            QVERIFY2(prueba::PuedeEntrar(carpeta->path().toStdString()),
                     qPrintable(carpeta->path()));
        }
        Tecla(Qt::CTRL | Qt::Key_O);
    }
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Abrir diseño"));
    QCOMPARE(programa->mensajes->avisos[0].second, mensaje);
    QCOMPARE(Leer(), antes);
    QCOMPARE(Titulo(), titulo);
    QCOMPARE(programa->padre->Documento().Archivo()->Ruta, Ruta("propio.pretensado"));
    QVERIFY(programa->mensajes->preguntas.isEmpty());
}

// --- Failed writes ---------------------------------------------------------------------------

void PruebaDocumento::escrituraFallida_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("en una carpeta que es un archivo")
        << "archivo.txt/viga.pretensado"
        << "No se ha podido guardar el diseño «viga.pretensado»: «archivo.txt» no es una "
           "carpeta. Ningún archivo ha cambiado.";
    QTest::newRow("con el nombre de una carpeta")
        << "carpeta.pretensado"
        << "No se ha podido guardar el diseño «carpeta.pretensado»: es una carpeta. Ningún "
           "archivo ha cambiado.";
}

void PruebaDocumento::escrituraFallida() {
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QVERIFY(Escribir(Ruta("archivo.txt"), "no es una carpeta\n"));
    QVERIFY(QDir().mkdir(Ruta("carpeta.pretensado")));
    GuardarComo("viga.pretensado");
    const QByteArray antes = Bytes(Ruta("viga.pretensado"));
    const QStringList contenido =
        QDir(carpeta->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    Campo("TxtM1")->setText("1000");
    const QString titulo = Titulo();
    QCOMPARE(titulo, QString("Optimización de Pretensado — viga.pretensado*"));

    GuardarComo(nombre);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Guardar diseño"));
    QCOMPARE(programa->mensajes->avisos[0].second, mensaje);
    // The old file as it was, still the design's file, and nothing new in the folder.
    QCOMPARE(Bytes(Ruta("viga.pretensado")), antes);
    QCOMPARE(programa->padre->Documento().Archivo()->Ruta, Ruta("viga.pretensado"));
    QCOMPARE(Titulo(), titulo);
    QCOMPARE(QDir(carpeta->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), contenido);
    QVERIFY(QFileInfo(Ruta("carpeta.pretensado")).isDir());
}

void PruebaDocumento::discoLlenoNoDaPorGuardado() {
    QVERIFY(QDir().mkdir(Ruta("disco")));
    const prueba::DiscoPequeno disco(QFile::encodeName(Ruta("disco")).toStdString());
    if (!disco.Montado())
        QSKIP(disco.Motivo().c_str());
    const QString ruta = Ruta("disco/viga.pretensado");
    const QByteArray antes = DisenoABytes(PorDefecto());
    QVERIFY(Escribir(ruta, antes));
    programa->dialogos->rutaAbrir = ruta;
    Tecla(Qt::CTRL | Qt::Key_O);
    Campo("TxtM1")->setText("1000");
    const QString titulo = Titulo();
    QCOMPARE(titulo, QString("Optimización de Pretensado — viga.pretensado*"));
    const std::string lleno = disco.Llenar(0);
    QVERIFY2(lleno.empty(), lleno.c_str());

    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Guardar diseño"));
    QCOMPARE(programa->mensajes->avisos[0].second,
             QString("No se ha podido escribir el diseño «viga.pretensado»: no queda espacio en el "
                     "disco; si el archivo ya existía, sigue como estaba."));
    QCOMPARE(Bytes(ruta), antes);
    QCOMPARE(Titulo(), titulo);

    // With room again the same Ctrl+S keeps the change.
    QVERIFY(QFile::remove(Ruta("disco/relleno")));
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — viga.pretensado"));
    QCOMPARE(Bytes(ruta), DisenoABytes(Leer()));
}

void PruebaDocumento::guardarSinArchivoPideNombre() {
    // Ctrl+S asks for a name the first time only.
    programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    Campo("TxtM1")->setText("1000");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    TextosDiseno esperado = PorDefecto();
    esperado.TxtM1 = "1000";
    QCOMPARE(Bytes(Ruta("viga.pretensado")), DisenoABytes(esperado));
    // Save as asks again, starting at the design's file, and then the design is the new file.
    programa->dialogos->rutaGuardar = Ruta("otra.pretensado");
    Tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QCOMPARE(programa->dialogos->guardar.size(), 2);
    QCOMPARE(programa->dialogos->guardar[1][1], Ruta("viga.pretensado"));
    QCOMPARE(Bytes(Ruta("otra.pretensado")), DisenoABytes(esperado));
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — otra.pretensado"));
}

void PruebaDocumento::dialogoCanceladoNoCambiaNada() {
    Tecla(Qt::CTRL | Qt::Key_S);
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    QCOMPARE(programa->dialogos->abrir.size(), 1);
    QCOMPARE(Leer(), PorDefecto());
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
    QVERIFY(!programa->padre->Documento().Archivo());
    QVERIFY(QDir(carpeta->path()).isEmpty());
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaDocumento::marcaDelTitulo() {
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
    // A design never saved is marked once it differs from the start.
    QTest::keyClicks(Campo("TxtM1"), "5");
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — Sin título*"));
    GuardarComo("viga.pretensado");
    const QString limpio = "Optimización de Pretensado — viga.pretensado";
    QCOMPARE(Titulo(), limpio);

    QLineEdit* m1 = Campo("TxtM1");
    const QString texto = m1->text();
    m1->setFocus();
    QTest::keyClick(m1, Qt::Key_End);
    QTest::keyClick(m1, Qt::Key_0);
    QCOMPARE(Titulo(), limpio + "*");
    QTest::keyClick(m1, Qt::Key_Backspace);
    QCOMPARE(m1->text(), texto);
    QCOMPARE(Titulo(), limpio);

    auto* casilla = programa->Control<QCheckBox>(programa->Datos(), "ChkCemento");
    casilla->click();
    QCOMPARE(Titulo(), limpio + "*");
    casilla->click();
    QCOMPARE(Titulo(), limpio);
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    QTest::keyClicks(lista->lineEdit(), "5");
    QCOMPARE(Titulo(), limpio + "*");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(Titulo(), limpio);
}

// --- The save question -----------------------------------------------------------------------

void PruebaDocumento::preguntaAlDejarElDiseno_data() {
    QTest::addColumn<Salida>("salida");
    QTest::addColumn<Respuesta>("respuesta");
    const std::pair<Salida, const char*> salidas[] = {
        {Salida::Salir, "Salir"},
        {Salida::CerrarDatos, "cerrar los datos"},
        {Salida::CerrarVentana, "cerrar la ventana"},
        {Salida::Abrir, "Ctrl+O"},
    };
    const std::pair<Respuesta, const char*> respuestas[] = {
        {Respuesta::Si, "Sí"}, {Respuesta::No, "No"}, {Respuesta::Cancelar, "Cancelar"}};
    for (const auto& [salida, s] : salidas)
        for (const auto& [respuesta, r] : respuestas)
            QTest::addRow("%s, %s", s, r) << salida << respuesta;
}

void PruebaDocumento::preguntaAlDejarElDiseno() {
    QFETCH(Salida, salida);
    QFETCH(Respuesta, respuesta);
    TextosDiseno otro = PorDefecto();
    otro.TxtM1 = "777";
    QVERIFY(Escribir(Ruta("otro.pretensado"), DisenoABytes(otro)));
    GuardarComo("viga.pretensado");
    const QByteArray guardado = Bytes(Ruta("viga.pretensado"));
    Campo("TxtM1")->setText("1000");
    TextosDiseno cambiado = PorDefecto();
    cambiado.TxtM1 = "1000";
    MensajesPrueba& mensajes = *programa->mensajes;
    mensajes.respuesta = true; // Exit confirmed
    mensajes.respuestaConCancelar = respuesta;
    programa->dialogos->rutaAbrir = Ruta("otro.pretensado");

    switch (salida) {
    case Salida::Salir:
        programa->Calcular();
        programa->Control<QPushButton>(programa->Resultados(), "CmdSalir")->click();
        QCOMPARE(mensajes.preguntas.size(), 2);
        QCOMPARE(mensajes.preguntas[0].second, QString("Desea salir del programa?"));
        break;
    case Salida::CerrarDatos:
        // The data form's close box asks the Exit question first.
        programa->Datos().close();
        QCOMPARE(mensajes.preguntas.size(), 2);
        QCOMPARE(mensajes.preguntas[0].second, QString("Desea salir del programa?"));
        break;
    case Salida::CerrarVentana:
        programa->padre->close();
        QCOMPARE(mensajes.preguntas.size(), 1);
        break;
    case Salida::Abrir:
        Tecla(Qt::CTRL | Qt::Key_O);
        QCOMPARE(mensajes.preguntas.size(), 1);
        break;
    }
    QCOMPARE(mensajes.preguntas.last().first, QString("viga.pretensado"));
    QCOMPARE(mensajes.preguntas.last().second, QString("¿Guardar los cambios?"));
    QVERIFY(mensajes.avisos.isEmpty());

    QCOMPARE(Bytes(Ruta("viga.pretensado")),
             respuesta == Respuesta::Si ? DisenoABytes(cambiado) : guardado);
    const bool deja = respuesta != Respuesta::Cancelar;
    if (salida == Salida::Abrir) {
        QVERIFY(programa->padre->isVisible());
        QCOMPARE(programa->dialogos->abrir.size(), deja ? 1 : 0);
        QCOMPARE(Leer(), deja ? otro : cambiado);
    } else {
        QCOMPARE(programa->padre->isVisible(), !deja);
        if (!deja)
            QCOMPARE(Leer(), cambiado);
    }
}

void PruebaDocumento::siNoSePuedeGuardarNoSeSale() {
    GuardarComo("viga.pretensado");
    Campo("TxtM1")->setText("1000");
    // The file's place has become a folder: the answer Sí cannot keep the changes.
    QVERIFY(QFile::remove(Ruta("viga.pretensado")));
    QVERIFY(QDir().mkdir(Ruta("viga.pretensado")));
    programa->mensajes->respuestaConCancelar = Respuesta::Si;
    QVERIFY(!programa->padre->close());
    QVERIFY(programa->padre->isVisible());
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Guardar diseño"));
    QCOMPARE(Campo("TxtM1")->text(), QString("1000"));
}

void PruebaDocumento::sinCambiosNoPregunta() {
    GuardarComo("viga.pretensado");
    // A change undone is no change.
    Campo("TxtM1")->setText("1");
    Campo("TxtM1")->setText("900");
    programa->dialogos->rutaAbrir = Ruta("viga.pretensado");
    Tecla(Qt::CTRL | Qt::Key_O);
    QVERIFY(programa->padre->close());
    QVERIFY(programa->mensajes->preguntas.isEmpty());
}

// --- The command line ------------------------------------------------------------------------

void PruebaDocumento::lineaDeOrdenes_data() {
    QTest::addColumn<QString>("nombre"); // empty: no argument
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("sin argumento") << ""
                                   << "";
    QTest::newRow("un diseño") << "viga.pretensado"
                               << "";
    QTest::newRow("no existe") << "nada.pretensado"
                               << "No existe el archivo «nada.pretensado».";
    QTest::newRow("no es un diseño")
        << "malo.pretensado"
        << "El archivo «malo.pretensado» no es un documento JSON válido (error de sintaxis en la "
           "línea 1): no es un diseño.";
}

void PruebaDocumento::lineaDeOrdenes() {
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    TextosDiseno viga = PorDefecto();
    viga.Txte0 = "0,45";
    viga.Txtfckj = "30";
    viga.FckjAMano = true;
    QVERIFY(Escribir(Ruta("viga.pretensado"), DisenoABytes(viga)));
    QVERIFY(Escribir(Ruta("malo.pretensado"), "{ \"formato\": "));

    // As the program starts: its command line read, the main window, then the design it names.
    Arrancar();
    const QByteArray ruta = QFile::encodeName(Ruta(nombre));
    std::vector<const char*> argumentos = {"pretensado"};
    if (!nombre.isEmpty())
        argumentos.push_back(ruta.constData());
    const OrdenesVentana ordenes =
        LeerOrdenesVentana(static_cast<int>(argumentos.size()), argumentos.data());
    QVERIFY(ordenes.Valor);
    programa->padre->Documento().AbrirDeLineaDeOrdenes(*ordenes.Valor);

    if (mensaje.isEmpty()) {
        QVERIFY(programa->mensajes->avisos.isEmpty());
    } else {
        QCOMPARE(programa->mensajes->avisos.size(), 1);
        QCOMPARE(programa->mensajes->avisos[0].second, mensaje);
    }
    const bool abierto = nombre == "viga.pretensado";
    QCOMPARE(Leer(), abierto ? viga : PorDefecto());
    QCOMPARE(Titulo(), abierto ? QString("Optimización de Pretensado — viga.pretensado")
                               : QString("Optimización de Pretensado"));
    QVERIFY(programa->Datos().isVisible());
    // A design opened at start calculates as one typed in.
    programa->Calcular();
    QCOMPARE(programa->Resultado("TxtPmax")->text().isEmpty(), false);
}

void PruebaDocumento::diaFueraDeRangoAlAbrir() {
    // The day is checked as when it is left: warned about and set to 9, a change to keep.
    TextosDiseno viga = PorDefecto();
    viga.TxtDia = "30";
    viga.FckjAMano.reset(); // a file that does not say whether fck,j was typed by hand
    QVERIFY(Escribir(Ruta("viga.pretensado"), DisenoABytes(viga)));
    programa->padre->Documento().AbrirRuta(Ruta("viga.pretensado"));
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].second,
             QString("El día de tesado ha de estar entre 3 y 28 días"));
    QCOMPARE(Campo("TxtDia")->text(), QString("9"));
    // The file's strength differs from the one for day 9: it stays, as typed by hand.
    QCOMPARE(Campo("Txtfckj")->text(), QString("30,48"));
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — viga.pretensado*"));
}

// --- The real dialogs ------------------------------------------------------------------------

// A day typed but not left when the design is saved: the file holds the texts as typed, and
// opened again the strength follows its day, since it was not typed by hand.
void PruebaDocumento::diaEscritoSinSalirAlGuardar() {
    QLineEdit* dia = Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    dia->selectAll();
    QTest::keyClicks(dia, "3");
    programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(Campo("Txtfckj")->text(), QString("30,48"));
    TextosDiseno guardado = PorDefecto();
    guardado.TxtDia = "3";
    QCOMPARE(Bytes(Ruta("viga.pretensado")), DisenoABytes(guardado));

    Arrancar();
    programa->dialogos->rutaAbrir = Ruta("viga.pretensado");
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(Campo("TxtDia")->text(), QString("3"));
    QCOMPARE(Campo("Txtfckj")->text(), QString("22"));
    programa->Calcular();
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, 22.0f);
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaDocumento::guardarConElDialogoReal_data() {
    QTest::addColumn<bool>("existe");
    QTest::newRow("archivo nuevo") << false;
    // The question about replacing it names the file with its extension.
    QTest::newRow("archivo que ya existe") << true;
}

void PruebaDocumento::guardarConElDialogoReal() {
    QFETCH(bool, existe);
    if (existe)
        QVERIFY(Escribir(Ruta("viga.pretensado"), "lo que había\n"));
    bool reemplazar = false;
    programa.reset();
    FrmPadre padre(std::make_unique<MensajesPrueba>(), std::make_unique<DialogosQt>());
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    // Read first and answered at once, so that a failed check cannot leave the dialog open.
    bool visto = false, preguntado = false;
    QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
    QStringList filtros;
    QString titulo;
    AlAbrirse<QFileDialog>(
        [&](QFileDialog* dialogo) {
            modo = dialogo->acceptMode();
            filtros = dialogo->nameFilters();
            titulo = dialogo->windowTitle();
            // Typed without the extension: the dialog adds it before it looks for the file.
            dialogo->setDirectory(carpeta->path());
            AlAbrirse<QMessageBox>(
                [&](QMessageBox* caja) {
                    reemplazar = caja->text().contains("viga.pretensado");
                    caja->button(QMessageBox::Yes)->click();
                },
                &preguntado);
            Escribir(*dialogo, "viga");
        },
        &visto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(visto);
    QCOMPARE(modo, QFileDialog::AcceptSave);
    QCOMPARE(filtros, QStringList{FiltroDiseno});
    QCOMPARE(titulo, QString("Guardar diseño"));
    QCOMPARE(preguntado, existe);
    QCOMPARE(reemplazar, existe);
    QCOMPARE(Bytes(Ruta("viga.pretensado")), DisenoABytes(PorDefecto()));
    QCOMPARE(padre.windowTitle(), QString("Optimización de Pretensado — viga.pretensado"));
}

void PruebaDocumento::abrirConElDialogoReal() {
    TextosDiseno viga = PorDefecto();
    viga.TxtM1 = "1.200";
    QVERIFY(Escribir(Ruta("viga.pretensado"), DisenoABytes(viga)));
    programa.reset();
    FrmPadre padre(std::make_unique<MensajesPrueba>(), std::make_unique<DialogosQt>());
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    bool visto = false;
    QFileDialog::AcceptMode modo = QFileDialog::AcceptSave;
    QFileDialog::FileMode archivos = QFileDialog::AnyFile;
    QStringList filtros;
    AlAbrirse<QFileDialog>(
        [&](QFileDialog* dialogo) {
            modo = dialogo->acceptMode();
            archivos = dialogo->fileMode();
            filtros = dialogo->nameFilters();
            dialogo->setDirectory(carpeta->path());
            Escribir(*dialogo, "viga.pretensado");
        },
        &visto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(visto);
    QCOMPARE(modo, QFileDialog::AcceptOpen);
    QCOMPARE(archivos, QFileDialog::ExistingFile);
    QCOMPARE(filtros, QStringList{FiltroDiseno});
    QCOMPARE(padre.findChild<QLineEdit*>("TxtM1")->text(), QString("1.200"));
    QCOMPARE(padre.windowTitle(), QString("Optimización de Pretensado — viga.pretensado"));
}

void PruebaDocumento::preguntaConLaCajaReal_data() {
    QTest::addColumn<QMessageBox::StandardButton>("boton"); // NoButton: Escape
    QTest::addColumn<bool>("cierra");
    QTest::addColumn<bool>("guarda");
    QTest::newRow("Sí") << QMessageBox::Yes << true << true;
    QTest::newRow("No") << QMessageBox::No << true << false;
    QTest::newRow("Cancelar") << QMessageBox::Cancel << false << false;
    QTest::newRow("Escape") << QMessageBox::NoButton << false << false;
}

void PruebaDocumento::preguntaConLaCajaReal() {
    QFETCH(QMessageBox::StandardButton, boton);
    QFETCH(bool, cierra);
    QFETCH(bool, guarda);
    programa.reset();
    auto dialogos = std::make_unique<DialogosPrueba>();
    dialogos->rutaGuardar = Ruta("viga.pretensado");
    FrmPadre padre(std::make_unique<MensajesQt>(), std::move(dialogos));
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    QVERIFY(padre.Documento().Guardar());
    const QByteArray guardado = Bytes(Ruta("viga.pretensado"));
    padre.findChild<QLineEdit*>("TxtM1")->setText("1000");

    CajaVista caja;
    AlAbrirseLaCaja(caja, boton, Qt::Key_Escape);
    QCOMPARE(padre.close(), cierra);
    QVERIFY(caja.vista);
    QVERIFY(caja.cerrada);
    QCOMPARE(caja.texto, QString("¿Guardar los cambios?"));
    QCOMPARE(caja.titulo, QString("viga.pretensado"));
    QCOMPARE(caja.icono, QMessageBox::NoIcon);
    QCOMPARE(caja.botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(caja.rotulos[QMessageBox::Yes], QString("&Sí"));
    QCOMPARE(caja.rotulos[QMessageBox::No], QString("&No"));
    QCOMPARE(caja.rotulos[QMessageBox::Cancel], QString("Cancelar"));
    QCOMPARE(caja.porOmision, QMessageBox::Yes);
    QCOMPARE(Bytes(Ruta("viga.pretensado")) != guardado, guarda);
}

QTEST_MAIN(PruebaDocumento)
#include "PruebaDocumento.moc"
