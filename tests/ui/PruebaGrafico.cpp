// The results form's drawing area: it grows with the form and the last drawing is fitted again,
// so that the read-out matches it; the marker on the eccentricity line.
#include "Ayudas.h"

#include "diagram/PicGrafico.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QRegularExpression>

using namespace pretensado;

namespace {

// Records the regions painted in a widget.
class Pintados : public QObject {
public:
    explicit Pintados(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
    QRegion region;
};

std::int64_t Area(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& r : region)
        area += std::int64_t(r.width()) * r.height();
    return area;
}

QColor ColorDe(const Segmento& s) {
    return s.color ? QColor(int(*s.color & 0xFF), int((*s.color >> 8) & 0xFF),
                            int((*s.color >> 16) & 0xFF))
                   : QColor(Qt::black);
}

} // namespace

class PruebaGrafico : public QObject {
    Q_OBJECT
private slots:
    void init() {
        programa = std::make_unique<Programa>();
        QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
        programa->Calcular();
    }
    void cleanup() { programa.reset(); }

    void creceConElFormulario_data();
    void creceConElFormulario();
    void dibujoAjustadoDeNuevo();
    void marcador();
    void moverRepintaSoloElMarcador();
    void lecturaConLasFlechas_data();
    void lecturaConLasFlechas();
    void bandaConRatonYTeclas_data();
    void bandaConRatonYTeclas();
    void escapeVuelve();

private:
    FrmResultados& Formulario() { return programa->Resultados(); }
    PicGrafico& Grafico() { return Formulario().Grafico(); }
    QRect Lugar(const char* nombre) { return programa->Control(Formulario(), nombre)->geometry(); }
    std::unique_ptr<Programa> programa;
};

void PruebaGrafico::creceConElFormulario_data() {
    QTest::addColumn<QSize>("mas"); // pixels beyond the designed outer size
    QTest::newRow("diseñado") << QSize(0, 0);
    QTest::newRow("más ancho") << QSize(180, 0);
    QTest::newRow("más alto") << QSize(0, 120);
    QTest::newRow("mayor") << QSize(150, 90);
    QTest::newRow("menor") << QSize(-100, -60);
}

void PruebaGrafico::creceConElFormulario() {
    QFETCH(QSize, mas);
    const QRect pic = Lugar("PicGrafico"), lblP = Lugar("LblP"), lblPxe = Lugar("LblPxe"),
                eje = Lugar("Label3"), leyenda = Lugar("Label8"), marco = Lugar("FraPretensado");
    const QRect salir = Lugar("CmdSalir"), banda = Lugar("LblBanda"),
                vertice = Lugar("FraVertice14"), cordones = Lugar("FraCordones");
    COMPARAR_TWIPS(EnTwips(pic).width(), 5160 * K());
    COMPARAR_TWIPS(EnTwips(pic).height(), 4440 * K());

    Formulario().resize(Formulario().size() + mas);

    // Its distances to the right and bottom edges are kept; below the designed size it shrinks,
    // down to the form's smallest size.
    const QSize crece = mas.expandedTo(Formulario().TamanoMenor() - TamanoDeTwips(10000, 8330));
    QCOMPARE(Lugar("PicGrafico"), pic.adjusted(0, 0, crece.width(), crece.height()));
    QCOMPARE(Lugar("LblP"), lblP.translated(0, crece.height()));
    QCOMPARE(Lugar("LblPxe"), lblPxe.translated(0, crece.height()));
    QCOMPARE(Lugar("LblBanda"), banda.translated(0, crece.height()));
    QCOMPARE(Lugar("FraVertice14"), vertice.translated(0, crece.height()));
    QCOMPARE(Lugar("FraCordones"), cordones.translated(0, crece.height()));
    QCOMPARE(Lugar("Label3"), eje.translated(crece.width(), crece.height()));
    // The legend and the frame stay; the buttons follow the corner.
    QCOMPARE(Lugar("Label8"), leyenda);
    QCOMPARE(Lugar("FraPretensado"), marco);
    QCOMPARE(Lugar("CmdSalir"), salir.translated(mas.width(), mas.height()));
}

