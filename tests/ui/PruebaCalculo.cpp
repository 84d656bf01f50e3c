// The calculation run: results and drawing, Back and Calculate again, failures, the read-out.
#include "Ayudas.h"

#include "diagram/Diagrama.h"
#include "diagram/PicGrafico.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>

using namespace pretensado;

namespace {

bool MismoDibujo(const std::vector<Segmento>& a, const std::vector<Segmento>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2 ||
            a[i].color != b[i].color)
            return false;
    }
    return true;
}

const char* const CamposResultado[] = {"TxtPmax", "TxtPmin", "TxtDiferencia", "TxtDifPorc",
                                       "TxtP12",  "Txte12",  "TxtP23",        "Txte23"};

} // namespace

class PruebaCalculo : public QObject {
    Q_OBJECT
private slots:
    void init() { programa = std::make_unique<Programa>(); }
    void cleanup() { programa.reset(); }

    void conLosValoresIniciales_data();
    void conLosValoresIniciales();
    void noCorta();
    void volverYCalcularOtraVez();
    void campoQueNoConvierte_data();
    void campoQueNoConvierte();
    void falloTrasUnCalculoCompleto();
    void lecturaDelCursor();
    void milesEnUnMomento_data();
    void milesEnUnMomento();
    void cajaSobreResultadosVacios();
    void enterTecleadoDuranteLaCaja();

private:
    QStringList TextosResultado() {
        QStringList textos;
        for (const char* campo : CamposResultado)
            textos << programa->Resultado(campo)->text();
        return textos;
    }
    std::unique_ptr<Programa> programa;
};

void PruebaCalculo::conLosValoresIniciales_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    const char* const textos[] = {"2718,21", "2222,14", "496,07",   "18,25",
                                  "5987,39", "0,336",   "12761,16", "0,052"};
    for (std::size_t i = 0; i < std::size(textos); ++i)
        QTest::newRow(CamposResultado[i]) << CamposResultado[i] << textos[i];
}

void PruebaCalculo::conLosValoresIniciales() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    programa->Calcular();
    QCOMPARE(programa->Resultado(qPrintable(control))->text(), texto);
    QVERIFY(programa->mensajes->avisos.isEmpty());
    const PicGrafico& grafico = programa->Resultados().Grafico();
    QCOMPARE(grafico.Dibujo().size(), std::size_t(7));
    // The read-out's scale is the one of this drawing.
    QCOMPARE(programa->padre->Calculo().Escala().MargenX, 100.0);
    QCOMPARE(programa->padre->Calculo().Escala().MargenY, 212);
}

void PruebaCalculo::noCorta() {
    programa->Campo("Txte0")->setText("0.8");
    programa->Calcular();
    QCOMPARE(programa->Resultado("TxtPmax")->text(), QString("No corta"));
    QCOMPARE(programa->Resultados().Grafico().Dibujo().size(), std::size_t(7));
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaCalculo::volverYCalcularOtraVez() {
    programa->Calcular();
    const QStringList resultados = TextosResultado();
    const std::vector<Segmento> dibujo = programa->Resultados().Grafico().Dibujo();
    QStringList entradas;
    const auto leerEntradas = [&] {
        QStringList t;
        for (QLineEdit* campo : programa->Datos().findChildren<QLineEdit*>())
            t << campo->objectName() + "=" + campo->text();
        t << programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->currentText();
        return t;
    };
    entradas = leerEntradas();

    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    QVERIFY(programa->Datos().isVisible());
    QVERIFY(!programa->Resultados().isVisible());
    QCOMPARE(leerEntradas(), entradas);
    // Hidden, the results form keeps its fields and its drawing.
    QCOMPARE(TextosResultado(), resultados);

    programa->Calcular();
    QCOMPARE(TextosResultado(), resultados);
    QVERIFY(MismoDibujo(programa->Resultados().Grafico().Dibujo(), dibujo));
}

void PruebaCalculo::campoQueNoConvierte_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("M1 vacío") << "TxtM1"
                              << ""
                              << "El valor de «M1 (KN·m)» no es un número.";
    QTest::newRow("Inerc. con letras") << "TxtInerc"
                                       << "abc"
                                       << "El valor de «Inerc.» no es un número.";
    QTest::newRow("e0 con exponente") << "Txte0"
                                      << "5e-1"
                                      << "El valor de «e0» no es un número.";
    QTest::newRow("fck,j escrito a mano") << "Txtfckj"
                                          << "x"
                                          << "El valor de «fck,j(MPa)» no es un número.";
    QTest::newRow("fck con letras") << "Cmbfck"
                                    << "cuarenta"
                                    << "El valor de «fck(MPa)» no es un número.";
    QTest::newRow("núcleo nulo")
        << "Txtcinf"
        << "-0.199"
        << "cinf + csup es cero: las cuatro rectas son paralelas y no se cortan.";
    // What is wrong, and where: the range, the grouping, the divisor.
    QTest::newRow("M1 fuera de rango")
        << "TxtM1"
        << "340282366920938463463374607431768211456"
        << "El valor de «M1 (KN·m)» está fuera de rango (entre -3,4·10³⁸ y 3,4·10³⁸).";
    QTest::newRow("Mk,frec agrupado") << "TxtMkfrec"
                                      << "1.750,5"
                                      << "El valor de «Mk,frec (KN·m)» no es un número: lleva "
                                         "separación de miles. Escríbalo sin ella, como 1750,5.";
    QTest::newRow("vinf diminuto")
        << "Txtvinf"
        << "0,0000000000000000000000000000000000000001"
        << "vinf está tan cerca de cero que P1_2 (el vértice 1-2) sale del rango numérico.";
    QTest::newRow("e0 pegado, más largo que un campo de Qt")
        << "Txte0"
        << "0." + QString(99998, QLatin1Char('0')) + "1"
        << "El valor de «e0» está fuera de rango: no es cero y está más cerca de cero que "
           "1,4·10⁻⁴⁵.";
}

