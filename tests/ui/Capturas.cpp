// Takes the README's pictures of the two forms from the program as built: run it on a real
// display (for example under Xvfb with the xcb platform) with the two output files.
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"
#include "ui/CalculoPretensado.h"
#include "ui/FrmDatos.h"
#include "ui/FrmPadre.h"
#include "ui/FrmResultados.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

// The form with a little of the workspace round it.
bool Guardar(pretensado::FrmPadre& padre, QWidget& formulario, const QString& archivo) {
    QApplication::processEvents();
    const QRect lugar(formulario.mapTo(&padre, QPoint(0, 0)), formulario.size());
    return padre.grab(lugar.adjusted(-12, -12, 12, 12)).save(archivo);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: capturas datos.png resultados.png\n");
        return 2;
    }
    pretensado::FrmPadre padre;
    padre.show();
    QTest::qWait(300);
    pretensado::FrmDatos& datos = padre.Calculo().Datos();
    if (!Guardar(padre, datos, QString::fromLocal8Bit(argv[1])))
        return 1;

    datos.findChild<QPushButton*>("CmdCalcular")->click();
    pretensado::FrmResultados& resultados = padre.Calculo().Resultados();
    pretensado::PicGrafico& grafico = resultados.Grafico();
    // A read-out as the user sees it, with the cursor at 2500 kN, inside the range at e0, where
    // the band of eccentricities shows its two ends.
    const pretensado::EscalaGrafico& escala = padre.Calculo().Escala();
    const QPoint cursor =
        grafico.contentsRect().topLeft() +
        QPoint(pretensado::PixelesDeTwips(escala.EscalaX * (2500 + escala.MargenX)),
               grafico.height() / 2);
    QTest::mouseMove(&grafico, cursor - QPoint(20, 0));
    QTest::mouseMove(&grafico, cursor);
    QTest::qWait(300);
    return Guardar(padre, resultados, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
