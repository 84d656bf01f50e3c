// The costs on screen, on the offscreen platform: Calculate until the diagram is painted, and one
// mouse move over the diagram until both read-out captions and the marker are painted. Each
// iteration ends when the toolkit has painted what the step left to repaint.
#include "diagram/PicGrafico.h"
#include "ui/CalculoPretensado.h"
#include "ui/FrmDatos.h"
#include "ui/FrmPadre.h"
#include "ui/FrmResultados.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pretensado;

// Counts the paints of one widget, to show that each iteration painted what it had to.
class ContadorPintadas : public QObject {
public:
    explicit ContadorPintadas(QWidget& w) { w.installEventFilter(this); }
    long long Pintadas() const { return pintadas_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++pintadas_;
        return false;
    }

private:
    long long pintadas_ = 0;
};

// The main window on screen with the data form's defaults, as the user finds it.
std::unique_ptr<FrmPadre> Ventana() {
    auto padre = std::make_unique<FrmPadre>();
    padre->show();
    (void)QTest::qWaitForWindowExposed(padre.get());
    QApplication::processEvents();
    return padre;
}

// The repaints that the step left, as the event loop would run them next.
void Pintar() {
    QApplication::processEvents();
}

void CalcularHastaPintar(benchmark::State& estado) {
    const auto padre = Ventana();
    CalculoPretensado& calculo = padre->Calculo();
    calculo.Calcular();
    Pintar();
    ContadorPintadas diagrama(calculo.Resultados().Grafico());
    for (auto _ : estado) {
        estado.PauseTiming();
        calculo.Volver();
        Pintar();
        estado.ResumeTiming();
        calculo.Calcular();
        Pintar();
    }
    estado.counters["pintadas_por_calculo"] =
        static_cast<double>(diagrama.Pintadas()) / static_cast<double>(estado.iterations());
}
BENCHMARK(CalcularHastaPintar)->Unit(benchmark::kMicrosecond);

void MoverRaton(benchmark::State& estado) {
    const auto padre = Ventana();
    CalculoPretensado& calculo = padre->Calculo();
    calculo.Calcular();
    Pintar();
    PicGrafico& pic = calculo.Resultados().Grafico();
    ContadorPintadas rotulo(*calculo.Resultados().findChild<QLabel*>("LblP"));
    const QRect interior = pic.contentsRect();
    int x = interior.left() + 1;
    for (auto _ : estado) {
        // A move without a button, as the toolkit delivers it to an area that tracks the mouse.
        const QPointF punto(x, interior.center().y());
        QMouseEvent movimiento(QEvent::MouseMove, punto, pic.mapToGlobal(punto), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&pic, &movimiento);
        Pintar();
        x = x < interior.right() - 1 ? x + 1 : interior.left() + 1;
    }
    estado.counters["pintadas_del_rotulo"] =
        static_cast<double>(rotulo.Pintadas()) / static_cast<double>(estado.iterations());
}
BENCHMARK(MoverRaton)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform unless the caller chose one, and the desktop's own environment aside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
