// The main window: a multiple-document frame holding the data form and the results form.
#pragma once

#include "Dialogos.h"
#include "Mensajes.h"

#include <QMainWindow>
#include <QRect>
#include <memory>

class QMdiArea;

namespace pretensado {

class CalculoPretensado;
class Comandos;
class DocumentoDiseno;
class EntregaResultados;

class FrmPadre : public QMainWindow {
    Q_OBJECT
public:
    // Runs the Load: places the window on the screen and the data form in it, shown.
    explicit FrmPadre(std::unique_ptr<Mensajes> mensajes = std::make_unique<MensajesQt>(),
                      std::unique_ptr<Dialogos> dialogos = std::make_unique<DialogosQt>(),
                      QWidget* parent = nullptr);
    ~FrmPadre() override;

    QMdiArea& Area() { return *area_; }
    CalculoPretensado& Calculo() { return *calculo_; }
    DocumentoDiseno& Documento() { return *documento_; }
    EntregaResultados& Entrega() { return *entrega_; }
    Comandos& Ordenes() { return *comandos_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Every way out of the program passes here and asks about unsaved changes.
    void closeEvent(QCloseEvent* event) override;
    // The workspace's resizes, while the data form stands where the program put it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Load();
    void ColocarEnPantalla();
    void ColocarDatos();
    void AjustarAlMarco();
    void Terminar();

    std::unique_ptr<Mensajes> mensajes_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<Dialogos> dialogos_;
    std::unique_ptr<CalculoPretensado> calculo_;
    std::unique_ptr<DocumentoDiseno> documento_;
    std::unique_ptr<EntregaResultados> entrega_;
    std::unique_ptr<Comandos> comandos_;
    // The outer rectangle that the Load chose, in pixels, until the window manager's frame
    // is known and the inner size has been made to match it.
    QRect exterior_;
    bool marcoAjustado_ = false;
    // Where the program last put the data form, and its designed outer size; once the user moves
    // or resizes it, it stays.
    QRect datosColocados_;
    QSize datosDisenado_;
};

} // namespace pretensado