void PruebaCalculo::campoQueNoConvierte() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    if (control == "Cmbfck")
        programa->Control<QComboBox>(programa->Datos(), "Cmbfck")->setEditText(texto);
    else
        programa->Campo(qPrintable(control))->setText(texto);

    programa->Calcular();

    // One box; a strength typed into the list is worked out first, as leaving the day does.
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first,
             QString(control == "Cmbfck" ? "Advertencia" : "Error"));
    QCOMPARE(programa->mensajes->avisos[0].second, mensaje);
    // Back at the data, at the field to change, its whole text selected.
    QVERIFY(programa->Datos().isVisible());
    QVERIFY(!programa->Resultados().isVisible());
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QCOMPARE(foco->objectName(), control);
    auto* lista = qobject_cast<QComboBox*>(foco);
    auto* campo = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(foco);
    QVERIFY(campo);
    QCOMPARE(campo->selectedText(), texto);
    // Nothing is shown for the failed run.
    for (const QString& t : TextosResultado())
        QVERIFY(t.isEmpty());
    QVERIFY(programa->Resultados().Grafico().Dibujo().empty());
}

void PruebaCalculo::falloTrasUnCalculoCompleto() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    programa->Calcular();
    const QStringList resultados = TextosResultado();
    const EscalaGrafico escala = programa->padre->Calculo().Escala();
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    programa->Campo("Txtvsup")->setText("0");
    programa->Campo("TxtM1")->setText("950");

    programa->Calcular();

    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QVERIFY(programa->Datos().isVisible());
    QCOMPARE(QApplication::focusWidget(), programa->Campo("Txtvsup"));
    // The failed run leaves no results of the last one, and keeps its scale.
    QVERIFY(resultados != TextosResultado());
    for (const QString& t : TextosResultado())
        QVERIFY(t.isEmpty());
    QVERIFY(programa->Resultados().Grafico().Dibujo().empty());
    QCOMPARE(programa->padre->Calculo().Escala().EscalaX, escala.EscalaX);
    QCOMPARE(programa->padre->Calculo().Escala().MargenX, escala.MargenX);
}

void PruebaCalculo::lecturaDelCursor() {
    programa->Calcular();
    PicGrafico& grafico = programa->Resultados().Grafico();
    auto* lblP = programa->Control<QLabel>(programa->Resultados(), "LblP");
    auto* lblPxe = programa->Control<QLabel>(programa->Resultados(), "LblPxe");
    QCOMPARE(lblP->text(), QString("P:"));
    QCOMPARE(lblPxe->text(), QString("P·e:"));

    // At the inner left edge the force is minus the horizontal offset of 100 kN.
    const QPoint izquierda = grafico.contentsRect().topLeft() + QPoint(0, 40);
    QTest::mouseMove(&grafico, izquierda);
    QCOMPARE(lblP->text(), QString("P: -100"));
    QCOMPARE(lblPxe->text(), QString("P·e: -50"));
    // Straight down changes nothing; the eccentricity comes from the data form's text.
    QTest::mouseMove(&grafico, izquierda + QPoint(0, 100));
    QCOMPARE(lblP->text(), QString("P: -100"));
    programa->Campo("Txte0")->setText(".25");
    QTest::mouseMove(&grafico, izquierda + QPoint(0, 150));
    QCOMPARE(lblPxe->text(), QString("P·e: -25"));

    // Further right the force grows; Back keeps the last read-out, and a new drawing puts the
    // bare captions back until the mouse moves.
    QTest::mouseMove(&grafico, izquierda + QPoint(200, 150));
    QVERIFY(lblP->text().startsWith("P:  "));
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    QVERIFY(lblP->text().startsWith("P:  "));
    programa->Campo("Txte0")->setText("0,8");
    programa->Calcular();
    QCOMPARE(lblP->text(), QString("P:"));
    QCOMPARE(lblPxe->text(), QString("P·e:"));
}

