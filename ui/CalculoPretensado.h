// The calculation run and the navigation between the two forms; it owns the design record,
// the result record and the drawing scale for the whole run of the program.
#pragma once

#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/Esperado.h"

#include <QObject>
#include <memory>
#include <optional>

class QMdiArea;
class QWidget;

namespace pretensado {

class FrmDatos;
class FrmResultados;
class Mensajes;

class CalculoPretensado : public QObject {
    Q_OBJECT
public:
    // The data form is created and loaded at once, hidden; the results form on the first
    // calculation. Both are children of the area; the main window gives the centring.
    CalculoPretensado(const QWidget& ventana, QMdiArea& area, Mensajes& mensajes);
    ~CalculoPretensado() override;

    FrmDatos& Datos() { return *frmDatos_; }
    FrmResultados& Resultados();

    const DatosDiseno& Diseno() const { return datos_; }
    const ResultadoDiseno& Resultado() const { return resultado_; }
    const EscalaGrafico& Escala() const { return escala_; }

    void Calcular();
    void Volver();
    void Salir();

signals:
    // Exit was confirmed: the program ends.
    void Terminar();
    // The first calculation has created the results form.
    void ResultadosCreados(QWidget& formulario);
    // A calculation starts: the results on screen are no longer sure to be the entries'.
    void CalculoEmpezado();
    // A calculation has ended complete, with these texts in the result fields.
    void CalculoCompleto(const TextosResultado& textos);

private:
    void MostrarFallo(const Fallo& fallo);
    // The read-out and the marker for the cursor at x in the drawing area.
    void MostrarLectura(double x, double y);
    // The last complete drawing fitted again to the drawing area's new size, with its scale.
    void Reajustar();

    const QWidget& ventana_;
    QMdiArea& area_;
    Mensajes& mensajes_;
    DatosDiseno datos_;
    ResultadoDiseno resultado_;
    EscalaGrafico escala_;
    // The design of the last complete drawing, whose results are resultado_.
    std::optional<DatosDiseno> dibujado_;
    // A calculation is running: a key typed ahead while its box is open starts no second one.
    bool calculando_ = false;
    FrmDatos* frmDatos_ = nullptr;
    FrmResultados* frmResultados_ = nullptr;
};

} // namespace pretensado
