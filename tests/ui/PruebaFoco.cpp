// The focus where the user left it: Back and Calculate give each form its focus back, the day
// field is evaluated when the user leaves it, Click and Enter give the same results, the close
// boxes lead somewhere.
#include "Ayudas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace pretensado;

class PruebaFoco : public QObject {
    Q_OBJECT
private slots:
    void init() {
        programa = std::make_unique<Programa>();
        QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    }
    void cleanup() { programa.reset(); }

    void focoDeDatosTrasVolver_data();
    void focoDeDatosTrasVolver();
    void focoDeResultadosTrasCalcular_data();
    void focoDeResultadosTrasCalcular();
    void diaEscritoYEnter();
    void mismasEntradasMismosResultados_data();
    void mismasEntradasMismosResultados();
    void fckjEscritoAManoSeConserva();
    void fckjEscritoAManoDesdeElDia_data();
    void fckjEscritoAManoDesdeElDia();
    void ponerDiseno_data();
    void ponerDiseno();
    void ventanaActivadaDeNuevoNoSelecciona();
    void clicEnElFondoNoSaleDelDia_data();
    void clicEnElFondoNoSaleDelDia();
    void cerrarDatos_data();
    void cerrarDatos();
    void cerrarResultadosVuelve();
    void resultadosMaximizadosVuelvenNormales();

private:
    QWidget* Foco() {
        QWidget* foco = QApplication::focusWidget();
        // The strength list's own text box stands for the list.
        if (foco && qobject_cast<QComboBox*>(foco->parentWidget()))
            foco = foco->parentWidget();
        return foco;
    }
    QString NombreDelFoco() { return Foco() ? Foco()->objectName() : QString(); }
    void Volver() { programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click(); }
    std::unique_ptr<Programa> programa;
};

void PruebaFoco::focoDeDatosTrasVolver_data() {
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"TxtM1", "TxtMkfrec", "Cmbfck", "TxtDia", "ChkCemento", "Txtfckj", "Txtvsup", "Txtvinf",
          "Txtcsup", "Txtcinf", "TxtInerc", "Txte0", "CmdCalcular"})
        QTest::newRow(control) << control;
}

// Where the focus was when Enter calculated → where it is after Back: the same control, its
// caret where it was and nothing selected anew.
void PruebaFoco::focoDeDatosTrasVolver() {
    QFETCH(QString, control);
    QWidget* widget = programa->Control(programa->Datos(), qPrintable(control));
    widget->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents(); // the selection of a click is made once it is done
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (campo)
        campo->setCursorPosition(1);
    const QString fckj = programa->Campo("Txtfckj")->text();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(programa->Resultados().isVisible());
    Volver();

    QVERIFY(programa->Datos().isVisible());
    QCOMPARE(NombreDelFoco(), control);
    if (campo) {
        QVERIFY(!campo->hasSelectedText());
        QCOMPARE(campo->cursorPosition(), 1);
    }
    QCOMPARE(programa->Campo("Txtfckj")->text(), fckj);
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaFoco::focoDeResultadosTrasCalcular_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : {"TxtPmin", "TxtPmax", "CmdSalir", "CmdVolver", "PicGrafico",
                                "TxtDiferencia", "TxtP12", "Txte23"})
        QTest::newRow(control) << control;
}

// Where the focus was in the results when Back was pressed → where it is after Calculate.
void PruebaFoco::focoDeResultadosTrasCalcular() {
    QFETCH(QString, control);
    programa->Calcular();
    FrmResultados& resultados = programa->Resultados();
    programa->Control(resultados, qPrintable(control))->setFocus(Qt::TabFocusReason);
    QCOMPARE(NombreDelFoco(), control);
    // Back by its access key, which leaves the focus where it is.
    QTest::keyClick(programa->padre->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(programa->Datos().isVisible());
    QCOMPARE(NombreDelFoco(), QString("TxtM1"));

    programa->Calcular();
    QVERIFY(resultados.isVisible());
    QCOMPARE(NombreDelFoco(), control);
}

// A day typed and Enter: the calculation works out the strength for that day first, with the
// warning; after Back, leaving the day field evaluates it again.
void PruebaFoco::diaEscritoYEnter() {
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dia, "30");
    QTest::keyClick(dia, Qt::Key_Return);

    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].second,
             QString("El día de tesado ha de estar entre 3 y 28 días"));
    QCOMPARE(dia->text(), QString("9"));
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("30,95"));
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, 30.95f);
    QVERIFY(programa->Resultados().isVisible());

    Volver();
    QCOMPARE(QApplication::focusWidget(), dia);
    dia->selectAll();
    QTest::keyClicks(dia, "28");
    QTest::keyClick(dia, Qt::Key_Tab);
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("40"));
    QCOMPARE(NombreDelFoco(), QString("ChkCemento"));
    QCOMPARE(programa->mensajes->avisos.size(), 1);
}

