// The results form: its controls and strokes as designed, the corner rule and the focus order.
#include "Ayudas.h"

#include "diagram/PicGrafico.h"
#include "ui/Ventanas.h"
#include "ui/controles/Linea.h"

#include "ui/EntregaResultados.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace pretensado;

// Checks the results form inside a running program, mostly against tables of expected values.
// QtTest calls init before a test and again before each row of its data, so a row starts from a
// new program that has just calculated, and nothing a test changes, such as a size or the chosen
// strand, reaches the next. Places are written in twips at scale 1 and multiplied by K() when
// compared. A slot ending in _data only supplies the rows for the test it is named after.
class PruebaFrmResultados : public QObject {
    Q_OBJECT
private slots:
    void init() {
        programa = std::make_unique<Programa>();
        // Calculating here puts answers in the form before a test looks at it: verticeYCordones
        // reads them, and the focus tests expect the keyboard to be in this form already.
        programa->Calcular();
    }
    void cleanup() { programa.reset(); }

    void lugares_data();
    void lugares();
    void rotulos_data();
    void rotulos();
    void trazos_data();
    void trazos();
    void lecturaInicial();
    void focoInicial();
    void ordenDeTabulacion();
    void esquina_data();
    void esquina();
    void verticeYCordones();

private:
    // Asked of the program at each use, so no test holds a reference beyond cleanup, which
    // destroys the program and the form with it.
    FrmResultados& Formulario() { return programa->Resultados(); }
    std::unique_ptr<Programa> programa;
};

// An empty contenedor stands for the form's own interior. The rectangle is relative to that
// container, so a control moved into another frame needs new numbers even if it looks unmoved on
// the screen.
void PruebaFrmResultados::lugares_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("contenedor");
    QTest::addColumn<QRectF>("lugar");
    QTest::newRow("FraPretensado") << "FraPretensado"
                                   << "" << QRectF(240, 120, 2895, 4095);
    QTest::newRow("LblPmax") << "LblPmax"
                             << "FraPretensado" << QRectF(120, 270, 855, 255);
    QTest::newRow("TxtPmin") << "TxtPmin"
                             << "FraPretensado" << QRectF(1080, 600, 855, 285);
    QTest::newRow("Txte23") << "Txte23"
                            << "FraPretensado" << QRectF(1080, 3480, 855, 285);
    QTest::newRow("PicGrafico") << "PicGrafico"
                                << "" << QRectF(3840, 120, 5160, 4440);
    QTest::newRow("Label4") << "Label4"
                            << "" << QRectF(3240, 360, 495, 495);
    QTest::newRow("Label3") << "Label3"
                            << "" << QRectF(8040, 4680, 735, 255);
    QTest::newRow("LblPxe") << "LblPxe"
                            << "" << QRectF(3960, 4920, 1215, 255);
    QTest::newRow("Label8") << "Label8"
                            << "" << QRectF(1080, 5400, 2655, 255);
    // Under the read-out: the band's caption, the vertex 1-4 and the strands.
    QTest::newRow("LblBanda") << "LblBanda"
                              << "" << QRectF(3960, 5160, 1935, 255);
    QTest::newRow("FraVertice14") << "FraVertice14"
                                  << "" << QRectF(3840, 5520, 2055, 1605);
    QTest::newRow("Txte14") << "Txte14"
                            << "FraVertice14" << QRectF(1080, 840, 855, 285);
    QTest::newRow("FraCordones") << "FraCordones"
                                 << "" << QRectF(6000, 5520, 2820, 1725);
    QTest::newRow("CmbCordon") << "CmbCordon"
                               << "FraCordones" << QRectF(1260, 225, 1440, 315);
    QTest::newRow("TxtTensionPmax") << "TxtTensionPmax"
                                    << "FraCordones" << QRectF(1260, 1320, 1440, 285);
}

