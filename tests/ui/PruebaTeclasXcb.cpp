// Real keys on the xcb platform, under a window manager: every shortcut that the help and the
// menus list works from the controls of both forms, also where a text field has X11 key bindings
// of its own; Return in the open strength list only chooses; typing at start replaces the moment.
#include "Ayudas.h"

#include "Modales.h"
#include "tests/xcb/TeclasReales.h"

#include "archivo/ArchivoDiseno.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace pretensado;

namespace {

enum class Formulario { Datos, Resultados };

// What a key does: one of the window's actions by object name, or a form's own key.
struct Atajo {
    QKeyCombination tecla;
    const char* efecto;
    bool enDatos, enResultados; // where the help lists it
};

// Every key of the help, as a user presses it.
const Atajo Atajos[] = {
    {Qt::CTRL | Qt::Key_N, "AccNuevo", true, true},
    {Qt::CTRL | Qt::Key_O, "AccAbrir", true, true},
    {Qt::CTRL | Qt::Key_S, "AccGuardar", true, true},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "AccGuardarComo", true, true},
    {QKeyCombination(Qt::Key_F1), "AccAyuda", true, true},
    {Qt::CTRL | Qt::Key_G, "AccSeccion", true, false},
    {Qt::CTRL | Qt::Key_I, "AccProyecto", true, true},
    {Qt::CTRL | Qt::Key_E, "AccExportarInforme", false, true},
    {Qt::CTRL | Qt::Key_P, "AccImprimir", false, true},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "AccCopiarResultados", false, true},
    {QKeyCombination(Qt::Key_Return), "calcular", true, false},
    {QKeyCombination(Qt::Key_Enter), "calcular", true, false},
    {Qt::ALT | Qt::Key_C, "calcular", true, false},
    {Qt::ALT | Qt::Key_V, "volver", false, true},
    {Qt::ALT | Qt::Key_S, "salir", false, true},
};

} // namespace

Q_DECLARE_METATYPE(Formulario)

class PruebaTeclasXcb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { programa.reset(); }

    void atajosDesdeCadaControl_data();
    void atajosDesdeCadaControl();
    void todasLasTeclasDeLaAyuda();
    void introEnLaListaAbiertaSoloElige_data();
    void introEnLaListaAbiertaSoloElige();
    void alEmpezarSeEscribeSobreElMomento();
    void cerrarSinGuardarConLaCajaReal_data();
    void cerrarSinGuardarConLaCajaReal();

private:
    std::unique_ptr<Programa> programa;
};

void PruebaTeclasXcb::initTestCase() {
    const QString motivo = prueba::SinTeclasReales();
    QVERIFY2(motivo.isEmpty(), qPrintable(motivo));
}

void PruebaTeclasXcb::init() {
    programa = std::make_unique<Programa>();
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
}

void PruebaTeclasXcb::atajosDesdeCadaControl_data() {
    QTest::addColumn<Formulario>("formulario");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeyCombination>("tecla");
    QTest::addColumn<QString>("efecto");
    const std::pair<Formulario, const char*> lugares[] = {
        {Formulario::Datos, "TxtM1"},          {Formulario::Datos, "TxtDia"},
        {Formulario::Datos, "Cmbfck"},         {Formulario::Datos, "Txtfckj"},
        {Formulario::Datos, "ChkCemento"},     {Formulario::Datos, "CmdCalcular"},
        {Formulario::Resultados, "TxtPmin"},   {Formulario::Resultados, "TxtP23"},
        {Formulario::Resultados, "CmdVolver"}, {Formulario::Resultados, "PicGrafico"},
    };
    for (const auto& [formulario, control] : lugares)
        for (const Atajo& a : Atajos) {
            // The project's dialog runs its own loop until answered: its own tests press Ctrl+I.
            if (std::string_view(a.efecto) == "AccProyecto")
                continue;
            const bool enDatos = formulario == Formulario::Datos;
            if (enDatos ? !a.enDatos : !a.enResultados)
                continue;
            QTest::addRow("%s, %s", qPrintable(QKeySequence(a.tecla).toString()), control)
                << formulario << control << a.tecla << a.efecto;
        }
}