void PruebaFoco::mismasEntradasMismosResultados_data() {
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("fck");
    QTest::addColumn<QString>("fckj");
    QTest::addColumn<QString>("p12");
    QTest::addColumn<int>("avisos");
    QTest::newRow("50, clic") << false << "50"
                              << "38,1"
                              << "7484,24" << 0;
    QTest::newRow("50, Enter") << true << "50"
                               << "38,1"
                               << "7484,24" << 0;
    // A strength that is no number: one box, and no calculation.
    QTest::newRow("cincuenta, clic") << false << "cincuenta"
                                     << ""
                                     << "" << 1;
    QTest::newRow("cincuenta, Enter") << true << "cincuenta"
                                      << ""
                                      << "" << 1;
}

// A strength typed into the list, then Calculate by click or by Enter in the list.
void PruebaFoco::mismasEntradasMismosResultados() {
    QFETCH(bool, enter);
    QFETCH(QString, fck);
    QFETCH(QString, fckj);
    QFETCH(QString, p12);
    QFETCH(int, avisos);
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    lista->setFocus(Qt::TabFocusReason);
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), fck);
    if (enter)
        QTest::keyClick(lista->lineEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(programa->Control(programa->Datos(), "CmdCalcular"), Qt::LeftButton);

    QCOMPARE(programa->mensajes->avisos.size(), avisos);
    QCOMPARE(programa->Campo("Txtfckj")->text(), fckj);
    if (avisos == 0) {
        QVERIFY(programa->Resultados().isVisible());
        QCOMPARE(programa->Resultado("TxtP12")->text(), p12);
    } else {
        QCOMPARE(programa->mensajes->avisos[0].second,
                 QString("El valor de «fck(MPa)» no es un número."));
        QVERIFY(programa->Datos().isVisible());
        QCOMPARE(NombreDelFoco(), QString("Cmbfck"));
        QCOMPARE(lista->lineEdit()->selectedText(), fck);
    }
}

void PruebaFoco::fckjEscritoAManoSeConserva() {
    // Typed by hand, then a new day typed but not left: the day is worked out with its warning,
    // and the user's strength stays.
    programa->Campo("Txtfckj")->setText("35");
    programa->Campo("TxtDia")->setText("30");
    programa->Calcular();
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->Campo("TxtDia")->text(), QString("9"));
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("35"));
    QVERIFY(programa->Resultados().isVisible());
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, 35.0f);
    const Esperado<Calculo> calculo = CalcularResultados(*LeerDatos(programa->Datos().Textos()));
    QCOMPARE(programa->Resultado("TxtP12")->text(), QString::fromStdString(calculo->Textos.TxtP12));
}

// From the day field, unchanged, a click on Calcular, Enter and the access key keep a strength
// typed by hand: the same results by every path.
void PruebaFoco::fckjEscritoAManoDesdeElDia_data() {
    QTest::addColumn<int>("camino");
    QTest::newRow("clic") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Alt+C") << 2;
}

void PruebaFoco::fckjEscritoAManoDesdeElDia() {
    QFETCH(int, camino);
    programa->Campo("Txtfckj")->setText("35");
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    auto* calcular = programa->Control<QPushButton>(programa->Datos(), "CmdCalcular");
    if (camino == 0)
        QTest::mouseClick(calcular, Qt::LeftButton);
    else if (camino == 1)
        QTest::keyClick(dia, Qt::Key_Return);
    else
        QTest::keyClick(dia, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(programa->Resultados().isVisible());
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("35"));
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, 35.0f);
    const Esperado<Calculo> calculo = CalcularResultados(*LeerDatos(programa->Datos().Textos()));
    QCOMPARE(programa->Resultado("TxtP12")->text(), QString::fromStdString(calculo->Textos.TxtP12));
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaFoco::ponerDiseno_data() {
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("fckj");
    QTest::addColumn<int>("aMano"); // the design's word on Txtfckj: 1 by hand, 0 not, -1 none
    QTest::addColumn<QString>("diaDespues");
    QTest::addColumn<QString>("fckjDespues");
    QTest::addColumn<int>("avisos");
    QTest::newRow("el del día") << "7"
                                << "30" << 0 << "7"
                                << "30" << 0;
    QTest::newRow("escrito a mano") << "7"
                                    << "29" << 1 << "7"
                                    << "29" << 0;
    QTest::newRow("día fuera de plazo") << "30"
                                        << "30,95" << 0 << "9"
                                        << "30,95" << 1;
    // Saved with a day typed but not left: the strength shown was another day's.
    QTest::newRow("día escrito sin salir") << "3"
                                           << "30,48" << 0 << "3"
                                           << "22" << 0;
    // A design that does not say: its text stands where it differs.
    QTest::newRow("sin decir, distinto") << "7"
                                         << "29" << -1 << "7"
                                         << "29" << 0;
    QTest::newRow("sin decir, el del día") << "7"
                                           << "30" << -1 << "7"
                                           << "30" << 0;
}

