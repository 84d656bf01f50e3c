// The read-out captions: painted pixel for pixel as a plain left-aligned label would paint them,
// and a new text asks for no layout of the results form, which would measure the subwindow's
// title again on every mouse move.
#include "Ayudas.h"

#include "diagram/PicGrafico.h"
#include "ui/controles/RotuloLectura.h"

#include <QEvent>
#include <QImage>
#include <QLabel>

using namespace pretensado;

namespace {

// Counts the layout requests that reach a widget.
class PeticionesDeDisposicion : public QObject {
public:
    explicit PeticionesDeDisposicion(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::LayoutRequest)
            ++veces;
        return false;
    }
    int veces = 0;
};

QImage Pintado(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PruebaRotuloLectura : public QObject {
    Q_OBJECT
private slots:
    void pintaComoUnRotulo_data();
    void pintaComoUnRotulo();
    void moverNoPideDisposicion();
};

void PruebaRotuloLectura::pintaComoUnRotulo_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QSize>("tamano");
    QTest::newRow("prefijo") << QString("P:") << QSize(81, 17);
    QTest::newRow("fuerza") << QString("P:  5987.39") << QSize(81, 17);
    QTest::newRow("momento negativo") << QString("P·e: -617.28") << QSize(81, 17);
    QTest::newRow("más largo que el rótulo") << QString("P·e:  123456789012.35") << QSize(81, 17);
    QTest::newRow("alto impar") << QString("P:  0.5") << QSize(81, 24);
    QTest::newRow("vacío") << QString() << QSize(81, 17);
}

void PruebaRotuloLectura::pintaComoUnRotulo() {
    QFETCH(QString, texto);
    QFETCH(QSize, tamano);
    QWidget fondo;
    RotuloLectura lectura(texto, &fondo);
    QLabel rotulo(texto, &fondo);
    rotulo.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rotulo.setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(&lectura), static_cast<QWidget*>(&rotulo)})
        w->resize(tamano);
    QCOMPARE(Pintado(lectura), Pintado(rotulo));
}

void PruebaRotuloLectura::moverNoPideDisposicion() {
    Programa programa;
    QVERIFY(QTest::qWaitForWindowActive(programa.padre.get()));
    programa.Calcular();
    PicGrafico& pic = programa.Resultados().Grafico();
    auto* lblP = programa.Control<QLabel>(programa.Resultados(), "LblP");
    QVERIFY(qobject_cast<RotuloLectura*>(lblP));
    QVERIFY(
        qobject_cast<RotuloLectura*>(programa.Control<QLabel>(programa.Resultados(), "LblPxe")));
    const QRect interior = pic.contentsRect();
    const QPoint inicio(interior.left() + interior.width() / 4, interior.center().y());
    QTest::mouseMove(&pic, inicio);
    QCoreApplication::processEvents();
    const QString antes = lblP->text();
    PeticionesDeDisposicion peticiones(*lblP->parentWidget());

    QTest::mouseMove(&pic, interior.center());
    QCoreApplication::processEvents();
    QVERIFY(lblP->text() != antes);
    QCOMPARE(peticiones.veces, 0);
}

QTEST_MAIN(PruebaRotuloLectura)
#include "PruebaRotuloLectura.moc"
