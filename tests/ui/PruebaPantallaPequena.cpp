// The help window and the results form on a screen of 800 × 600: nothing off the screen or cut.
#include "Ayudas.h"
#include "Modales.h"
#include "diagram/PicGrafico.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

using namespace pretensado;

class PruebaPantallaPequena : public QObject {
    Q_OBJECT
private slots:
    void pantalla();
    void ayudaCabe();
    void resultadosCaben_data();
    void resultadosCaben();
};

void PruebaPantallaPequena::pantalla() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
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
    // Every control whole inside the form's inner area, the diagram refitted to its size.
    QWidget& interior = *formulario.widget();
    for (const char* nombre : {"PicGrafico", "CmdSalir", "CmdVolver", "Label3", "LblP", "Label8"})
        QVERIFY2(interior.rect().contains(programa.Control(formulario, nombre)->geometry()),
                 nombre);
    PicGrafico& pic = formulario.Grafico();
    QVERIFY(pic.width() >= TamanoDeTwips(FrmResultados::AnchoMenorGrafico, 0).width());
    QCOMPARE(programa.padre->Calculo().Escala().AltoGrafico, static_cast<float>(pic.ScaleHeight()));
}

QTEST_MAIN(PruebaPantallaPequena)
#include "PruebaPantallaPequena.moc"
