// The help window and the results form on a small screen (800 × 600, or 1920 × 1080 at scale 2 with
// a window manager's frames): nothing off the screen, cut or out of reach.
#include "Ayudas.h"
#include "Modales.h"
#include "diagram/PicGrafico.h"
#include "ui/FrmDatos.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

using namespace pretensado;

class PruebaPantallaPequena : public QObject {
    Q_OBJECT
private slots:
    void pantalla();
    void ayudaCabe();
    void datosCaben();
    void resultadosCaben_data();
    void resultadosCaben();
};

void PruebaPantallaPequena::pantalla() {
    // The screen in the toolkit's pixels, as the run's environment sets it.
    const QByteArray esperada = qEnvironmentVariable("PRUEBA_PANTALLA", "800x600").toLatin1();
    const QSize libre = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(QByteArray::number(libre.width()) + 'x' + QByteArray::number(libre.height()),
             esperada);
}

void PruebaPantallaPequena::ayudaCabe() {
    FrmPadre padre; // the real boxes
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    bool vista = false, cabe = false, aceptarVisible = false;
    AlAbrirse<QDialog>(
        [&](QDialog* caja) {
            const QRect libre = caja->screen()->availableGeometry();
            QPushButton* aceptar =
                caja->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            cabe = libre.contains(caja->frameGeometry());
            aceptarVisible =
                aceptar->isVisible() &&
                libre.contains(QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size())) &&
                caja->rect().contains(QRect(aceptar->mapTo(caja, QPoint(0, 0)), aceptar->size()));
            QTest::keyClick(caja->focusWidget(), Qt::Key_Return);
        },
        &vista);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(vista);
    QVERIFY(cabe);
    QVERIFY(aceptarVisible);
}

void PruebaPantallaPequena::datosCaben() {
    // The data form placed at start in the workspace as it is once the window is shown.
    Programa programa;
    QVERIFY(QTest::qWaitForWindowActive(programa.padre.get()));
    QCoreApplication::processEvents();
    FrmDatos& datos = programa.Datos();
    const QRect espacio = datos.mdiArea()->viewport()->rect();
    QVERIFY(espacio.contains(datos.frameGeometry()));
    auto& desplazamiento = *qobject_cast<QScrollArea*>(datos.widget());
    for (const char* nombre : {"FraMomentos", "FraGeometria", "FraPretensado", "CmdCalcular"}) {
        QWidget& control = *programa.Control(datos, nombre);
        desplazamiento.ensureWidgetVisible(&control, 0, 0);
        QCoreApplication::processEvents();
        const QRect enVista(control.mapTo(desplazamiento.viewport(), QPoint(0, 0)), control.size());
        QVERIFY2(desplazamiento.viewport()->rect().contains(enVista), nombre);
    }
    // Only a short side scrolls.
    QVERIFY(!desplazamiento.horizontalScrollBar()->isVisible());
}

void PruebaPantallaPequena::resultadosCaben_data() {
    QTest::addColumn<bool>("maximizada");
    QTest::newRow("normal") << false;
    QTest::newRow("maximizada") << true;
}

void PruebaPantallaPequena::resultadosCaben() {
    QFETCH(bool, maximizada);
    Programa programa;
    programa.padre->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(programa.padre.get()));
    programa.Calcular();
    FrmResultados& formulario = programa.Resultados();
    QVERIFY(formulario.isVisible());
    if (maximizada)
        formulario.showMaximized();
    QCoreApplication::processEvents();
    const QRect espacio = formulario.mdiArea()->viewport()->rect();
    QVERIFY2(espacio.contains(formulario.frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4 en %5x%6")
                            .arg(formulario.x())
                            .arg(formulario.y())
                            .arg(formulario.width())
                            .arg(formulario.height())
                            .arg(espacio.width())
                            .arg(espacio.height())));
    // Every control whole inside the form's inner area, the diagram refitted to its size, and
    // each brought whole into sight where the inner area has to scroll.
    QWidget& interior = formulario.Interior();
    auto& desplazamiento = *qobject_cast<QScrollArea*>(formulario.widget());
    for (const char* nombre :
         {"PicGrafico", "CmdSalir", "CmdVolver", "Label3", "LblP", "Label8", "Line4"}) {
        QWidget& control = *programa.Control(formulario, nombre);
        QVERIFY2(interior.rect().contains(control.geometry()), nombre);
        desplazamiento.ensureWidgetVisible(&control, 0, 0);
        QCoreApplication::processEvents();
        const QRect enVista(control.mapTo(desplazamiento.viewport(), QPoint(0, 0)), control.size());
        QVERIFY2(desplazamiento.viewport()->rect().contains(enVista), nombre);
    }
    // Scroll bars only where the form is shorter than its least size.
    QCOMPARE(desplazamiento.verticalScrollBar()->isVisible(),
             formulario.height() < formulario.TamanoMenor().height());
    PicGrafico& pic = formulario.Grafico();
    QVERIFY(pic.width() >= TamanoDeTwips(FrmResultados::AnchoMenorGrafico, 0).width());
    QCOMPARE(programa.padre->Calculo().Escala().AltoGrafico, static_cast<float>(pic.ScaleHeight()));
}

QTEST_MAIN(PruebaPantallaPequena)
#include "PruebaPantallaPequena.moc"