void PruebaTeclasXcb::atajosDesdeCadaControl() {
    QFETCH(Formulario, formulario);
    QFETCH(QString, control);
    QFETCH(QKeyCombination, tecla);
    QFETCH(QString, efecto);
    if (formulario == Formulario::Resultados)
        programa->Calcular();
    QWidget& forma = formulario == Formulario::Datos ? static_cast<QWidget&>(programa->Datos())
                                                     : programa->Resultados();
    QWidget* destino = programa->Control(forma, qPrintable(control));
    QVERIFY(destino);
    destino->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return destino->hasFocus(); }));
    // The strength list's own text box has the keys.
    auto* lista = qobject_cast<QComboBox*>(destino);
    auto* campo = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(destino);
    if (campo)
        campo->setCursorPosition(0);
    const QString texto = campo ? campo->text() : QString();

    auto* accion = programa->padre->findChild<QAction*>(efecto);
    std::optional<QSignalSpy> disparada;
    if (accion)
        disparada.emplace(accion, &QAction::triggered);
    QSignalSpy calculada(&programa->Datos(), &FrmDatos::Calcular);
    programa->mensajes->respuesta = false; // no to Exit

    // The section's dialog takes the focus, and with it the key's release.
    const bool pulsada = prueba::PulsarTeclaReal(tecla);
    if (efecto != "AccSeccion")
        QVERIFY(pulsada);

    // An access key presses its button a moment later, as a click shown on screen.
    if (accion)
        QTRY_COMPARE(disparada->size(), 1);
    else if (efecto == "calcular")
        QTRY_COMPARE(calculada.size(), 1);
    else if (efecto == "volver")
        QTRY_VERIFY(!programa->Resultados().isVisible() && programa->Datos().isVisible());
    else if (efecto == "salir")
        QTRY_COMPARE(programa->mensajes->preguntas.value(0).second,
                     QString("Desea salir del programa?"));
    else
        QFAIL(qPrintable("efecto desconocido: " + efecto));
    if (efecto != "calcular")
        QCOMPARE(calculada.size(), 0);
    // The key did nothing else to the field: neither its text nor its caret moved. A new design
    // puts the form as at start, the first moment selected.
    if (campo && campo->isVisible() && efecto != "AccNuevo") {
        QCOMPARE(campo->text(), texto);
        QCOMPARE(campo->cursorPosition(), 0);
    }
}

void PruebaTeclasXcb::todasLasTeclasDeLaAyuda() {
    // The table above holds every shortcut of the window's commands.
    QStringList conTecla, enLaTabla;
    for (const QAction* accion : programa->padre->findChildren<QAction*>())
        if (!accion->shortcut().isEmpty() && !accion->objectName().isEmpty())
            conTecla << accion->objectName() + " " + accion->shortcut().toString();
    for (const Atajo& a : Atajos)
        if (QString(a.efecto).startsWith("Acc"))
            enLaTabla << QString(a.efecto) + " " + QKeySequence(a.tecla).toString();
    conTecla.sort();
    enLaTabla.sort();
    QCOMPARE(conTecla, enLaTabla);
}

void PruebaTeclasXcb::introEnLaListaAbiertaSoloElige_data() {
    QTest::addColumn<QKeyCombination>("tecla");
    QTest::newRow("Intro") << QKeyCombination(Qt::Key_Return);
    QTest::newRow("Intro del teclado numérico") << QKeyCombination(Qt::Key_Enter);
}