void PruebaGrafico::dibujoAjustadoDeNuevo() {
    PicGrafico& pic = Grafico();
    CalculoPretensado& calculo = programa->padre->Calculo();
    const std::vector<Segmento> antes = pic.Dibujo();
    const double escalaAntes = calculo.Escala().EscalaX;
    const QImage imagenAntes = pic.grab().toImage();

    Formulario().showMaximized();
    QVERIFY(pic.width() > 1.2 * imagenAntes.width());

    // The last drawing fitted to the new size with the fit's own rules, and its scale read out.
    const Esperado<Diagrama> ajuste =
        AjustarDiagrama(calculo.Diseno(), calculo.Resultado(), pic.ScaleWidth(), pic.ScaleHeight());
    QVERIFY(ajuste);
    QCOMPARE(pic.Dibujo().size(), std::size_t(7));
    for (std::size_t i = 0; i < 7; ++i) {
        QCOMPARE(pic.Dibujo()[i].x2, ajuste->Segmentos[i].x2);
        QCOMPARE(pic.Dibujo()[i].y2, ajuste->Segmentos[i].y2);
    }
    QCOMPARE(calculo.Escala().EscalaX, ajuste->Escala.EscalaX);
    QVERIFY(calculo.Escala().EscalaX > escalaAntes);
    QVERIFY(pic.Dibujo()[2].x1 != antes[2].x1);

    // Both pictures show the four sides in their colours where the fit puts them.
    const QImage imagenDespues = pic.grab().toImage();
    for (const auto& [imagen, dibujo] :
         {std::pair{imagenAntes, antes}, std::pair{imagenDespues, pic.Dibujo()}}) {
        for (std::size_t i = 2; i < 6; ++i) {
            const Segmento& s = dibujo[i];
            const QPointF medio(PixelesDeTwipsF((s.x1 + s.x2) / 2),
                                PixelesDeTwipsF((s.y1 + s.y2) / 2));
            const QPoint p = (medio + QPointF(pic.contentsRect().topLeft())).toPoint();
            bool visto = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    visto = visto || imagen.pixelColor(p + QPoint(dx, dy)) == ColorDe(s);
            QVERIFY2(visto, qPrintable(QString("lado %1").arg(i - 1)));
        }
    }

    // The read-out at the vertex 2–3 of the picture gives its force.
    const Segmento& lado2 = pic.Dibujo()[3];
    const QPoint vertice =
        pic.contentsRect().topLeft() + QPoint(PixelesDeTwips(lado2.x2), PixelesDeTwips(lado2.y2));
    QTest::mouseMove(&pic, vertice);
    const double P = *LeerNumero(
        programa->Control<QLabel>(Formulario(), "LblP")->text().mid(3).trimmed().toStdString());
    QVERIFY2(std::abs(P - calculo.Resultado().P23) < 1 / calculo.Escala().EscalaX * 15 / K(),
             qPrintable(QString::number(P)));
}

