// The program's style: its standard icons, made only when drawn, are the desktop style's own
// pixel for pixel, and the style's name is seen through it.
#include "ui/EstiloPrograma.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace pretensado;

class PruebaEstiloPrograma : public QObject {
    Q_OBJECT
private slots:
    void mismosIconos_data();
    void mismosIconos();
    void widgetDestruido();
    void estiloDestruido();
    void nombre();
};

void PruebaEstiloPrograma::mismosIconos_data() {
    QTest::addColumn<int>("icono");
    QTest::addColumn<int>("lado");
    const std::pair<const char*, QStyle::StandardPixmap> iconos[] = {
        {"restaurar", QStyle::SP_TitleBarNormalButton}, {"minimizar", QStyle::SP_TitleBarMinButton},
        {"maximizar", QStyle::SP_TitleBarMaxButton},    {"cerrar", QStyle::SP_TitleBarCloseButton},
        {"aviso", QStyle::SP_MessageBoxWarning},        {"pregunta", QStyle::SP_MessageBoxQuestion},
        {"abrir", QStyle::SP_DialogOpenButton},         {"sin icono", QStyle::SP_CustomBase},
    };
    for (const auto& [nombre, icono] : iconos)
        for (const int lado : {16, 20, 32, 64})
            QTest::addRow("%s, %d px", nombre, lado) << int(icono) << lado;
}

void PruebaEstiloPrograma::mismosIconos() {
    QFETCH(int, icono);
    QFETCH(int, lado);
    const auto sp = static_cast<QStyle::StandardPixmap>(icono);
    EstiloPrograma programa("fusion");
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    const QIcon nuestro = programa.standardIcon(sp);
    const QIcon suyo = fusion->standardIcon(sp);
    QCOMPARE(nuestro.isNull(), suyo.isNull());
    QCOMPARE(nuestro.availableSizes(), suyo.availableSizes());
    const QSize tamano(lado, lado);
    QCOMPARE(nuestro.actualSize(tamano), suyo.actualSize(tamano));
    for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        for (const double razon : {1.0, 2.0})
            QCOMPARE(nuestro.pixmap(tamano, razon, modo).toImage(),
                     suyo.pixmap(tamano, razon, modo).toImage());

    // Painted as a menu paints an action's icon.
    QImage a(tamano, QImage::Format_ARGB32_Premultiplied);
    a.fill(Qt::transparent);
    QImage b = a;
    QPainter pa(&a), pb(&b);
    nuestro.paint(&pa, QRect(QPoint(), tamano));
    suyo.paint(&pb, QRect(QPoint(), tamano));
    pa.end();
    pb.end();
    QCOMPARE(a, b);
}

void PruebaEstiloPrograma::widgetDestruido() {
    // An icon asked for a widget and copied, then drawn after the widget is gone.
    EstiloPrograma programa("fusion");
    QIcon copia;
    {
        QWidget widget;
        const QIcon icono = programa.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &widget);
        copia = icono;
    }
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    QCOMPARE(copia.pixmap(16).toImage(),
             fusion->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16).toImage());
}

void PruebaEstiloPrograma::estiloDestruido() {
    // An icon first drawn after the style that gave it is gone: the application's style's.
    QIcon icono;
    {
        EstiloPrograma programa("fusion");
        icono = programa.standardIcon(QStyle::SP_TitleBarMinButton);
    }
    QCOMPARE(
        icono.pixmap(16).toImage(),
        QApplication::style()->standardIcon(QStyle::SP_TitleBarMinButton).pixmap(16).toImage());
}

void PruebaEstiloPrograma::nombre() {
    // The forms' frames ask the style's name to paint the Fusion way.
    EstiloPrograma programa("fusion");
    QCOMPARE(NombreEstilo(programa), QString("fusion"));
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("windows"));
    QCOMPARE(NombreEstilo(*windows), QString("windows"));
    UsarEstiloPrograma();
    QVERIFY(qobject_cast<EstiloPrograma*>(QApplication::style()));
    QCOMPARE(NombreEstilo(*QApplication::style()), QString("fusion"));
    // Once only: a second call keeps the same style.
    const QStyle* antes = QApplication::style();
    UsarEstiloPrograma();
    QCOMPARE(QApplication::style(), antes);
}

QTEST_MAIN(PruebaEstiloPrograma)
#include "PruebaEstiloPrograma.moc"
