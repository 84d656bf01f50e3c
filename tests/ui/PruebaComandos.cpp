// The commands beyond the buttons: their shortcuts from either form and from any control, the
// forms' context menus that list them, and the help box.
#include "Ayudas.h"

#include "Modales.h"
#include "diagram/PicGrafico.h"
#include "ui/Comandos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

using namespace pretensado;

namespace {

enum class Formulario { Datos, Resultados };

// The texts and shortcuts of a menu's entries, "text|shortcut".
QStringList Entradas(const QMenu& menu) {
    QStringList entradas;
    for (const QAction* accion : menu.actions())
        if (!accion->isSeparator())
            entradas << accion->text() + "|" + accion->shortcut().toString();
    return entradas;
}

const QStringList MenuDiseno = {"&Nuevo diseño|Ctrl+N",        "&Abrir diseño…|Ctrl+O",
                                "&Guardar diseño|Ctrl+S",      "Guardar diseño &como…|Ctrl+Shift+S",
                                "Datos del &proyecto…|Ctrl+I", "A&yuda|F1"};
const QStringList MenuResultados = {"&Exportar informe PDF…|Ctrl+E", "&Imprimir…|Ctrl+P",
                                    "Copiar &resultados|Ctrl+Shift+C", "Copiar &diagrama|",
                                    "Guardar diagrama co&mo…|"};

} // namespace

Q_DECLARE_METATYPE(Formulario)

class PruebaComandos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { programa.reset(); }

    void atajos_data();
    void atajos();
    void menuContextual_data();
    void menuContextual();
    void menuDeUnCampo();
    void ordenDesdeElMenu();
    void ayuda();
    void ayudaConLaCajaReal();
    void sinBarraDeMenus();

private:
    // The menu that a right click on the control shows, and closes it; empty when none shows
    // or the control's own menu shows.
    QStringList MenuAlPulsar(QWidget& control, QPoint donde);
    QWidget& Mostrar(Formulario formulario);

    std::unique_ptr<Programa> programa;
};

void PruebaComandos::init() {
    programa = std::make_unique<Programa>();
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
}

QWidget& PruebaComandos::Mostrar(Formulario formulario) {
    if (formulario == Formulario::Datos)
        return programa->Datos();
    programa->Calcular();
    return programa->Resultados();
}

QStringList PruebaComandos::MenuAlPulsar(QWidget& control, QPoint donde) {
    QStringList entradas;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            visto = true;
            entradas = Entradas(*menu);
            menu->close();
        }
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, control.mapToGlobal(donde));
    QApplication::sendEvent(&control, &evento);
    if (!visto)
        return {"(ningún menú)"};
    return entradas;
}

void PruebaComandos::atajos_data() {
    QTest::addColumn<Formulario>("formulario");
    QTest::addColumn<QString>("control"); // where the focus is
    QTest::addColumn<QKeySequence>("tecla");
    QTest::addColumn<QString>("efecto");
    const QKeySequence abrir(Qt::CTRL | Qt::Key_O), guardar(Qt::CTRL | Qt::Key_S),
        guardarComo(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ayuda(Qt::Key_F1);
    const std::tuple<Formulario, const char*, const char*> lugares[] = {
        {Formulario::Datos, "TxtM1", "datos, en un campo"},
        {Formulario::Datos, "Cmbfck", "datos, en la lista"},
        {Formulario::Datos, "ChkCemento", "datos, en la casilla"},
        {Formulario::Resultados, "TxtPmin", "resultados, en un campo"},
        {Formulario::Resultados, "PicGrafico", "resultados, en el diagrama"},
        {Formulario::Resultados, "CmdVolver", "resultados, en un botón"},
    };
    for (const auto& [formulario, control, lugar] : lugares) {
        QTest::addRow("Ctrl+O, %s", lugar) << formulario << control << abrir << "abrir";
        QTest::addRow("Ctrl+S, %s", lugar) << formulario << control << guardar << "guardar";
        QTest::addRow("Ctrl+Mayús+S, %s", lugar)
            << formulario << control << guardarComo << "guardar";
        QTest::addRow("F1, %s", lugar) << formulario << control << ayuda << "ayuda";
    }
}

void PruebaComandos::atajos() {
    QFETCH(Formulario, formulario);
    QFETCH(QString, control);
    QFETCH(QKeySequence, tecla);
    QFETCH(QString, efecto);
    QWidget& forma = Mostrar(formulario);
    auto* destino = programa->Control(forma, qPrintable(control));
    QVERIFY(destino);
    destino->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), destino);
    const QString antes =
        qobject_cast<QLineEdit*>(destino) ? qobject_cast<QLineEdit*>(destino)->text() : QString();

    QTest::keyClick(destino, tecla[0].key(), tecla[0].keyboardModifiers());
    QCOMPARE(programa->dialogos->abrir.size(), efecto == "abrir" ? 1 : 0);
    QCOMPARE(programa->dialogos->guardar.size(), efecto == "guardar" ? 1 : 0);
    QCOMPARE(programa->mensajes->ayudas.size(), efecto == "ayuda" ? 1 : 0);
    // The key did nothing else to the field.
    if (auto* campo = qobject_cast<QLineEdit*>(destino))
        QCOMPARE(campo->text(), antes);
}

void PruebaComandos::menuContextual_data() {
    QTest::addColumn<Formulario>("formulario");
    QTest::addColumn<QString>("control"); // empty: the form's inner area
    QTest::newRow("fondo de los datos") << Formulario::Datos << "";
    QTest::newRow("marco de los datos") << Formulario::Datos << "FraHormigon";
    QTest::newRow("rótulo de los datos") << Formulario::Datos << "LblM1";
    QTest::newRow("casilla") << Formulario::Datos << "ChkCemento";
    QTest::newRow("botón Calcular") << Formulario::Datos << "CmdCalcular";
    QTest::newRow("fondo de los resultados") << Formulario::Resultados << "";
    QTest::newRow("marco de los resultados") << Formulario::Resultados << "FraPretensado";
    QTest::newRow("leyenda") << Formulario::Resultados << "Label5";
    QTest::newRow("diagrama") << Formulario::Resultados << "PicGrafico";
}

