// With PRETENSADO_SALIR_AL_PINTAR=1 a program ends with status 0 right after its main window's
// first frame: checks of an installed program and start-up timings run it without a user.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pretensado {

// Watches the whole application, since the window's children cover it and get the paint events.
class SalirAlPintar : public QObject {
public:
    explicit SalirAlPintar(QWidget& ventana) : ventana_(ventana) {}

    // Installs the filter when the variable asks for it.
    void InstalarSiSePide() {
        if (qEnvironmentVariable("PRETENSADO_SALIR_AL_PINTAR") == QLatin1String("1"))
            QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* widget = qobject_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Paint && widget && widget->window() == &ventana_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that the frame being painted is finished and shown first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& ventana_;
};

} // namespace pretensado
