// The results form: the force range and the vertices, the diagram with its read-out and legend,
// the tendon's strands, and the buttons Back and Exit.
#pragma once

#include "FormularioHijo.h"
#include "TablaControles.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/Respuestas.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

class QComboBox;
class QLabel;

namespace pretensado {

class PicGrafico;

class FrmResultados : public FormularioHijo {
    Q_OBJECT
public:
    explicit FrmResultados(QWidget* parent = nullptr);

    // The outer size that every calculation gives the form, title bar and frame included.
    static constexpr double AnchoDisenado = 10000;
    static constexpr double AltoDisenado = 8330;

    // The drawing area's smallest size, at which its captions and read-out still read well.
    static constexpr double AnchoMenorGrafico = 3000;
    static constexpr double AltoMenorGrafico = 2400;

    // The outer size below which something would be cut off: the drawing area at its smallest,
    // the legend and the frame whole. Read from the frame the window has.
    QSize TamanoMenor() const;

    // The controls as designed, from which the main window measures the layout scale.
    static std::span<const Control> Tabla();

    PicGrafico& Grafico() { return *picGrafico_; }
    void EscribirResultados(const TextosResultado& textos);
    void EscribirLectura(const LecturaCursor& lectura);
    // The least force, the bands and the strands of a complete calculation, kept for the strand
    // chosen now and whenever the choice changes.
    void EscribirRespuestas(const DatosDiseno& d, const ResultadoDiseno& r);
    const TextosRespuestas& Respuestas() const { return respuestas_; }
    // The strand chosen, an index in TablaCordones.
    std::size_t Cordon() const;
    // Empty result fields, a clear drawing area and the read-out's bare captions: nothing left
    // from the last calculation.
    void Vaciar();

signals:
    void Volver();
    void Salir();

private:
    // Larger or smaller than designed, the drawing area grows or shrinks with the form (never
    // below its smallest size), its distances to the right and bottom edges kept; the captions
    // under it move with it.
    void Crecer();
    // The outer size's change from the designed one that the controls follow.
    QSize Cambio() const;

    void MostrarRespuestas();

    PicGrafico* picGrafico_ = nullptr;
    QLabel* lblP_ = nullptr;
    QLabel* lblPxe_ = nullptr;
    QLabel* lblBanda_ = nullptr;
    QComboBox* cmbCordon_ = nullptr;
    std::optional<std::pair<DatosDiseno, ResultadoDiseno>> respuestasDe_;
    TextosRespuestas respuestas_;
};

} // namespace pretensado
