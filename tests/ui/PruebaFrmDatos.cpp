// The data form: its controls as designed, the strength on the tensioning day, selection on
// entry, the focus order, Enter and the corner rule.
#include "Ayudas.h"
#include "Modales.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <limits>

using namespace pretensado;

class PruebaFrmDatos : public QObject {
    Q_OBJECT
private slots:
    void init() { programa = std::make_unique<Programa>(); }
    void ayudasEmergentes();
    void cleanup() { programa.reset(); }

    void textosIniciales_data();
    void textosIniciales();
    void listaDeResistencias();
    void lugares_data();
    void lugares();
    void rotulos_data();
    void rotulos();

    void fckjAlSalirDelDia_data();
    void fckjAlSalirDelDia();
    void salirDelDiaSinCambiosConservaFckj();
    void escribirEnElDiaNoRecalcula();
    void calcularTrasCambiosSinSuEvento_data();
    void calcularTrasCambiosSinSuEvento();
    void diaQueNoEsNumeroYCalcular();
    void pegarTextoLargo();
    void clicEnLaCasillaYEnSuRotulo();
    void rotuloDeLaCasillaEnSuCaja();
    void elegirDeLaLista();
    void tesadoYLeyDeFckj();
    void advertenciaConLaCajaReal();
    void clicEnCalcularConLaCajaReal();

    void seleccionAlEntrar_data();
    void seleccionAlEntrar();
    void seleccionAlEntrarConElRaton();
    void ordenDeTabulacion();
    void enterCalcula_data();
    void enterCalcula();
    void teclaDeAcceso();
    void esquinaDeCalcular_data();
    void esquinaDeCalcular();

private:
    void SalirDelDia(const QString& texto);
    std::unique_ptr<Programa> programa;
};

void PruebaFrmDatos::textosIniciales_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::newRow("M1") << "TxtM1"
                        << "900";
    QTest::newRow("Mk,frec") << "TxtMkfrec"
                             << "1750";
    QTest::newRow("día") << "TxtDia"
                         << "8";
    QTest::newRow("fck,j") << "Txtfckj"
                           << "30,48";
    QTest::newRow("vsup") << "Txtvsup"
                          << "0.6";
    QTest::newRow("vinf") << "Txtvinf"
                          << "0.6";
    QTest::newRow("csup") << "Txtcsup"
                          << "0.199";
    QTest::newRow("cinf") << "Txtcinf"
                          << "0.199";
    QTest::newRow("Inerc.") << "TxtInerc"
                            << "0.086";
    QTest::newRow("e0") << "Txte0"
                        << "0.5";
}

void PruebaFrmDatos::textosIniciales() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QLineEdit* campo = programa->Campo(qPrintable(control));
    QVERIFY(campo);
    QCOMPARE(campo->text(), texto);
    QVERIFY(!campo->isReadOnly());
    // No limit of the form's own: Qt's 32767 would cut a long paste without a word.
    QCOMPARE(campo->maxLength(), std::numeric_limits<int>::max());
}

void PruebaFrmDatos::listaDeResistencias() {
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    QVERIFY(lista);
    QVERIFY(lista->isEditable());
    QCOMPARE(lista->currentText(), QString("40"));
    QStringList entradas;
    for (int i = 0; i < lista->count(); ++i)
        entradas << lista->itemText(i);
    QCOMPARE(entradas, QStringList({"30", "35", "40", "45"}));
    auto* casilla = programa->Control<QCheckBox>(programa->Datos(), "ChkCemento");
    QVERIFY(casilla->isChecked());
    QCOMPARE(casilla->text(), QString("Cemento de endurecimiento rápido"));
}