void PruebaFrmResultados::lugares() {
    QFETCH(QString, control);
    QFETCH(QString, contenedor);
    QFETCH(QRectF, lugar);
    // The lookup is by object name, so a renamed control fails at the check below, before its null
    // pointer is used.
    QWidget* widget = programa->Control(Formulario(), qPrintable(control));
    QVERIFY(widget);
    if (contenedor.isEmpty())
        QCOMPARE(widget->parentWidget(), &Formulario().Interior());
    else
        QCOMPARE(widget->parentWidget()->objectName(), contenedor);
    // geometry() is in pixels relative to the parent, which is why the parent is checked first:
    // the same four numbers in another container would be another place on the form.
    const QRectF r = EnTwips(widget->geometry());
    COMPARAR_TWIPS(r.left(), lugar.left() * K());
    COMPARAR_TWIPS(r.top(), lugar.top() * K());
    COMPARAR_TWIPS(r.width(), lugar.width() * K());
    COMPARAR_TWIPS(r.height(), lugar.height() * K());
}

// The text serves twice in the test: as the exact caption expected and as what is measured against
// the label's box. The last column tells right-aligned captions from the four numbered
// explanations of the fibres, which are not.
void PruebaFrmResultados::rotulos_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("derecha");
    QTest::newRow("LblPmax") << "LblPmax"
                             << "Pmáx (KN)" << true;
    QTest::newRow("LblPmin") << "LblPmin"
                             << "Pmín (KN)" << true;
    QTest::newRow("Label1") << "Label1"
                            << "Incr. (KN)" << true;
    QTest::newRow("Label2") << "Label2"
                            << "Incr. (%)" << true;
    QTest::newRow("Label9") << "Label9"
                            << "P1_2 (KN)" << true;
    QTest::newRow("Label10") << "Label10"
                             << "e1_2 (m)" << true;
    QTest::newRow("Label12") << "Label12"
                             << "P2_3 (KN)" << true;
    QTest::newRow("Label11") << "Label11"
                             << "e2_3 (m)" << true;
    QTest::newRow("LblP14") << "LblP14"
                            << "P1_4 (KN)" << true;
    QTest::newRow("LblE14") << "LblE14"
                            << "e1_4 (m)" << true;
    QTest::newRow("LblCordon") << "LblCordon"
                               << "Y1860S7" << true;
    QTest::newRow("LblCordones") << "LblCordones"
                                 << "Cordones" << true;
    QTest::newRow("LblTensionPmin") << "LblTensionPmin"
                                    << "σ Pmín (MPa)" << true;
    QTest::newRow("LblTensionPmax") << "LblTensionPmax"
                                    << "σ Pmáx (MPa)" << true;
    // The row name differs from the control's because this caption is too wide for one line of its
    // 495 twip box; lecturaInicial checks that the label does wrap.
    QTest::newRow("Label4, en dos líneas") << "Label4"
                                           << "P·e (KN·m)" << true;
    QTest::newRow("Label3") << "Label3"
                            << "P (KN)" << true;
    QTest::newRow("Label5") << "Label5"
                            << "1. Fibra más traccionada en vacío" << false;
    QTest::newRow("Label6") << "Label6"
                            << "2. Fibra más comprimida en vacío" << false;
    QTest::newRow("Label7") << "Label7"
                            << "3. Fibra más comprimida en servicio" << false;
    QTest::newRow("Label8") << "Label8"
                            << "4. Fibra más traccionada en servicio" << false;
}