void PruebaGrafico::marcador() {
    PicGrafico& pic = Grafico();
    const EscalaGrafico& escala = programa->padre->Calculo().Escala();
    QVERIFY(!pic.Marcador());
    // At 1000 kN the eccentricity line lies well inside the area.
    const double x = escala.EscalaX * (1000 + escala.MargenX);
    const QPoint cursor = pic.contentsRect().topLeft() + QPoint(PixelesDeTwips(x), 30);
    QTest::mouseMove(&pic, cursor);

    QVERIFY(pic.Marcador());
    const double xCursor = TwipsDePixeles(cursor.x() - pic.contentsRect().left());
    QCOMPARE(pic.Marcador()->x(), xCursor);
    const double P = xCursor / escala.EscalaX - escala.MargenX;
    QCOMPARE(pic.Marcador()->y(), escala.AltoGrafico - escala.EscalaY * (P * 0.5 + escala.MargenY));
    QCOMPARE(pic.Dibujo().size(), std::size_t(7)); // not part of the drawing

    // A small cross in the foreground colour, where the eccentricity line is orange.
    const QImage imagen = pic.grab().toImage();
    const QPoint centro = pic.RectMarcador().center();
    QVERIFY(pic.rect().contains(centro));
    QCOMPARE(imagen.pixelColor(centro - QPoint(3, 0)), pic.ColorPrimerPlano());
    QCOMPARE(imagen.pixelColor(centro + QPoint(0, 3)), pic.ColorPrimerPlano());
    QVERIFY(pic.RectMarcador().width() < 12);

    // Moving straight up or down keeps it; leaving the area takes it away.
    QTest::mouseMove(&pic, cursor + QPoint(0, 40));
    QCOMPARE(pic.Marcador()->x(), xCursor);
    QEvent salir(QEvent::Leave);
    QCoreApplication::sendEvent(&pic, &salir);
    QVERIFY(!pic.Marcador());
    const QImage sinMarcador = pic.grab().toImage();
    QVERIFY(sinMarcador.pixelColor(centro - QPoint(3, 0)) != pic.ColorPrimerPlano());
}

void PruebaGrafico::moverRepintaSoloElMarcador() {
    PicGrafico& pic = Grafico();
    const QPoint inicio = pic.contentsRect().topLeft() + QPoint(100, 60);
    QTest::mouseMove(&pic, inicio);
    QCoreApplication::processEvents();
    const QRect viejo = pic.RectMarcador();
    const QRect bandaVieja = pic.RectBanda();
    Pintados enArea(pic);
    Pintados enFormulario(Formulario().Interior());

    QTest::mouseMove(&pic, inicio + QPoint(30, 0));
    QTRY_VERIFY(!enArea.region.isEmpty());
    const QRect nuevo = pic.RectMarcador();

    // The marker's and the band's old and new places, a pixel round each: never the whole area.
    const QRegion permitido = QRegion(viejo.adjusted(-2, -2, 2, 2)) + nuevo.adjusted(-2, -2, 2, 2) +
                              bandaVieja.adjusted(-2, -2, 2, 2) +
                              pic.RectBanda().adjusted(-2, -2, 2, 2);
    QCOMPARE(enArea.region.subtracted(permitido), QRegion());
    QVERIFY(Area(enArea.region) < Area(QRegion(pic.rect())) / 20);
    // The area and the captions repaint themselves only, not the form behind them.
    QVERIFY(enFormulario.region.isEmpty());
}

void PruebaGrafico::lecturaConLasFlechas_data() {
    QTest::addColumn<QKeyCombination>("tecla");
    QTest::addColumn<int>("paso"); // pixels
    QTest::newRow("derecha") << QKeyCombination(Qt::Key_Right) << 1;
    QTest::newRow("izquierda") << QKeyCombination(Qt::Key_Left) << -1;
    QTest::newRow("Ctrl+derecha") << (Qt::CTRL | Qt::Key_Right) << 10;
    QTest::newRow("Ctrl+izquierda") << (Qt::CTRL | Qt::Key_Left) << -10;
}

void PruebaGrafico::lecturaConLasFlechas() {
    QFETCH(QKeyCombination, tecla);
    QFETCH(int, paso);
    PicGrafico& pic = Grafico();
    QLabel* lblP = programa->Control<QLabel>(Formulario(), "LblP");
    QLabel* lblPxe = programa->Control<QLabel>(Formulario(), "LblPxe");
    QLabel* lblBanda = programa->Control<QLabel>(Formulario(), "LblBanda");
    const QPoint inicio = pic.contentsRect().topLeft() + QPoint(150, 40);
    QTest::mouseMove(&pic, inicio);
    // Reached by Tab, the area shows its focus in the highlight colour.
    pic.setFocus(Qt::TabFocusReason);
    QVERIFY(pic.hasFocus());
    QCOMPARE(pic.grab().toImage().pixelColor(0, 0), pic.palette().color(QPalette::Highlight));

    QTest::keyClick(&pic, tecla.key(), tecla.keyboardModifiers());
    const QString pTeclas = lblP->text(), pxeTeclas = lblPxe->text(),
                  bandaTeclas = lblBanda->text();
    const std::optional<QPointF> marcadorTeclas = pic.Marcador();
    const std::optional<ExtremosBanda> extremosTeclas = pic.Banda();
    QVERIFY(marcadorTeclas);
    // The mouse at the same pixel reads the same.
    QTest::mouseMove(&pic, inicio + QPoint(paso, 0));
    QCOMPARE(lblP->text(), pTeclas);
    QCOMPARE(lblPxe->text(), pxeTeclas);
    QCOMPARE(lblBanda->text(), bandaTeclas);
    QCOMPARE(pic.Marcador(), marcadorTeclas);
    QCOMPARE(pic.Banda().has_value(), extremosTeclas.has_value());
    if (extremosTeclas) {
        QCOMPARE(pic.Banda()->yMin, extremosTeclas->yMin);
        QCOMPARE(pic.Banda()->yMax, extremosTeclas->yMax);
    }
}