void PruebaFrmDatos::lugares_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("contenedor");
    QTest::addColumn<QRectF>("lugar");
    QTest::newRow("FraMomentos") << "FraMomentos"
                                 << "" << QRectF(360, 240, 3015, 1575);
    QTest::newRow("FraHormigon") << "FraHormigon"
                                 << "" << QRectF(360, 1920, 3015, 2295);
    QTest::newRow("FraGeometria") << "FraGeometria"
                                  << "" << QRectF(3720, 240, 2175, 2775);
    QTest::newRow("LblM2") << "LblM2"
                           << "FraMomentos" << QRectF(360, 750, 1095, 255);
    QTest::newRow("TxtMkfrec") << "TxtMkfrec"
                               << "FraMomentos" << QRectF(1560, 720, 1215, 285);
    QTest::newRow("Cmbfck") << "Cmbfck"
                            << "FraHormigon" << QRectF(1800, 360, 735, 315);
    QTest::newRow("ChkCemento") << "ChkCemento"
                                << "FraHormigon" << QRectF(600, 1080, 1935, 615);
    QTest::newRow("Txtfckj") << "Txtfckj"
                             << "FraHormigon" << QRectF(1800, 1680, 735, 285);
    QTest::newRow("LblInerc") << "LblInerc"
                              << "FraGeometria" << QRectF(240, 1830, 615, 255);
    QTest::newRow("Txte0") << "Txte0"
                           << "FraGeometria" << QRectF(960, 2280, 735, 285);
}

void PruebaFrmDatos::lugares() {
    QFETCH(QString, control);
    QFETCH(QString, contenedor);
    QFETCH(QRectF, lugar);
    auto* widget = programa->Control(programa->Datos(), qPrintable(control));
    QVERIFY(widget);
    if (!contenedor.isEmpty())
        QCOMPARE(widget->parentWidget()->objectName(), contenedor);
    else
        QCOMPARE(widget->parentWidget(), &programa->Datos().Interior());
    const QRectF r = EnTwips(widget->geometry());
    COMPARAR_TWIPS(r.left(), lugar.left() * K());
    COMPARAR_TWIPS(r.top(), lugar.top() * K());
    COMPARAR_TWIPS(r.width(), lugar.width() * K());
    COMPARAR_TWIPS(r.height(), lugar.height() * K());
}

void PruebaFrmDatos::rotulos_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::newRow("FraMomentos") << "FraMomentos"
                                 << "Momentos";
    QTest::newRow("FraHormigon") << "FraHormigon"
                                 << "Material";
    QTest::newRow("FraGeometria") << "FraGeometria"
                                  << "Geometría";
    QTest::newRow("LblM1") << "LblM1"
                           << "M1 (KN·m)";
    QTest::newRow("LblM2") << "LblM2"
                           << "Mk,frec (KN·m)";
    QTest::newRow("Label1") << "Label1"
                            << "fck(MPa)";
    QTest::newRow("Label3") << "Label3"
                            << "Día j para tesar";
    QTest::newRow("Lblfckj") << "Lblfckj"
                             << "fck,j(MPa)";
    QTest::newRow("LblInerc") << "LblInerc"
                              << "Inerc.";
    QTest::newRow("Lble0") << "Lble0"
                           << "e0";
    QTest::newRow("CmdCalcular") << "CmdCalcular"
                                 << "&Calcular";
}

void PruebaFrmDatos::rotulos() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QWidget* widget = programa->Control(programa->Datos(), qPrintable(control));
    QVERIFY(widget);
    QFontMetrics fm(widget->font());
    if (auto* marco = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(marco->title(), texto);
    } else if (auto* rotulo = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(rotulo->text(), texto);
        QVERIFY(rotulo->alignment() & Qt::AlignRight);
        // The caption is readable whole in its box.
        QVERIFY(fm.horizontalAdvance(texto) <= rotulo->contentsRect().width());
        QVERIFY(fm.height() <= rotulo->contentsRect().height());
    } else if (auto* boton = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(boton->text(), texto);
    }
}

void PruebaFrmDatos::SalirDelDia(const QString& texto) {
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    dia->selectAll();
    QTest::keyClicks(dia, texto);
    if (texto.isEmpty())
        QTest::keyClick(dia, Qt::Key_Delete);
    QTest::keyClick(dia, Qt::Key_Tab);
}

