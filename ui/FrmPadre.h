// The main window: a multiple-document frame holding the data form and the results form.
#pragma once

#include "Mensajes.h"

#include <QMainWindow>
#include <QRect>
#include <memory>

class QMdiArea;

namespace pretensado {

class CalculoPretensado;

class FrmPadre : public QMainWindow {
    Q_OBJECT
public:
    // Runs the Load: places the window on the screen and the data form in it, shown.
    explicit FrmPadre(std::unique_ptr<Mensajes> mensajes = std::make_unique<MensajesQt>(),
                      QWidget* parent = nullptr);
    ~FrmPadre() override;

    QMdiArea& Area() { return *area_; }
    CalculoPretensado& Calculo() { return *calculo_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load();
    void ColocarEnPantalla();
    void ColocarDatos();
    void AjustarAlMarco();
    void Terminar();

    std::unique_ptr<Mensajes> mensajes_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<CalculoPretensado> calculo_;
    // The outer rectangle that the Load chose, in pixels, until the window manager's frame
    // is known and the inner size has been made to match it.
    QRect exterior_;
    bool marcoAjustado_ = false;
};

} // namespace pretensado
