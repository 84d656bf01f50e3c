// The drawing area over the real widget: what it shows for the default diagram, at device pixel
// ratios 1 and 2, that it keeps its drawing, and the mouse position in twips.
#include "DatosPrueba.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <set>

namespace pretensado {
namespace {

// The results form's area: 5160 × 4440 twips.
constexpr QSize TamanoArea(344, 296);

QColor ColorDeValor(Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor ColorDe(const Segmento& s) {
    return s.color ? ColorDeValor(*s.color) : QColor(Qt::black);
}

// The point of a segment at parameter t, in the image's device pixels.
QPointF PuntoEnImagen(const Segmento& s, double t, double dpr) {
    const double x = s.x1 + t * (s.x2 - s.x1), y = s.y1 + t * (s.y2 - s.y1);
    return (QPointF(1, 1) + QPointF(x, y) / 15.0) * dpr; // 1 px border, 15 twips a pixel
}

double DistanciaASegmento(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

bool ColorCerca(const QImage& img, QPointF p, QColor color) {
    const int cx = int(std::floor(p.x())), cy = int(std::floor(p.y()));
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            if (img.valid(x, y) && img.pixelColor(x, y) == color)
                return true;
    return false;
}

// The inner area of the image, in device pixels.
QRect Interior(const QImage& img, double dpr) {
    const int borde = int(std::lround(dpr));
    return QRect(borde, borde, img.width() - 2 * borde, img.height() - 2 * borde);
}

} // namespace

class PruebaPicGrafico : public QObject {
    Q_OBJECT

private:
    DatosDiseno datos_ = prueba::DatosPorDefecto();
    ResultadoDiseno resultado_ = prueba::Resultados(datos_);

    // Every side, axis and line shows in its colour where it lies inside the area.
    void ComprobarSegmentos(const QImage& img, const std::vector<Segmento>& dibujo, double dpr) {
        const QRect interior = Interior(img, dpr);
        for (std::size_t i = 0; i < dibujo.size(); ++i) {
            int vistos = 0;
            for (int k = 1; k < 40; ++k) {
                const QPointF p = PuntoEnImagen(dibujo[i], k / 40.0, dpr);
                if (!interior.adjusted(1, 1, -1, -1).contains(p.toPoint()))
                    continue;
                ++vistos;
                QVERIFY2(ColorCerca(img, p, ColorDe(dibujo[i])),
                         qPrintable(QString("segmento %1 en t=%2").arg(i).arg(k / 40.0)));
            }
            QVERIFY2(vistos > 5, qPrintable(QString("el segmento %1 apenas está dentro").arg(i)));
        }
    }

    // Crisp: every inner pixel is the background or exactly one of the diagram's colours, and the
    // background is untouched away from the lines.
    void ComprobarFondo(const QImage& img, const std::vector<Segmento>& dibujo, double dpr) {
        std::set<QRgb> permitidos{QColor(Qt::white).rgb(), QColor(Qt::black).rgb()};
        for (const Segmento& s : dibujo)
            permitidos.insert(ColorDe(s).rgb());
        const QRect interior = Interior(img, dpr);
        for (int y = interior.top(); y <= interior.bottom(); ++y)
            for (int x = interior.left(); x <= interior.right(); ++x) {
                const QRgb c = img.pixel(x, y) | 0xFF000000;
                QVERIFY2(
                    permitidos.count(c),
                    qPrintable(QString("color mezclado %1 en %2,%3").arg(c, 8, 16).arg(x).arg(y)));
                const QPointF centro(x + 0.5, y + 0.5);
                bool lejos = true;
                for (const Segmento& s : dibujo)
                    lejos = lejos && DistanciaASegmento(centro, PuntoEnImagen(s, 0, dpr),
                                                        PuntoEnImagen(s, 1, dpr)) > 2.5;
                if (lejos)
                    QVERIFY2(c == QColor(Qt::white).rgb(),
                             qPrintable(QString("no es el fondo en %1,%2").arg(x).arg(y)));
            }
        // Clipped: no colour of the diagram on the border.
        const std::set<QRgb> colores{
            ColorDeValor(ColorRecta1).rgb(), ColorDeValor(ColorRecta2).rgb(),
            ColorDeValor(ColorRecta3).rgb(), ColorDeValor(ColorRecta4).rgb(),
            ColorDeValor(ColorExcentricidad).rgb()};
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!interior.contains(x, y))
                    QVERIFY2(!colores.count(img.pixel(x, y) | 0xFF000000),
                             qPrintable(QString("dibujado sobre el borde en %1,%2").arg(x).arg(y)));
    }

    static QImage Captura(PicGrafico& pic) {
        return pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase() { QCOMPARE(TwipsPorPixel(), 15.0); }

    void areaEnTwips() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        QCOMPARE(pic.ScaleWidth(), 5130.0);
        QCOMPARE(pic.ScaleHeight(), 4410.0);
        QCOMPARE(pic.ColorFondo(), QColor(Qt::white));
        QCOMPARE(pic.ColorPrimerPlano(), QColor(Qt::black));
        QVERIFY(pic.focusPolicy() & Qt::TabFocus);
    }

    void diagramaPorDefecto() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        pic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pic));
        const Esperado<EscalaGrafico> e = DibujarDiagrama(pic, datos_, resultado_);
        QVERIFY(e);
        QCOMPARE(e->MargenY, 212);
        QCOMPARE(pic.Dibujo().size(), std::size_t(7));