void PruebaFrmDatos::fckjAlSalirDelDia_data() {
    QTest::addColumn<QString>("dia");
    QTest::addColumn<bool>("rapido");
    QTest::addColumn<QString>("fck");
    QTest::addColumn<QString>("fckj");
    QTest::addColumn<QString>("diaDespues");
    QTest::addColumn<QString>("aviso"); // the one message expected, or none

    const QString fuera = "El día de tesado ha de estar entre 3 y 28 días";
    QTest::newRow("día 3") << "3" << true << "40"
                           << "22"
                           << "3"
                           << "";
    QTest::newRow("día 28, normal") << "28" << false << "40"
                                    << "40"
                                    << "28"
                                    << "";
    QTest::newRow("día 7, normal") << "7" << false << "30"
                                   << "19,5"
                                   << "7"
                                   << "";
    QTest::newRow("día 7, rápido") << "7" << true << "40"
                                   << "30"
                                   << "7"
                                   << "";
    QTest::newRow("día 7.5, normal") << "7.5" << false << "40"
                                     << "26,33"
                                     << "7.5"
                                     << "";
    QTest::newRow("día 6, mitad al par") << "6" << false << "30"
                                         << "17,62"
                                         << "6"
                                         << "";
    QTest::newRow("día 2.99") << "2.99" << true << "40"
                              << "30,95"
                              << "9" << fuera;
    QTest::newRow("día 28.01") << "28.01" << true << "40"
                               << "30,95"
                               << "9" << fuera;
    QTest::newRow("día 0") << "0" << true << "40"
                           << "30,95"
                           << "9" << fuera;
    QTest::newRow("día negativo") << "-4" << true << "40"
                                  << "30,95"
                                  << "9" << fuera;
    QTest::newRow("día vacío") << "" << true << "40"
                               << ""
                               << ""
                               << "El valor de «Día j para tesar» no es un número.";
    QTest::newRow("día con letras") << "ocho" << true << "40"
                                    << ""
                                    << "ocho"
                                    << "El valor de «Día j para tesar» no es un número.";
}

void PruebaFrmDatos::fckjAlSalirDelDia() {
    QFETCH(QString, dia);
    QFETCH(bool, rapido);
    QFETCH(QString, fck);
    QFETCH(QString, fckj);
    QFETCH(QString, diaDespues);
    QFETCH(QString, aviso);
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    // Set from code, which runs no handler; leaving the day field then evaluates all three.
    programa->Control<QCheckBox>(programa->Datos(), "ChkCemento")->setChecked(rapido);
    programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->setEditText(fck);

    SalirDelDia(dia);

    QCOMPARE(programa->Campo("Txtfckj")->text(), fckj);
    QCOMPARE(programa->Campo("TxtDia")->text(), diaDespues);
    if (aviso.isEmpty()) {
        QVERIFY(programa->mensajes->avisos.isEmpty());
    } else {
        QCOMPARE(programa->mensajes->avisos.size(), 1);
        QCOMPARE(programa->mensajes->avisos[0].first, QString("Advertencia"));
        QCOMPARE(programa->mensajes->avisos[0].second, aviso);
    }
    // The focus went on to the next control, or back to a day that is no number.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(),
                 QString(aviso.startsWith("El valor") ? "TxtDia" : "ChkCemento"));
}

// A day that is no number, left, then Calculate: the day is named (once more as the click leaves
// it) and the focus goes back to it, never to the strength field that it emptied.
void PruebaFrmDatos::diaQueNoEsNumeroYCalcular() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    SalirDelDia("ocho");
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("TxtDia"));
    QTest::mouseClick(programa->Control(programa->Datos(), "CmdCalcular"), Qt::LeftButton);
    QCOMPARE(programa->mensajes->avisos.size(), 2);
    for (const auto& [titulo, texto] : programa->mensajes->avisos)
        QCOMPARE(texto, QString("El valor de «Día j para tesar» no es un número."));
    QVERIFY(programa->Datos().isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtDia"));
    QCOMPARE(programa->Campo("TxtDia")->selectedText(), QString("ocho"));
}