// A design put into the form as a whole: the strength follows its entries as leaving the day
// field does, and its own text stands where it was typed by hand.
void PruebaFoco::ponerDiseno() {
    QFETCH(QString, dia);
    QFETCH(QString, fckj);
    QFETCH(int, aMano);
    QFETCH(QString, diaDespues);
    QFETCH(QString, fckjDespues);
    QFETCH(int, avisos);
    TextosDiseno diseno = programa->Datos().Diseno();
    diseno.TxtM1 = "950";
    diseno.TxtDia = dia;
    diseno.Txtfckj = fckj;
    diseno.FckjAMano = aMano < 0 ? std::nullopt : std::optional<bool>(aMano == 1);
    programa->Datos().PonerDiseno(diseno);

    QCOMPARE(programa->mensajes->avisos.size(), avisos);
    QCOMPARE(programa->Campo("TxtM1")->text(), QString("950"));
    QCOMPARE(programa->Campo("TxtDia")->text(), diaDespues);
    QCOMPARE(programa->Campo("Txtfckj")->text(), fckjDespues);
    // The calculation takes them as they stand, with no second warning.
    programa->Calcular();
    QCOMPARE(programa->mensajes->avisos.size(), avisos);
    QCOMPARE(programa->Campo("Txtfckj")->text(), fckjDespues);
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, *LeerNumero(fckjDespues.toStdString()));
}

void PruebaFoco::ventanaActivadaDeNuevoNoSelecciona() {
    QLineEdit* campo = programa->Campo("TxtMkfrec");
    campo->setFocus(Qt::TabFocusReason);
    campo->setCursorPosition(2);
    QWidget otra;
    otra.show();
    otra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otra));
    programa->padre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QCOMPARE(QApplication::focusWidget(), campo);
    QVERIFY(!campo->hasSelectedText());
    QCOMPARE(campo->cursorPosition(), 2);
}

void PruebaFoco::clicEnElFondoNoSaleDelDia_data() {
    QTest::addColumn<Qt::MouseButton>("boton");
    QTest::newRow("izquierdo") << Qt::LeftButton;
    QTest::newRow("derecho") << Qt::RightButton;
}

// A click on the form's background gives the focus straight back to the day field: the day is
// not left, so it is not evaluated.
void PruebaFoco::clicEnElFondoNoSaleDelDia() {
    QFETCH(Qt::MouseButton, boton);
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dia, "30");
    auto* fondo = programa->Control(programa->Datos(), "FrmDatosInterior");
    QVERIFY(fondo);
    // The context menu of a right click is closed once it is up.
    QTimer::singleShot(100, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    QTest::mouseClick(fondo, boton, {}, QPoint(4, 4));
    QTest::qWait(150);
    QVERIFY(programa->mensajes->avisos.isEmpty());
    QCOMPARE(dia->text(), QString("30"));
    QCOMPARE(QApplication::focusWidget(), dia);
}

void PruebaFoco::cerrarDatos_data() {
    QTest::addColumn<bool>("respuesta");
    QTest::newRow("No") << false;
    QTest::newRow("Sí") << true;
}

// The data form's close box asks the Exit question; the day field is not evaluated.
void PruebaFoco::cerrarDatos() {
    QFETCH(bool, respuesta);
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dia, "30");
    QSignalSpy terminar(&programa->padre->Calculo(), &CalculoPretensado::Terminar);
    programa->mensajes->respuesta = respuesta;
    // The day typed is a change: on Yes the save question follows, answered No.
    programa->mensajes->respuestaConCancelar = Respuesta::No;

    programa->Datos().close();

    QCOMPARE(programa->mensajes->preguntas.size(), respuesta ? 2 : 1);
    QCOMPARE(programa->mensajes->preguntas[0].first, QString("Salir de Tesavig"));
    QCOMPARE(programa->mensajes->preguntas[0].second, QString("Desea salir del programa?"));
    QVERIFY(programa->mensajes->avisos.isEmpty());
    QCOMPARE(terminar.size(), respuesta ? 1 : 0);
    QCOMPARE(programa->padre->isVisible(), !respuesta);
    if (!respuesta) {
        QVERIFY(programa->Datos().isVisible());
        QCOMPARE(dia->text(), QString("30"));
        QCOMPARE(QApplication::focusWidget(), dia);
    }
}

void PruebaFoco::cerrarResultadosVuelve() {
    programa->Calcular();
    programa->Resultados().close();
    QVERIFY(programa->Datos().isVisible());
    QVERIFY(!programa->Resultados().isVisible());
    QCOMPARE(NombreDelFoco(), QString("TxtM1"));
    QVERIFY(programa->mensajes->preguntas.isEmpty());
}

void PruebaFoco::resultadosMaximizadosVuelvenNormales() {
    programa->Calcular();
    FrmResultados& resultados = programa->Resultados();
    const QRect disenado = resultados.geometry();
    resultados.showMaximized();
    QVERIFY(resultados.isMaximized());
    Volver();
    programa->Calcular();
    QVERIFY(!resultados.isMaximized());
    QVERIFY(!(resultados.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
    QCOMPARE(resultados.geometry(), disenado);
}

QTEST_MAIN(PruebaFoco)
#include "PruebaFoco.moc"