void PruebaGrafico::bandaConRatonYTeclas_data() {
    QTest::addColumn<double>("P"); // kN, the force nearest the cursor
    QTest::addColumn<QString>("patron");
    QTest::addColumn<bool>("extremos");
    // Near 2500 kN: e_mín from line 4 about 0,422, e_máx the tendon's e0.
    QTest::newRow("dentro") << 2500.0 << QString("^e:  0\\.4[1-3]\\d …  0\\.500$") << true;
    // Below Pmín the tendon does not reach line 4.
    QTest::newRow("antes de Pmín") << 1500.0 << QString("^e: —$") << false;
}

// The band's caption and its two ends under the mouse, and the same at that pixel by the keys.
void PruebaGrafico::bandaConRatonYTeclas() {
    QFETCH(double, P);
    QFETCH(QString, patron);
    QFETCH(bool, extremos);
    PicGrafico& pic = Grafico();
    auto* lblBanda = programa->Control<QLabel>(Formulario(), "LblBanda");
    QCOMPARE(lblBanda->text(), QString("e:"));
    const EscalaGrafico& e = programa->padre->Calculo().Escala();
    const int x = PixelesDeTwips(e.EscalaX * (P + e.MargenX));
    const QPoint en = pic.contentsRect().topLeft() + QPoint(x, pic.contentsRect().height() / 2);
    QTest::mouseMove(&pic, en);
    const QString raton = lblBanda->text();
    QVERIFY2(QRegularExpression(patron).match(raton).hasMatch(), qPrintable(raton));
    QCOMPARE(pic.Banda().has_value(), extremos);
    const std::optional<ExtremosBanda> bandaRaton = pic.Banda();

    // Away and back by the keys, one pixel to the right.
    QTest::mouseMove(&pic, en - QPoint(1, 0));
    pic.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&pic, Qt::Key_Right);
    QCOMPARE(lblBanda->text(), raton);
    QCOMPARE(pic.Banda().has_value(), extremos);
    if (extremos) {
        QCOMPARE(pic.Banda()->yMin, bandaRaton->yMin);
        QCOMPARE(pic.Banda()->yMax, bandaRaton->yMax);
        // Drawn: the band's vertical has the highlight colour between its ends.
        const QRect r = pic.RectBanda();
        QVERIFY(!r.isEmpty());
        const QImage imagen = pic.grab().toImage();
        QCOMPARE(imagen.pixelColor(r.center().x(), (r.top() + r.bottom()) / 2),
                 pic.palette().color(QPalette::Highlight));
    }
}

void PruebaGrafico::escapeVuelve() {
    const char* const focos[] = {"PicGrafico", "TxtPmin", "CmdVolver"};
    for (const char* foco : focos) {
        programa->Calcular();
        QWidget* control = programa->Control<QWidget>(Formulario(), foco);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY2(!Formulario().isVisible(), foco);
        QVERIFY2(programa->Datos().isVisible(), foco);
    }
}

QTEST_MAIN(PruebaGrafico)
#include "PruebaGrafico.moc"