// A paste longer than Qt's default limit of a text box is kept whole, in every number field and
// in the strength list.
void PruebaFrmDatos::pegarTextoLargo() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    const QString largo = "0." + QString(99998, QLatin1Char('0')) + "1";
    QApplication::clipboard()->setText(largo);
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    for (QLineEdit* campo :
         {programa->Campo("Txte0"), programa->Campo("TxtM1"), lista->lineEdit()}) {
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(campo->text().size(), largo.size());
    }
}

// Leaving the day field with the entries unchanged gives the same strength: one typed by hand
// stays.
void PruebaFrmDatos::salirDelDiaSinCambiosConservaFckj() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    programa->Campo("Txtfckj")->setText("viejo");
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dia, Qt::Key_Tab);
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("viejo"));
}

void PruebaFrmDatos::escribirEnElDiaNoRecalcula() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    dia->selectAll();
    QTest::keyClicks(dia, "3");
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("30,48"));
    // Enter calculates with the strength of the day on screen, worked out first.
    QTest::keyClick(dia, Qt::Key_Return);
    QVERIFY(programa->Resultados().isVisible());
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, 22.0f);
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("22"));
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaFrmDatos::calcularTrasCambiosSinSuEvento_data() {
    QTest::addColumn<bool>("rapido");
    QTest::addColumn<QString>("fck");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("fckj");
    QTest::addColumn<float>("valor"); // in the record the lines read
    QTest::newRow("casilla desmarcada") << false << "40"
                                        << "8"
                                        << "26,67" << 26.67f;
    QTest::newRow("resistencia 30") << true << "30"
                                    << "8"
                                    << "22,86" << 22.86f;
    QTest::newRow("día 3") << true << "40"
                           << "3"
                           << "22" << 22.0f;
}

// Entries changed from code, which runs none of their handlers, as opening a design changes them:
// Calculate works the strength out from the entries on screen and calculates with it.
void PruebaFrmDatos::calcularTrasCambiosSinSuEvento() {
    QFETCH(bool, rapido);
    QFETCH(QString, fck);
    QFETCH(QString, dia);
    QFETCH(QString, fckj);
    QFETCH(float, valor);
    programa->Control<QCheckBox>(programa->Datos(), "ChkCemento")->setChecked(rapido);
    programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->setEditText(fck);
    programa->Campo("TxtDia")->setText(dia);
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("30,48"));
    programa->Calcular();
    QVERIFY(programa->Resultados().isVisible());
    QCOMPARE(programa->Campo("Txtfckj")->text(), fckj);
    QCOMPARE(programa->padre->Calculo().Diseno().fckj, valor);
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaFrmDatos::clicEnLaCasillaYEnSuRotulo() {
    auto* casilla = programa->Control<QCheckBox>(programa->Datos(), "ChkCemento");
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    QVERIFY(!casilla->isChecked());
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("26,67"));
    // A click on the wrapped caption, far from the box, toggles it as well.
    QTest::mouseClick(casilla, Qt::LeftButton, {},
                      QPoint(casilla->width() - 10, casilla->height() / 2));
    QVERIFY(casilla->isChecked());
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("30,48"));
}

void PruebaFrmDatos::rotuloDeLaCasillaEnSuCaja() {
    auto* casilla = programa->Control<CasillaMultilinea>(programa->Datos(), "ChkCemento");
    QVERIFY(casilla);
    // Wrapped, the caption stays within the box beside the indicator.
    const QRect caja = casilla->RectTexto();
    QVERIFY(casilla->rect().contains(caja));
    const QRect ocupado =
        QFontMetrics(casilla->font()).boundingRect(caja, Qt::TextWordWrap, casilla->text());
    QVERIFY(ocupado.width() <= caja.width());
    QVERIFY(ocupado.height() <= caja.height());
}