void PruebaFrmResultados::rotulos() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(bool, derecha);
    auto* rotulo = programa->Control<QLabel>(Formulario(), qPrintable(control));
    QVERIFY(rotulo);
    QCOMPARE(rotulo->text(), texto);
    // The alignment is a set of flags that may also hold a vertical one, so only the right bit is
    // taken, and it is made a bool to compare with the column.
    QCOMPARE(bool(rotulo->alignment() & Qt::AlignRight), derecha);
    // Readable whole within its box, wrapped where the label wraps.
    const QRect caja = rotulo->contentsRect();
    // The measuring has to follow the label's own mode. Measured on a single line, a wrapping
    // caption would come out too wide; measured with wrapping, a single-line one could pass by
    // folding into lines the label never draws.
    const int banderas = rotulo->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect ocupado = QFontMetrics(rotulo->font()).boundingRect(caja, banderas, texto);
    // With wrapping, a word longer than the line still shows as too much width, while too many
    // lines show as too much height, so both are needed.
    QVERIFY(ocupado.width() <= caja.width());
    QVERIFY(ocupado.height() <= caja.height());
}

// Ends are in twips from the corner of the container, the form or a frame. As the colours are
// compared exactly, they have to be the pure ones listed here.
void PruebaFrmResultados::trazos_data() {
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("contenedor");
    QTest::addColumn<QPointF>("desde");
    QTest::addColumn<QPointF>("hasta");
    QTest::addColumn<QColor>("color");
    const QColor azul(0, 0, 255), magenta(255, 0, 255), rojo(255, 0, 0), verde(0, 255, 0);
    QTest::newRow("Line1") << "Line1"
                           << "" << QPointF(240, 4440) << QPointF(960, 4440) << azul;
    QTest::newRow("Line2") << "Line2"
                           << "" << QPointF(240, 4800) << QPointF(960, 4800) << magenta;
    QTest::newRow("Line3") << "Line3"
                           << "" << QPointF(240, 5160) << QPointF(960, 5160) << rojo;
    QTest::newRow("Line4") << "Line4"
                           << "" << QPointF(240, 5520) << QPointF(960, 5520) << verde;
    QTest::newRow("Line5") << "Line5"
                           << "FraPretensado" << QPointF(480, 2520) << QPointF(840, 2160) << azul;
    QTest::newRow("Line6") << "Line6"
                           << "FraPretensado" << QPointF(480, 2280) << QPointF(1200, 2400)
                           << magenta;
    QTest::newRow("Line7") << "Line7"
                           << "FraPretensado" << QPointF(240, 3240) << QPointF(960, 3360)
                           << magenta;
    QTest::newRow("Line8") << "Line8"
                           << "FraPretensado" << QPointF(600, 3480) << QPointF(960, 3120) << rojo;
    QTest::newRow("Line9") << "Line9"
                           << "FraVertice14" << QPointF(480, 840) << QPointF(840, 480) << azul;
    QTest::newRow("Line10") << "Line10"
                            << "FraVertice14" << QPointF(480, 600) << QPointF(1200, 720) << verde;
}

void PruebaFrmResultados::trazos() {
    QFETCH(QString, linea);
    QFETCH(QString, contenedor);
    QFETCH(QPointF, desde);
    QFETCH(QPointF, hasta);
    QFETCH(QColor, color);
    auto* trazo = programa->Control<Linea>(Formulario(), qPrintable(linea));
    QVERIFY(trazo);
    // The ends are compared without K(): the line keeps them as designed, and the scale comes in
    // only when they are turned into pixels.
    QCOMPARE(trazo->Desde(), desde);
    QCOMPARE(trazo->Hasta(), hasta);
    if (!contenedor.isEmpty())
        QCOMPARE(trazo->parentWidget()->objectName(), contenedor);

    // What is painted: the colour at the middle of the stroke, and its width across it.
    const QImage imagen = trazo->grab().toImage();
    // The middle is worked out in the container's pixels and the widget's position taken away,
    // since the image starts at the widget's own corner. Line1 runs from 240 to 960 at height
    // 4440, so its middle is the point (600, 4440) before conversion.
    const QPointF medio = QPointF(PixelesDeTwipsF((desde.x() + hasta.x()) / 2),
                                  PixelesDeTwipsF((desde.y() + hasta.y()) / 2)) -
                          QPointF(trazo->pos());
    const int x = int(medio.x());
    QCOMPARE(imagen.pixelColor(x, int(medio.y())), color);
    // Only a level stroke is measured, because a column of pixels crosses it squarely; through a
    // slanting one the same column would count more than the width. Line1 to Line4 are the level
    // ones.
    if (desde.y() == hasta.y()) {
        int ancho = 0;
        for (int y = 0; y < imagen.height(); ++y)
            ancho += imagen.pixelColor(x, y) == color;
        // Only pixels of exactly the stroke's colour count, so an edge blended with the background
        // would make the total fall short of 3.
        QCOMPARE(ancho, 3);
    }
}