        const QImage img = Captura(pic);
        ComprobarSegmentos(img, pic.Dibujo(), 1);
        ComprobarFondo(img, pic.Dibujo(), 1);
        if (qEnvironmentVariableIsSet("PRETENSADO_CAPTURA"))
            img.save(qEnvironmentVariable("PRETENSADO_CAPTURA"));
    }

    void conservaElDibujoAlOcultarYMostrar() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        pic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pic));
        QVERIFY(DibujarDiagrama(pic, datos_, resultado_));
        const QImage antes = Captura(pic);
        pic.hide();
        pic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pic));
        QCOMPARE(Captura(pic), antes);

        // A second calculation with the same data clears first: the same picture, not twice.
        QVERIFY(DibujarDiagrama(pic, datos_, resultado_));
        QCOMPARE(pic.Dibujo().size(), std::size_t(7));
        QCOMPARE(Captura(pic), antes);
    }

    void unFalloConservaElDibujoAnterior() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        QVERIFY(DibujarDiagrama(pic, datos_, resultado_));
        const QImage antes = Captura(pic);
        ResultadoDiseno malo = resultado_;
        malo.P14 = 0;
        malo.P23 = -200; // P23 + 200 is zero
        QVERIFY(!DibujarDiagrama(pic, datos_, malo));
        QCOMPARE(pic.Dibujo().size(), std::size_t(7));
        QCOMPARE(Captura(pic), antes);
    }

    void clsDejaElFondo() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        QVERIFY(DibujarDiagrama(pic, datos_, resultado_));
        pic.Cls();
        QVERIFY(pic.Dibujo().empty());
        const QImage img = Captura(pic);
        const QRect interior = Interior(img, 1);
        for (int y = interior.top(); y <= interior.bottom(); ++y)
            for (int x = interior.left(); x <= interior.right(); ++x)
                QCOMPARE(img.pixelColor(x, y), QColor(Qt::white));
    }

    void nitidoConDosPixelesPorPunto() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        QVERIFY(DibujarDiagrama(pic, datos_, resultado_));
        QImage img(TamanoArea * 2, QImage::Format_RGB32);
        img.setDevicePixelRatio(2);
        img.fill(Qt::gray);
        pic.render(&img);
        img.setDevicePixelRatio(1); // inspect device pixels
        ComprobarSegmentos(img, pic.Dibujo(), 2);
        ComprobarFondo(img, pic.Dibujo(), 2);

        // The P axis is one logical pixel thick: two device pixels, not a hairline.
        const Segmento& ejeP = pic.Dibujo()[0];
        const QPointF medio = PuntoEnImagen(ejeP, 0.5, 2);
        const int x = int(medio.x());
        int negros = 0;
        for (int y = int(medio.y()) - 4; y <= int(medio.y()) + 4; ++y)
            negros += img.pixelColor(x, y) == QColor(Qt::black);
        QCOMPARE(negros, 2);
    }

    void lineaMuyLargaRecortadaEnSuSitio() {
        // A far end beyond what the painter can place (1e20 pixels) is cut to the area first.
        PicGrafico pic;
        pic.resize(TamanoArea);
        pic.Line(150, 750, 150 + 1.5e21, 750 - 0.75e21, ColorExcentricidad);
        const QImage img = Captura(pic);
        for (int t = 2; t < 80; t += 7)
            QVERIFY2(ColorCerca(img, QPointF(11.5 + t, 51.5 - t / 2.0),
                                ColorDeValor(ColorExcentricidad)),
                     qPrintable(QString("en t=%1").arg(t)));
    }

    void movimientoDelRatonEnTwips() {
        PicGrafico pic;
        pic.resize(TamanoArea);
        pic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pic));
        QSignalSpy spy(&pic, &PicGrafico::MouseMove);

        // Inside the 1-pixel border: the pixel (51, 21) is 50 and 20 pixels into the inner area.
        QTest::mouseMove(&pic, QPoint(51, 21));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toDouble(), 750.0);
        QCOMPARE(spy.last().at(1).toDouble(), 300.0);

        // With a button held.
        QTest::mousePress(&pic, Qt::LeftButton, {}, QPoint(51, 21));
        QTest::mouseMove(&pic, QPoint(101, 201));
        QCOMPARE(spy.last().at(0).toDouble(), 1500.0);
        QCOMPARE(spy.last().at(1).toDouble(), 3000.0);
        QTest::mouseRelease(&pic, Qt::LeftButton, {}, QPoint(101, 201));
    }

    // The marker sits on the eccentricity line inside the area, and nowhere when the line at the
    // force under the cursor lies far above or below it (a steep line, a huge eccentricity).
    void marcadorSoloDentroDelArea() {
        EscalaGrafico escala;
        escala.EscalaX = 0.5;
        escala.EscalaY = 0.5;
        escala.AltoGrafico = 4000;
        constexpr std::string_view Grande = "100000000000000000000000000000"; // 10^29, no exponent
        const std::optional<QPointF> dentro = PuntoMarcador(1000, escala, "0.5");
        QVERIFY(dentro.has_value());
        QCOMPARE(dentro->y(), 4000 - 0.5 * (2000 * 0.5));
        QVERIFY(!PuntoMarcador(1000, escala, Grande).has_value());
        QVERIFY(!PuntoMarcador(1000, escala, "-" + std::string(Grande)).has_value());
        QVERIFY(!PuntoMarcador(1000, escala, "e").has_value());

        PicGrafico pic;
        pic.resize(TamanoArea);
        pic.PonerMarcador(PuntoMarcador(1000, escala, Grande));
        QVERIFY(pic.RectMarcador().isNull());
    }
};

} // namespace pretensado

QTEST_MAIN(pretensado::PruebaPicGrafico)
#include "PruebaPicGrafico.moc"