void PruebaFrmDatos::elegirDeLaLista() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    auto* lista = programa->Control<QComboBox>(programa->Datos(), "Cmbfck");
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Down); // chooses the next entry, "45"
    QCOMPARE(lista->currentText(), QString("45"));
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("34,29"));
    // Typing a strength chooses nothing: the shown strength stays.
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista->lineEdit(), "30");
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("34,29"));
}

// The tensioning type shows its factors and opens their fields only for "Otros"; the law of the
// strength on the day reruns it, as the strength list does.
void PruebaFrmDatos::tesadoYLeyDeFckj() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    auto* tesado = programa->Control<QComboBox>(programa->Datos(), "CmbTesado");
    QLineEdit* vacio = programa->Campo("TxtFactorVacio");
    QLineEdit* servicio = programa->Campo("TxtFactorServicio");
    QCOMPARE(tesado->currentText(), QString("Postesado adherente (1,10 / 0,90)"));
    QCOMPARE(vacio->text(), QString("1.1"));
    QCOMPARE(servicio->text(), QString("0.9"));
    QVERIFY(!vacio->isEnabled() && !servicio->isEnabled());

    tesado->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tesado, Qt::Key_Down);
    QCOMPARE(tesado->currentText(), QString("Pretesado o no adherente (1,05 / 0,95)"));
    QCOMPARE(vacio->text(), QString("1.05"));
    QCOMPARE(servicio->text(), QString("0.95"));
    QVERIFY(!vacio->isEnabled());
    QTest::keyClick(tesado, Qt::Key_Down);
    QCOMPARE(tesado->currentText(), QString("Otros"));
    QVERIFY(vacio->isEnabled() && servicio->isEnabled());
    QCOMPARE(vacio->text(), QString("1.05")); // the last type's, to be changed

    auto* ley = programa->Control<QComboBox>(programa->Datos(), "CmbLeyFckj");
    ley->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ley, Qt::Key_Down);
    QCOMPARE(ley->currentText(), QString("Código Estructural (EC2)"));
    QCOMPARE(programa->Campo("Txtfckj")->text(), QString("32,33"));
}

