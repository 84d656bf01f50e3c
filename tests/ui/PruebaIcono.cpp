// The program's icon made size by size from its built-in pixels gives the same pixels as the icon
// with every PNG picture read at once, at each size, mode and device pixel ratio that a window or
// a title bar asks for.
#include "ui/Icono.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pretensado;

namespace {

// The icon as QIcon::addFile makes it from the pictures the pixels were written from.
QIcon IconoProgramaLeido() {
    QIcon icono;
    for (const int lado : LadosIcono)
        icono.addFile(QString(ICONOS_FUENTE "/pretensado-%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

} // namespace

class PruebaIcono : public QObject {
    Q_OBJECT
private slots:
    void mismosPixeles_data();
    void mismosPixeles();
    void mismosTamanos();
};

void PruebaIcono::mismosPixeles_data() {
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("modo");
    QTest::addColumn<double>("razon");
    for (const int lado : {16, 20, 24, 32, 40, 64, 100, 256, 300})
        for (const QIcon::Mode modo :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const double razon : {1.0, 2.0})
                QTest::addRow("%d px, modo %d, razón %g", lado, int(modo), razon)
                    << lado << int(modo) << razon;
}

void PruebaIcono::mismosPixeles() {
    QFETCH(int, lado);
    QFETCH(int, modo);
    QFETCH(double, razon);
    const QSize tamano(lado, lado);
    const auto m = static_cast<QIcon::Mode>(modo);
    const QPixmap nuevo = IconoPrograma().pixmap(tamano, razon, m);
    const QPixmap leido = IconoProgramaLeido().pixmap(tamano, razon, m);
    QCOMPARE(nuevo.size(), leido.size());
    QCOMPARE(nuevo.devicePixelRatio(), leido.devicePixelRatio());
    QCOMPARE(nuevo.toImage(), leido.toImage());

    // Painted into a rectangle, as a style draws a title bar's icon.
    QImage a(tamano * razon, QImage::Format_ARGB32_Premultiplied);
    a.setDevicePixelRatio(razon);
    a.fill(Qt::transparent);
    QImage b = a;
    QPainter pa(&a), pb(&b);
    IconoPrograma().paint(&pa, QRect(QPoint(), tamano), Qt::AlignCenter, m);
    IconoProgramaLeido().paint(&pb, QRect(QPoint(), tamano), Qt::AlignCenter, m);
    pa.end();
    pb.end();
    QCOMPARE(a, b);
}

void PruebaIcono::mismosTamanos() {
    QCOMPARE(IconoPrograma().availableSizes(), IconoProgramaLeido().availableSizes());
    for (const int lado : {8, 16, 20, 256, 512})
        QCOMPARE(IconoPrograma().actualSize(QSize(lado, lado)),
                 IconoProgramaLeido().actualSize(QSize(lado, lado)));
}

QTEST_MAIN(PruebaIcono)
#include "PruebaIcono.moc"
