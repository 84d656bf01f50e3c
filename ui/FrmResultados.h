// The results form: the force range and the two vertices, the diagram with its read-out and
// legend, and the buttons Back and Exit.
#pragma once

#include "FormularioHijo.h"
#include "TablaControles.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"

#include <span>

class QLabel;

namespace pretensado {

class PicGrafico;

class FrmResultados : public FormularioHijo {
    Q_OBJECT
public:
    explicit FrmResultados(QWidget* parent = nullptr);

    // The outer size that every calculation gives the form, title bar and frame included.
    static constexpr double AnchoDisenado = 10000;
    static constexpr double AltoDisenado = 6225;

    // The controls as designed, from which the main window measures the layout scale.
    static std::span<const Control> Tabla();

    PicGrafico& Grafico() { return *picGrafico_; }
    void EscribirResultados(const TextosResultado& textos);
    void EscribirLectura(const LecturaCursor& lectura);
    // Empty result fields, a clear drawing area and the read-out's bare captions: nothing left
    // from the last calculation.
    void Vaciar();

signals:
    void Volver();
    void Salir();

private:
    // Larger than designed, the drawing area grows with the form, its distances to the right and
    // bottom edges kept; the captions under it move with it.
    void Crecer();

    PicGrafico* picGrafico_ = nullptr;
    QLabel* lblP_ = nullptr;
    QLabel* lblPxe_ = nullptr;
};

} // namespace pretensado