void PruebaFrmDatos::advertenciaConLaCajaReal() {
    programa.reset();
    FrmPadre padre; // the real message boxes
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    auto* dia = padre.findChild<QLineEdit*>("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    dia->setText("30");

    CajaVista caja;
    AlAbrirseLaCaja(caja, QMessageBox::Ok);
    QTest::keyClick(dia, Qt::Key_Tab);
    QVERIFY(caja.vista);
    QVERIFY(caja.cerrada);
    QCOMPARE(caja.titulo, QString("Advertencia"));
    QCOMPARE(caja.texto, QString("El día de tesado ha de estar entre 3 y 28 días"));
    QCOMPARE(caja.icono, QMessageBox::NoIcon);
    QCOMPARE(caja.botones, QMessageBox::Ok);
    QCOMPARE(caja.rotulos[QMessageBox::Ok], QString("Aceptar"));
    QCOMPARE(dia->text(), QString("9"));
    QCOMPARE(padre.findChild<QLineEdit*>("Txtfckj")->text(), QString("30,95"));
}

// A day out of range typed and a click on Calcular, with the real box: the warning once, then
// the calculation goes on.
void PruebaFrmDatos::clicEnCalcularConLaCajaReal() {
    programa.reset();
    FrmPadre padre;
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    auto* dia = padre.findChild<QLineEdit*>("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    dia->selectAll();
    QTest::keyClicks(dia, "30");
    auto* calcular = padre.findChild<QPushButton*>("CmdCalcular");

    CajaVista caja;
    AlAbrirseLaCaja(caja, QMessageBox::Ok);
    // Through the window, as the platform delivers a click, so that a modal box blocks it.
    const QPoint centro = calcular->mapTo(&padre, calcular->rect().center());
    QTest::mouseClick(padre.windowHandle(), Qt::LeftButton, {}, centro);
    QTRY_VERIFY(caja.vista);
    QVERIFY(caja.cerrada);
    QCOMPARE(caja.texto, QString("El día de tesado ha de estar entre 3 y 28 días"));
    QCOMPARE(dia->text(), QString("9"));
    QTRY_VERIFY(padre.findChild<FrmResultados*>() &&
                padre.findChild<FrmResultados*>()->isVisible());
    const Esperado<Calculo> calculo =
        CalcularResultados(*LeerDatos(padre.Calculo().Datos().Textos()));
    QCOMPARE(padre.findChild<QLineEdit*>("TxtP12")->text(),
             QString::fromStdString(calculo->Textos.TxtP12));
}

void PruebaFrmDatos::seleccionAlEntrar_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::FocusReason>("razon");
    QTest::addColumn<bool>("selecciona");
    for (const char* campo : {"TxtM1", "TxtMkfrec", "TxtDia", "Txtvsup", "Txtvinf", "Txtcsup",
                              "Txtcinf", "TxtInerc", "Txte0"}) {
        QTest::addRow("%s, Tab", campo) << campo << Qt::TabFocusReason << true;
        QTest::addRow("%s, mayúsculas Tab", campo) << campo << Qt::BacktabFocusReason << true;
        QTest::addRow("%s, tecla de acceso", campo) << campo << Qt::ShortcutFocusReason << true;
        // Only when the user enters it: not when the window is activated again.
        QTest::addRow("%s, ventana activada", campo)
            << campo << Qt::ActiveWindowFocusReason << false;
        QTest::addRow("%s, el programa", campo) << campo << Qt::OtherFocusReason << false;
    }
    // Neither selects, not even on Tab as the toolkit would.
    QTest::newRow("Txtfckj, Tab") << "Txtfckj" << Qt::TabFocusReason << false;
    QTest::newRow("Txtfckj, mayúsculas Tab") << "Txtfckj" << Qt::BacktabFocusReason << false;
    QTest::newRow("Cmbfck, Tab") << "Cmbfck" << Qt::TabFocusReason << false;
    QTest::newRow("Cmbfck, mayúsculas Tab") << "Cmbfck" << Qt::BacktabFocusReason << false;
}

void PruebaFrmDatos::seleccionAlEntrar() {
    QFETCH(QString, control);
    QFETCH(Qt::FocusReason, razon);
    QFETCH(bool, selecciona);
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QWidget* widget = programa->Control(programa->Datos(), qPrintable(control));
    auto* lista = qobject_cast<QComboBox*>(widget);
    QLineEdit* campo = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(widget);
    QVERIFY(campo);
    // Start away from the field, its caret after the first character.
    programa->Campo(control == "TxtM1" ? "Txte0" : "TxtM1")->setFocus();
    campo->setCursorPosition(1);
    widget->setFocus(razon);
    // The list holds the focus and hands its events to its own text box.
    QCOMPARE(QApplication::focusWidget(), lista ? widget : campo);
    QCOMPARE(campo->hasSelectedText(), selecciona);
    if (selecciona)
        QCOMPARE(campo->selectedText(), campo->text());
    else
        QCOMPARE(campo->cursorPosition(), 1);
}

void PruebaFrmDatos::seleccionAlEntrarConElRaton() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QLineEdit* campo = programa->Campo("TxtMkfrec");
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(5, campo->height() / 2));
    QCOMPARE(QApplication::focusWidget(), campo);
    QTRY_COMPARE(campo->selectedText(), QString("1750"));
}

void PruebaFrmDatos::ordenDeTabulacion() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    // The factors' fields are closed until "Otros" is chosen.
    const QStringList esperado = {"TxtMkfrec", "Cmbfck",    "TxtDia",     "ChkCemento",  "Txtfckj",
                                  "Txtvsup",   "Txtvinf",   "Txtcsup",    "Txtcinf",     "TxtInerc",
                                  "Txte0",     "CmbTesado", "CmbLeyFckj", "CmdCalcular", "TxtM1"};
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtM1"));
    QStringList visto;
    for (int i = 0; i < esperado.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        // The strength list's own text box stands for the list.
        if (foco && qobject_cast<QComboBox*>(foco->parentWidget()))
            foco = foco->parentWidget();
        visto << (foco ? foco->objectName() : QString());
    }
    QCOMPARE(visto, esperado);
}

