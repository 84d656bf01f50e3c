// The forms' frames: painted pixel for pixel as the style paints a group box, at every size and
// at more than one device pixel per point.
#include "ui/controles/MarcoGrupo.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pretensado;

namespace {

QImage Pintado(QWidget& w, double ratio) {
    QImage imagen(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(ratio);
    imagen.fill(Qt::transparent);
    w.render(&imagen);
    return imagen;
}

} // namespace

class PruebaMarcoGrupo : public QObject {
    Q_OBJECT
private slots:
    void pintaComoElEstilo_data();
    void pintaComoElEstilo();
};

void PruebaMarcoGrupo::pintaComoElEstilo_data() {
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<double>("ratio");
    QTest::newRow("momentos") << QString("Momentos flectores") << QSize(290, 95) << 1.0;
    QTest::newRow("geometría") << QString("Geometría de la sección") << QSize(301, 395) << 1.0;
    QTest::newRow("sin título") << QString() << QSize(120, 60) << 1.0;
    QTest::newRow("pequeño") << QString("P") << QSize(20, 40) << 1.0;
    QTest::newRow("demasiado pequeño") << QString("P") << QSize(10, 10) << 1.0;
    QTest::newRow("dos píxeles por punto") << QString("Hormigón") << QSize(290, 171) << 2.0;
    QTest::newRow("uno y medio") << QString("Pretensado") << QSize(291, 97) << 1.5;
}

void PruebaMarcoGrupo::pintaComoElEstilo() {
    QFETCH(QString, titulo);
    QFETCH(QSize, tamano);
    QFETCH(double, ratio);
    QWidget fondo;
    MarcoGrupo marco(titulo, &fondo);
    QGroupBox caja(titulo, &fondo);
    marco.resize(tamano);
    caja.resize(tamano);
    QCOMPARE(Pintado(marco, ratio), Pintado(caja, ratio));
}

QTEST_MAIN(PruebaMarcoGrupo)
#include "PruebaMarcoGrupo.moc"
