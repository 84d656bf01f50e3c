// A design never saved: its title once it differs from the start, the save question on every
// way out, the new design of Ctrl+N, and the folder where the file dialogs start.
#include "Ayudas.h"

#include "Modales.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"
#include "ui/DocumentoDiseno.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pretensado;

enum class Salida { Salir, CerrarDatos, CerrarVentana, Abrir, Nuevo };
Q_DECLARE_METATYPE(Salida)
Q_DECLARE_METATYPE(Respuesta)

class PruebaSinTitulo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void titulo();
    void preguntaAlDejarlo_data();
    void preguntaAlDejarlo();
    void nuevoDiseno_data();
    void nuevoDiseno();
    void nuevoSinCambiosNoPregunta();
    void carpetaDeLosDialogos();
    void carpetaDelDialogoReal();

private:
    QString Ruta(const QString& nombre) const { return carpeta->filePath(nombre); }
    QString Titulo() const { return programa->padre->windowTitle(); }
    void Tecla(QKeyCombination tecla) {
        QTest::keyClick(QApplication::focusWidget(), tecla.key(), tecla.keyboardModifiers());
    }
    TextosDiseno Diseno() { return programa->Datos().Diseno(); }

    std::unique_ptr<QTemporaryDir> carpeta;
    QByteArray casa; // HOME as it was
    std::unique_ptr<Programa> programa;
};

void PruebaSinTitulo::init() {
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    // The home folder of the run, where a dialog starts when nothing else says.
    casa = qgetenv("HOME");
    QVERIFY(QDir().mkdir(Ruta("casa")));
    qputenv("HOME", QFile::encodeName(Ruta("casa")));
    programa = std::make_unique<Programa>();
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
}

void PruebaSinTitulo::cleanup() {
    programa.reset();
    qputenv("HOME", casa);
}

void PruebaSinTitulo::titulo() {
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
    QLineEdit* m1 = programa->Campo("TxtM1");
    m1->setText("1000");
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — Sin título*"));
    // Back as at start is no change.
    m1->setText("900");
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
    programa->Control<QCheckBox>(programa->Datos(), "ChkCemento")->click();
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — Sin título*"));
    // Saved, it takes its file's name.
    programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(Titulo(), QString("Optimización de Pretensado — viga.pretensado"));
}

void PruebaSinTitulo::preguntaAlDejarlo_data() {
    QTest::addColumn<Salida>("salida");
    QTest::addColumn<Respuesta>("respuesta");
    QTest::addColumn<bool>("nombrado"); // on Sí, a name is given in the save dialog
    const std::pair<Salida, const char*> salidas[] = {
        {Salida::Salir, "Salir"},
        {Salida::CerrarDatos, "cerrar los datos"},
        {Salida::CerrarVentana, "cerrar la ventana"},
        {Salida::Abrir, "Ctrl+O"},
        {Salida::Nuevo, "Ctrl+N"},
    };
    for (const auto& [salida, s] : salidas) {
        QTest::addRow("%s, Sí", s) << salida << Respuesta::Si << true;
        QTest::addRow("%s, Sí y el nombre cancelado", s) << salida << Respuesta::Si << false;
        QTest::addRow("%s, No", s) << salida << Respuesta::No << false;
        QTest::addRow("%s, Cancelar", s) << salida << Respuesta::Cancelar << false;
    }
}

void PruebaSinTitulo::preguntaAlDejarlo() {
    QFETCH(Salida, salida);
    QFETCH(Respuesta, respuesta);
    QFETCH(bool, nombrado);
    TextosDiseno otro = prueba::DisenoPorDefecto();
    otro.TxtM1 = "777";
    QVERIFY(GuardarDiseno(Ruta("otro.pretensado"), otro) == std::nullopt);
    programa->Campo("TxtM1")->setText("1000");
    const TextosDiseno cambiado = Diseno();
    MensajesPrueba& mensajes = *programa->mensajes;
    mensajes.respuesta = true; // Exit confirmed
    mensajes.respuestaConCancelar = respuesta;
    if (nombrado)
        programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
    programa->dialogos->rutaAbrir = Ruta("otro.pretensado");

    switch (salida) {
    case Salida::Salir:
        programa->Calcular();
        programa->Control<QPushButton>(programa->Resultados(), "CmdSalir")->click();
        break;
    case Salida::CerrarDatos:
        programa->Datos().close();
        break;
    case Salida::CerrarVentana:
        programa->padre->close();
        break;
    case Salida::Abrir:
        Tecla(Qt::CTRL | Qt::Key_O);
        break;
    case Salida::Nuevo:
        Tecla(Qt::CTRL | Qt::Key_N);
        break;
    }
    QVERIFY(!mensajes.preguntas.isEmpty());
    QCOMPARE(mensajes.preguntas.last().first, QString("Sin título"));
    QCOMPARE(mensajes.preguntas.last().second, QString("¿Guardar los cambios?"));
    QVERIFY(mensajes.avisos.isEmpty());

    // Sí saves through the dialog, which asks for the name; without one nothing is left.
    QCOMPARE(programa->dialogos->guardar.size(), respuesta == Respuesta::Si ? 1 : 0);
    QCOMPARE(QFile::exists(Ruta("viga.pretensado")), nombrado);
    if (nombrado) {
        const Esperado<TextosDiseno> guardado = AbrirDiseno(Ruta("viga.pretensado"));
        QVERIFY(guardado);
        QCOMPARE(*guardado, cambiado);
    }
    const bool deja = respuesta == Respuesta::No || nombrado;
    switch (salida) {
    case Salida::Abrir:
        QCOMPARE(Diseno(), deja ? otro : cambiado);
        break;
    case Salida::Nuevo:
        QCOMPARE(Diseno(), deja ? prueba::DisenoPorDefecto() : cambiado);
        break;
    default:
        QCOMPARE(programa->padre->isVisible(), !deja);
        if (!deja)
            QCOMPARE(Diseno(), cambiado);
    }
}