void PruebaFrmDatos::enterCalcula_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tecla");
    for (const char* campo :
         {"TxtM1", "TxtMkfrec", "TxtDia", "Txtfckj", "Txtvsup", "Txtvinf", "Txtcsup", "Txtcinf",
          "TxtInerc", "Txte0", "Cmbfck", "ChkCemento", "CmdCalcular"})
        QTest::newRow(campo) << campo << int(Qt::Key_Return);
    QTest::newRow("Txte0, Enter del teclado numérico") << "Txte0" << int(Qt::Key_Enter);
}

void PruebaFrmDatos::enterCalcula() {
    QFETCH(QString, control);
    QFETCH(int, tecla);
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QWidget* widget = programa->Control(programa->Datos(), qPrintable(control));
    widget->setFocus(Qt::TabFocusReason);
    QWidget* destino = QApplication::focusWidget();
    QVERIFY(destino);
    QTest::keyClick(destino, Qt::Key(tecla));
    QVERIFY(programa->Resultados().isVisible());
    QVERIFY(!programa->Datos().isVisible());
    QCOMPARE(programa->Resultado("TxtPmax")->text(), QString("2718,21"));
}

void PruebaFrmDatos::teclaDeAcceso() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    // Through the window, as the keyboard sends it, so that shortcuts are looked up.
    QTest::keyClick(programa->padre->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // A button pressed by its access key clicks after a short animation.
    QTRY_VERIFY(programa->Resultados().isVisible());
}

void PruebaFrmDatos::esquinaDeCalcular_data() {
    QTest::addColumn<QSizeF>("interior");
    QTest::newRow("diseñado") << QSizeF(6210, 4545);
    QTest::newRow("mayor") << QSizeF(9000, 6000);
    QTest::newRow("menor que el botón") << QSizeF(900, 300);
}

void PruebaFrmDatos::esquinaDeCalcular() {
    QFETCH(QSizeF, interior);
    FrmDatos& datos = programa->Datos();
    const QSize marco = datos.size() - datos.widget()->size();
    datos.resize(TamanoDeTwips(interior.width(), interior.height()) + marco);
    QCOMPARE(datos.widget()->size(), TamanoDeTwips(interior.width(), interior.height()));
    const QRectF boton = EnTwips(programa->Control(datos, "CmdCalcular")->geometry());
    COMPARAR_TWIPS(boton.left(), (interior.width() - 1215 - 20) * K());
    COMPARAR_TWIPS(boton.top(), (interior.height() - 495 - 20) * K());
    // Nothing else moves with the form.
    const QRectF marcoGeometria = EnTwips(programa->Control(datos, "FraGeometria")->geometry());
    COMPARAR_TWIPS(marcoGeometria.left(), 3720 * K());
    COMPARAR_TWIPS(marcoGeometria.width(), 2175 * K());
}

void PruebaFrmDatos::ayudasEmergentes() {
    // Every field says what it is, with its unit; the labels stay as designed.
    for (const DefinicionEntrada& d : TablaEntradas) {
        const QString ayuda = programa->Control(programa->Datos(), d.Control.data())->toolTip();
        QVERIFY2(ayuda.size() > 20, d.Control.data());
        if (!d.Unidad.empty())
            QVERIFY2(ayuda.contains(QString::fromUtf8(d.Unidad.data(), d.Unidad.size())),
                     d.Control.data());
    }
    QVERIFY(programa->Control(programa->Datos(), "Txtcinf")->toolTip().contains("Inerc/(A·vsup)"));
    QVERIFY(programa->Control(programa->Datos(), "Txtcsup")->toolTip().contains("Inerc/(A·vinf)"));
    QCOMPARE(programa->Control<QLabel>(programa->Datos(), "Lblcinf")->text(), QString("cinf"));
}

QTEST_MAIN(PruebaFrmDatos)
#include "PruebaFrmDatos.moc"