void PruebaTeclasXcb::introEnLaListaAbiertaSoloElige() {
    QFETCH(QKeyCombination, tecla);
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    QLineEdit* fckj = programa->Campo("Txtfckj");
    QCOMPARE(lista->currentText(), QString("40"));
    const QString antes = fckj->text();
    lista->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return lista->hasFocus(); }));
    QSignalSpy calculada(&programa->Datos(), &FrmDatos::Calcular);

    QVERIFY(prueba::PulsarTeclaReal(Qt::ALT | Qt::Key_Down));
    QVERIFY(QTest::qWaitFor([&] { return lista->view()->isVisible(); }));
    QVERIFY(prueba::PulsarTeclaReal(Qt::Key_Down));
    QVERIFY(prueba::PulsarTeclaReal(tecla));
    QVERIFY(QTest::qWaitFor([&] { return !lista->view()->isVisible(); }));
    // Let anything that the key set going run.
    QTest::qWait(50);

    QCOMPARE(lista->currentText(), QString("45"));
    QVERIFY(fckj->text() != antes); // the strength on the day follows the entry chosen
    QCOMPARE(calculada.size(), 0);
    QVERIFY(programa->Datos().isVisible());
    QVERIFY(programa->mensajes->avisos.isEmpty());
    // Once the list is closed, the key calculates again.
    QVERIFY(prueba::PulsarTeclaReal(tecla));
    QCOMPARE(calculada.size(), 1);
}

void PruebaTeclasXcb::alEmpezarSeEscribeSobreElMomento() {
    // As the program comes up, the focus is in the first moment with its text selected.
    QLineEdit* m1 = programa->Campo("TxtM1");
    QVERIFY(QTest::qWaitFor([&] { return m1->hasFocus(); }));
    QCOMPARE(m1->selectedText(), QString("900"));
    QVERIFY(prueba::EscribirReal("1000"));
    QCOMPARE(m1->text(), QString("1000"));
}

void PruebaTeclasXcb::cerrarSinGuardarConLaCajaReal_data() {
    QTest::addColumn<QKeyCombination>("tecla"); // the answer, typed in the box
    QTest::addColumn<bool>("cierra");
    QTest::addColumn<bool>("guarda");
    QTest::newRow("Intro, Sí por omisión") << QKeyCombination(Qt::Key_Return) << true << true;
    QTest::newRow("Alt+N, No") << (Qt::ALT | Qt::Key_N) << true << false;
    QTest::newRow("Escape, Cancelar") << QKeyCombination(Qt::Key_Escape) << false << false;
}

void PruebaTeclasXcb::cerrarSinGuardarConLaCajaReal() {
    // A design typed in and never saved, the main window closed as its close box does: the real
    // question, answered by the keyboard.
    QFETCH(QKeyCombination, tecla);
    QFETCH(bool, cierra);
    QFETCH(bool, guarda);
    programa.reset();
    QTemporaryDir carpeta;
    auto dialogos = std::make_unique<DialogosPrueba>();
    dialogos->rutaGuardar = carpeta.filePath("viga.pretensado");
    FrmPadre padre(std::make_unique<MensajesQt>(), std::move(dialogos));
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    QVERIFY(prueba::EscribirReal("1000"));
    QCOMPARE(padre.windowTitle(), QString("Optimización de Pretensado — Sin título*"));

    QString titulo, texto;
    bool visto = false;
    AlAbrirse<QMessageBox>(
        [&](QMessageBox* caja) {
            titulo = caja->windowTitle();
            texto = caja->text();
            // An access key presses its button a moment later.
            if (!prueba::PulsarTeclaReal(tecla) ||
                !QTest::qWaitFor([caja] { return !caja->isVisible(); }, 2000))
                caja->reject(); // never left open
        },
        &visto);
    const bool cerrada = padre.close();
    QVERIFY(visto);
    QCOMPARE(titulo, QString("Sin título"));
    QCOMPARE(texto, QString("¿Guardar los cambios?"));
    QCOMPARE(cerrada, cierra);
    QCOMPARE(padre.isVisible(), !cierra);
    const Esperado<TextosDiseno> guardado = AbrirDiseno(carpeta.filePath("viga.pretensado"));
    QCOMPARE(bool(guardado), guarda);
    if (guarda)
        QCOMPARE(guardado->TxtM1, QString("1000"));
}

QTEST_MAIN(PruebaTeclasXcb)
#include "PruebaTeclasXcb.moc"