// Before the pointer has been over the drawing, the read-out labels hold their captions and no
// figures.
void PruebaFrmResultados::lecturaInicial() {
    QCOMPARE(programa->Control<QLabel>(Formulario(), "LblP")->text(), QString("P:"));
    QCOMPARE(programa->Control<QLabel>(Formulario(), "LblPxe")->text(), QString("P·e:"));
    QVERIFY(programa->Control<QLabel>(Formulario(), "Label4")->wordWrap());
}

void PruebaFrmResultados::focoInicial() {
    // Without an active window Qt reports no focus widget at all, so the wait has to come before
    // the question.
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QCOMPARE(QApplication::focusWidget(), programa->Resultado("TxtPmin"));
}

// The list starts after TxtPmin, where focoInicial finds the focus, and ends with it: 17 Tabs for
// 17 names make one full round. A control added to the tab chain must be added here too, or the
// round no longer closes.
void PruebaFrmResultados::ordenDeTabulacion() {
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    const QStringList esperado = {
        "TxtPmax",        "CmdSalir", "CmdVolver", "PicGrafico",  "TxtDiferencia",
        "TxtDifPorc",     "TxtP12",   "Txte12",    "Txte23",      "TxtP23",
        "TxtP14",         "Txte14",   "CmbCordon", "TxtCordones", "TxtTensionPmin",
        "TxtTensionPmax", "TxtPmin"};
    QStringList visto;
    for (int i = 0; i < esperado.size(); ++i) {
        // The key goes to whatever has the focus at that moment, so each step leaves from the
        // control the last one reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visto << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visto, esperado);
}

// The expected corner of Exit is the interior less 1235 across and 515 down: 9885 - 1235 = 8650
// and 7820 - 515 = 7305. The rule has no lower limit, so an interior of 1500 by 300 puts it at 265
// and -215, partly out of sight.
void PruebaFrmResultados::esquina_data() {
    QTest::addColumn<QSizeF>("interior");
    QTest::addColumn<QPointF>("salir");
    QTest::newRow("diseñado") << QSizeF(9885, 7820) << QPointF(8650, 7305);
    QTest::newRow("mayor") << QSizeF(12000, 9600) << QPointF(10765, 9085);
    QTest::newRow("menor que los botones") << QSizeF(1500, 300) << QPointF(265, -215);
}

void PruebaFrmResultados::esquina() {
    QFETCH(QSizeF, interior);
    QFETCH(QPointF, salir);
    FrmResultados& formulario = Formulario();
    // The rows give the interior, but resize sets the outer size, so the frame's share is measured
    // first and added back.
    const QSize marco = formulario.size() - formulario.widget()->size();
    formulario.resize(TamanoDeTwips(interior.width(), interior.height()) + marco);
    // Confirms that the interior really took the size asked for; if a minimum size had held it
    // back, the positions below would be compared with the wrong corner.
    QCOMPARE(formulario.widget()->size(), TamanoDeTwips(interior.width(), interior.height()));
    const QRectF rSalir = EnTwips(programa->Control(formulario, "CmdSalir")->geometry());
    const QRectF rVolver = EnTwips(programa->Control(formulario, "CmdVolver")->geometry());
    // The 1235 of the rows is the button's width, 1215, plus a margin of 20.
    COMPARAR_TWIPS(rSalir.left(), salir.x() * K());
    COMPARAR_TWIPS(rSalir.top(), salir.y() * K());
    // Back stands 20 twips to the left of Exit, as wide as it was made (at k = 1: 7415 when
    // designed, 9530 larger, -970 smaller), on the same line.
    COMPARAR_TWIPS(rVolver.left(), rSalir.left() - 20 * K() - rVolver.width());
    QCOMPARE(rVolver.top(), rSalir.top());
    COMPARAR_TWIPS(rSalir.width(), 1215 * K());
    // The drawing area grows or shrinks by the form's change from its designed size, and never
    // shrinks below its smallest size.
    const QSize disenado = TamanoDeTwips(10000, 8330);
    // Both differences are in pixels and expandedTo takes the larger in each direction on its own.
    // If the form had lost 300 pixels and its smallest size allowed a loss of 200, the drawing
    // would lose 200.
    const QSize mas =
        (formulario.size() - disenado).expandedTo(formulario.TamanoMenor() - disenado);
    const QRectF pic = EnTwips(programa->Control(formulario, "PicGrafico")->geometry());
    // The designed size is scaled by K(), but the change is already in real pixels and only needs
    // turning into twips.
    COMPARAR_TWIPS(pic.width(), 5160 * K() + mas.width() * TwipsPorPixel());
    COMPARAR_TWIPS(pic.height(), 4440 * K() + mas.height() * TwipsPorPixel());
}

// The vertex 1-4 with its mark, and the strands for the strand chosen, also in the report.
void PruebaFrmResultados::verticeYCordones() {
    QCOMPARE(programa->Resultado("TxtP14")->text(), QString("1846,97"));
    QCOMPARE(programa->Resultado("Txte14")->text(), QString("0,642"));
    auto* marca = programa->Control<QLabel>(Formulario(), "LblMarca14");
    QCOMPARE(marca->text(), QString("e1_4 > e0"));
    // The mark warns that the eccentricity of the vertex, 0,642, is beyond e0; its tooltip then
    // says where the smallest force is to be found.
    QVERIFY(marca->toolTip().contains("La menor es Pmín, en e0"));
    auto* cordon = programa->Control<QComboBox>(Formulario(), "CmbCordon");
    QCOMPARE(cordon->currentText(), QString("15,2 mm"));
    const auto campo = [&](const char* nombre) {
        return programa->Control<QLineEdit>(Formulario(), nombre)->text();
    };
    QCOMPARE(campo("TxtCordones"), QString("12"));
    QCOMPARE(campo("TxtTensionPmin"), QString("1322,7"));
    // The field carries a word after the figure, so its text cannot be read back as a plain
    // number.
    QCOMPARE(campo("TxtTensionPmax"), QString("1391,28 (límite)"));
    // Choosing another strand recalculates the three fields at once, with no new call to Calcular.
    // The smaller force gives 12 · 1322,7 = 15872 before and 16 · 1388,84 = 22221 now, a ratio of
    // 1,4 between the two strands' areas.
    cordon->setCurrentIndex(0);
    QCOMPARE(campo("TxtCordones"), QString("16"));
    QCOMPARE(campo("TxtTensionPmin"), QString("1388,84"));
    const std::optional<DatosInforme> informe = programa->padre->Entrega().Informe();
    QVERIFY(informe);
    // The report holds the strand as its index in the list, so the order of the combo box and that
    // of the report's strands must agree.
    QCOMPARE(informe->Cordon, std::size_t(0));
    // A new calculation keeps the choice; one that is started empties the answers.
    programa->Calcular();
    QCOMPARE(cordon->currentIndex(), 0);
    QCOMPARE(campo("TxtCordones"), QString("16"));
    Formulario().Vaciar();
    // An empty text and a null QString compare equal, so this holds however the field was emptied.
    QCOMPARE(campo("TxtCordones"), QString());
    QCOMPARE(marca->text(), QString());
}

QTEST_MAIN(PruebaFrmResultados)
#include "PruebaFrmResultados.moc"
