// The costs on screen, on the offscreen platform: Calculate until the diagram is painted, and one
// mouse move over the diagram until both read-out captions and the marker, moved on every move,
// are painted. Each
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
#include <vector>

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

// A move without a button, as the toolkit delivers it to an area that tracks the mouse.
void Mover(PicGrafico& pic, int x, int y) {
    const QPointF punto(x, y);
    QMouseEvent movimiento(QEvent::MouseMove, punto, pic.mapToGlobal(punto), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&pic, &movimiento);
}

void MoverRaton(benchmark::State& estado) {
    const auto padre = Ventana();
    CalculoPretensado& calculo = padre->Calculo();
    calculo.Calcular();
    Pintar();
    PicGrafico& pic = calculo.Resultados().Grafico();
    const QRect interior = pic.contentsRect();
    const int y = interior.center().y();
    // The columns where the marker shows (where it stands inside the area): going
    // from one to the next moves the marker to another pixel on every move, so each one repaints
    // it as well as the read-out.
    std::vector<int> columnas;
    for (int x = interior.left() + 1; x < interior.right(); ++x) {
        Mover(pic, x, y);
        if (pic.RectMarcador().intersects(interior))
            columnas.push_back(x);
    }
    Pintar();
    if (columnas.size() < 2) {
        estado.SkipWithError("el marcador no se muestra en ninguna columna del diagrama");
        return;
    }
    ContadorPintadas rotulo(*calculo.Resultados().findChild<QLabel*>("LblP"));
    ContadorPintadas diagrama(pic);
    long long cambios = 0;
    std::size_t i = 0;
    for (auto _ : estado) {
        const QRect antes = pic.RectMarcador();
        Mover(pic, columnas[i], y);
        Pintar();
        cambios += pic.RectMarcador() != antes;
        i = i + 1 < columnas.size() ? i + 1 : 0;
    }
    const auto porMovimiento = [&](long long n) {
        return static_cast<double>(n) / static_cast<double>(estado.iterations());
    };
    estado.counters["pintadas_del_rotulo"] = porMovimiento(rotulo.Pintadas());
    // Both 1 when every move repainted the marker once.
    estado.counters["marcador_movido"] = porMovimiento(cambios);
    estado.counters["pintadas_del_diagrama"] = porMovimiento(diagrama.Pintadas());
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