void PruebaSinTitulo::nuevoDiseno_data() {
    QTest::addColumn<bool>("desdeArchivo");
    QTest::newRow("sin título") << false;
    QTest::newRow("guardado y cambiado") << true;
}

void PruebaSinTitulo::nuevoDiseno() {
    QFETCH(bool, desdeArchivo);
    if (desdeArchivo) {
        programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
        Tecla(Qt::CTRL | Qt::Key_S);
        programa->dialogos->rutaGuardar.clear();
    }
    // Every entry changed, the strength on the day typed by hand.
    TextosDiseno otro = {.TxtM1 = "1",
                         .TxtMkfrec = "2",
                         .Cmbfck = "35",
                         .TxtDia = "14",
                         .ChkCemento = false,
                         .Txtfckj = "31",
                         .Txtvsup = "0.5",
                         .Txtvinf = "0.7",
                         .Txtcsup = "0.1",
                         .Txtcinf = "0.2",
                         .TxtInerc = "0.09",
                         .Txte0 = "0.4"};
    programa->Datos().PonerDiseno(otro);
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    programa->mensajes->respuestaConCancelar = Respuesta::No;

    Tecla(Qt::CTRL | Qt::Key_N);

    QCOMPARE(programa->mensajes->preguntas.size(), 1);
    QCOMPARE(programa->mensajes->preguntas[0].first,
             QString(desdeArchivo ? "viga.pretensado" : "Sin título"));
    QCOMPARE(Diseno(), prueba::DisenoPorDefecto());
    QVERIFY(!programa->padre->Documento().Archivo());
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
    QVERIFY(programa->mensajes->avisos.isEmpty());
    // As at start: the first moment has the focus with its text selected.
    QLineEdit* m1 = programa->Campo("TxtM1");
    QCOMPARE(QApplication::focusWidget(), m1);
    QCOMPARE(m1->selectedText(), QString("900"));
    // The file is not touched, and the next save asks for a name.
    programa->dialogos->rutaGuardar = Ruta("nueva.pretensado");
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(programa->dialogos->guardar.size(), desdeArchivo ? 2 : 1);
    const Esperado<TextosDiseno> guardado = AbrirDiseno(Ruta("nueva.pretensado"));
    QVERIFY(guardado);
    QCOMPARE(*guardado, prueba::DisenoPorDefecto());
    // A calculation from the new design gives the results of the defaults.
    programa->Calcular();
    QCOMPARE(programa->Resultado("TxtPmax")->text(), QString("2718,21"));
}

void PruebaSinTitulo::nuevoSinCambiosNoPregunta() {
    Tecla(Qt::CTRL | Qt::Key_N);
    QVERIFY(programa->mensajes->preguntas.isEmpty());
    QCOMPARE(Diseno(), prueba::DisenoPorDefecto());
    QCOMPARE(Titulo(), QString("Optimización de Pretensado"));
}

void PruebaSinTitulo::carpetaDeLosDialogos() {
    DialogosPrueba& dialogos = *programa->dialogos;
    const auto inicioDelUltimo = [](const QList<QStringList>& lista) {
        return lista.isEmpty() ? QString("(ninguno)") : lista.last().value(1);
    };
    // Nothing chosen yet: the home folder, never the working folder.
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(inicioDelUltimo(dialogos.abrir), Ruta("casa"));
    programa->Calcular();
    QTest::keyClick(programa->Resultado("TxtPmin"), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(inicioDelUltimo(dialogos.guardar), Ruta("casa/informe.pdf"));
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();

    // A design saved in a folder: the dialogs start at its file.
    QVERIFY(QDir().mkdir(Ruta("vigas")));
    dialogos.rutaGuardar = Ruta("vigas/viga.pretensado");
    Tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    dialogos.rutaGuardar.clear();
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(inicioDelUltimo(dialogos.abrir), Ruta("vigas/viga.pretensado"));

    // A report exported elsewhere, then a new design: the last folder used in this run.
    QVERIFY(QDir().mkdir(Ruta("informes")));
    programa->Calcular();
    dialogos.rutaGuardar = Ruta("informes/informe.pdf");
    QTest::keyClick(programa->Resultado("TxtPmin"), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(QFile::exists(Ruta("informes/informe.pdf")));
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    Tecla(Qt::CTRL | Qt::Key_N);
    Tecla(Qt::CTRL | Qt::Key_O);
    QCOMPARE(inicioDelUltimo(dialogos.abrir), Ruta("informes"));
    dialogos.rutaGuardar.clear();
    Tecla(Qt::CTRL | Qt::Key_S);
    QCOMPARE(inicioDelUltimo(dialogos.guardar), Ruta("informes"));
}

void PruebaSinTitulo::carpetaDelDialogoReal() {
    // The toolkit's own dialog opens in the home folder when nothing else says.
    programa.reset();
    FrmPadre padre(std::make_unique<MensajesPrueba>(), std::make_unique<DialogosQt>());
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    QString abierta = "(no se vio)";
    bool visto = false;
    AlAbrirse<QFileDialog>(
        [&](QFileDialog* dialogo) {
            abierta = dialogo->directory().absolutePath();
            dialogo->reject();
        },
        &visto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(visto);
    QCOMPARE(abierta, QDir(Ruta("casa")).canonicalPath());
}

QTEST_MAIN(PruebaSinTitulo)
#include "PruebaSinTitulo.moc"