void PruebaComandos::menuContextual() {
    QFETCH(Formulario, formulario);
    QFETCH(QString, control);
    auto& forma = static_cast<QMdiSubWindow&>(Mostrar(formulario));
    QWidget* destino = control.isEmpty() ? &static_cast<FormularioHijo&>(forma).Interior()
                                         : programa->Control(forma, qPrintable(control));
    QVERIFY(destino);
    QCOMPARE(MenuAlPulsar(*destino, QPoint(2, 2)),
             formulario == Formulario::Datos ? MenuDiseno : MenuDiseno + MenuResultados);
}

void PruebaComandos::menuDeUnCampo() {
    // A text field keeps the toolkit's own menu: copy, paste, undo.
    QLineEdit* campo = programa->Campo("TxtM1");
    const QStringList propio = MenuAlPulsar(*campo, QPoint(2, 2));
    QVERIFY(!propio.isEmpty());
    QVERIFY(propio != MenuDiseno);
    for (const QString& entrada : MenuDiseno)
        QVERIFY(!propio.contains(entrada));
}

void PruebaComandos::ordenDesdeElMenu() {
    // An entry chosen from the menu does what its shortcut does.
    QWidget* fondo = &programa->Datos().Interior();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        visto = true;
        for (QAction* accion : menu->actions())
            if (accion->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)) {
                menu->setActiveAction(accion);
                QTest::keyClick(menu, Qt::Key_Return);
            }
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2),
                             fondo->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(fondo, &evento);
    QVERIFY(visto);
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    QCOMPARE(programa->dialogos->guardar[0][0], QString("Guardar diseño"));
}

void PruebaComandos::ayuda() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(programa->mensajes->ayudas.size(), 1);
    QCOMPARE(programa->mensajes->ayudas[0].first, QString("Ayuda de Optimización de Pretensado"));
    const QString texto = programa->mensajes->ayudas[0].second;
    const char* const partes[] = {
        // what the program does, its units, how numbers are typed, the version
        "fuerza de pretensado", "kN·m", "MPa", "m⁴", "«0,6», «0.6» y «.6»", "1.1.0",
        // every shortcut with its command
        "<b>Ctrl+N</b></td><td>Nuevo diseño", "<b>Ctrl+O</b></td><td>Abrir diseño",
        "<b>Ctrl+S</b></td><td>Guardar diseño", "<b>F1</b></td><td>Ayuda",
        "<b>Ctrl+E</b></td><td>Exportar informe PDF", "<b>Ctrl+P</b></td><td>Imprimir",
        "<b>menú</b></td><td>Copiar diagrama", "<b>menú</b></td><td>Guardar diagrama como",
        "<b>Intro</b></td><td>Calcular", "<b>Alt+V</b></td><td>Volver",
        "<b>Alt+S</b></td><td>Salir", "botón derecho"};
    for (const char* parte : partes)
        QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);
    // The keys as the menus show them.
    QVERIFY(texto.contains(Comandos::TextoTecla(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)) +
                           "</b></td><td>Guardar diseño como"));
    QVERIFY(texto.contains(Comandos::TextoTecla(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)) +
                           "</b></td><td>Copiar resultados"));
}

void PruebaComandos::ayudaConLaCajaReal() {
    programa.reset();
    FrmPadre padre; // the real boxes
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    // Read first and closed at once, so that a failed check cannot leave the box open.
    QString titulo, boton, mostrado;
    QDialogButtonBox::StandardButtons botones;
    bool vista = false, cabe = false, sinBarras = true;
    AlAbrirse<QDialog>(
        [&](QDialog* caja) {
            titulo = caja->windowTitle();
            auto* cajaBotones = caja->findChild<QDialogButtonBox*>();
            botones = cajaBotones->standardButtons();
            boton = cajaBotones->button(QDialogButtonBox::Ok)->text();
            auto* texto = caja->findChild<QTextBrowser*>("TxtAyuda");
            mostrado = texto->toPlainText();
            // The window and its button inside the screen's free area.
            const QRect libre = caja->screen()->availableGeometry();
            cabe =
                libre.contains(caja->frameGeometry()) &&
                libre.contains(QRect(cajaBotones->mapToGlobal(QPoint(0, 0)), cajaBotones->size()));
            sinBarras = !texto->verticalScrollBar()->isVisible();
            QTest::keyClick(caja->focusWidget(), Qt::Key_Return);
        },
        &vista);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(vista);
    QCOMPARE(titulo, QString("Ayuda de Optimización de Pretensado"));
    QCOMPARE(botones, QDialogButtonBox::Ok);
    QCOMPARE(boton, QString("Aceptar"));
    QVERIFY(mostrado.contains("Ctrl+Shift+S"));
    QVERIFY(cabe);
    // The text is longer than the window: it scrolls.
    QVERIFY(!sinBarras);
    QVERIFY(padre.isVisible());
}

void PruebaComandos::sinBarraDeMenus() {
    // The commands add neither a menu bar nor buttons.
    programa->Calcular();
    QVERIFY(!programa->padre->findChild<QMenuBar*>());
    QCOMPARE(programa->Datos().findChildren<QPushButton*>().size(), 1);
    QCOMPARE(programa->Resultados().findChildren<QPushButton*>().size(), 2);
}

QTEST_MAIN(PruebaComandos)
#include "PruebaComandos.moc"