void PruebaCalculo::milesEnUnMomento_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("volver");
    QTest::addColumn<QString>("pregunta"); // empty: none
    const QString mkfrec = "«Mk,frec (KN·m)»: «1.750» se lee como 1,75 (el punto es la coma "
                           "decimal). Para mil setecientos cincuenta escriba 1750.\n\n¿Volver al "
                           "campo para corregirlo?";
    QTest::newRow("Mk,frec, volver") << "TxtMkfrec"
                                     << "1.750" << true << mkfrec;
    QTest::newRow("Mk,frec, seguir") << "TxtMkfrec"
                                     << "1.750" << false << mkfrec;
    QTest::newRow("M1 entre blancos, seguir")
        << "TxtM1"
        << " 1.750 " << false
        << "«M1 (KN·m)»: «1.750» se lee como 1,75 (el punto es la coma decimal). Para mil "
           "setecientos cincuenta escriba 1750.\n\n¿Volver al campo para corregirlo?";
    QTest::newRow("sin punto") << "TxtMkfrec"
                               << "1750" << true << "";
    QTest::newRow("no es un momento") << "Txte0"
                                      << "0.500" << true << "";
}

// A moment written as "1.750" is read with the decimal comma, never silently: Calculate asks
// whether to go back to the field, and going back calculates nothing.
void PruebaCalculo::milesEnUnMomento() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(bool, volver);
    QFETCH(QString, pregunta);
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QSignalSpy completos(&programa->padre->Calculo(), &CalculoPretensado::CalculoCompleto);
    QLineEdit* campo = programa->Campo(qPrintable(control));
    campo->setText(texto);
    programa->mensajes->respuesta = volver;
    programa->Calcular();

    if (pregunta.isEmpty()) {
        QVERIFY(programa->mensajes->preguntas.isEmpty());
        QCOMPARE(completos.size(), 1);
        return;
    }
    QCOMPARE(programa->mensajes->preguntas.size(), 1);
    QCOMPARE(programa->mensajes->preguntas[0].first, QString("Advertencia"));
    QCOMPARE(programa->mensajes->preguntas[0].second, pregunta);
    if (volver) {
        QCOMPARE(completos.size(), 0);
        QVERIFY(programa->Datos().isVisible());
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->selectedText(), texto);
    } else {
        QCOMPARE(completos.size(), 1);
        QVERIFY(programa->Resultados().isVisible());
        const float valor = control == "TxtM1" ? programa->padre->Calculo().Diseno().M1
                                               : programa->padre->Calculo().Diseno().Mkfrec;
        QCOMPARE(valor, 1.75f);
    }
}

// When a calculation starts nothing of the last one is left on screen: the error box of a field
// that does not convert stands over empty results, a clear area and bare read-out captions.
void PruebaCalculo::cajaSobreResultadosVacios() {
    programa->Calcular();
    PicGrafico& grafico = programa->Resultados().Grafico();
    QTest::mouseMove(&grafico, grafico.contentsRect().center());
    auto* lblP = programa->Control<QLabel>(programa->Resultados(), "LblP");
    auto* lblPxe = programa->Control<QLabel>(programa->Resultados(), "LblPxe");
    QVERIFY(lblP->text() != "P:");
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    programa->Campo("TxtM1")->setText("abc");

    bool visible = false, vacios = false, limpio = false, rotulos = false;
    programa->mensajes->alAvisar = [&](const QString&, const QString&) {
        visible = programa->Resultados().isVisible();
        vacios =
            std::all_of(std::begin(CamposResultado), std::end(CamposResultado),
                        [&](const char* c) { return programa->Resultado(c)->text().isEmpty(); });
        limpio = grafico.Dibujo().empty() && !grafico.Marcador();
        rotulos = lblP->text() == "P:" && lblPxe->text() == "P·e:";
    };
    QTest::keyClick(programa->Campo("TxtM1"), Qt::Key_Return);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Error"));
    QVERIFY(visible); // the window steps come first
    QVERIFY(vacios);
    QVERIFY(limpio);
    QVERIFY(rotulos);
}

// An Enter typed while a box of the calculation is open starts no second calculation inside it.
void PruebaCalculo::enterTecleadoDuranteLaCaja() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QSignalSpy completos(&programa->padre->Calculo(), &CalculoPretensado::CalculoCompleto);
    QLineEdit* dia = programa->Campo("TxtDia");
    dia->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dia, "30");
    programa->mensajes->alAvisar = [&](const QString&, const QString&) {
        if (programa->mensajes->avisos.size() == 1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    QTest::keyClick(dia, Qt::Key_Return);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(completos.size(), 1);
    QVERIFY(programa->Resultados().isVisible());
}

QTEST_MAIN(PruebaCalculo)
#include "PruebaCalculo.moc"
