// The results form: the force range and the two vertices, the diagram with its read-out and
// legend, and the buttons Back and Exit.
#pragma once

#include "Calculos.h"
#include "Diagrama.h"

#include <QMdiSubWindow>

class QLabel;

namespace pretensado {

class InteriorFormulario;
class PicGrafico;

class FrmResultados : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit FrmResultados(QWidget* parent = nullptr);

    PicGrafico& Grafico() { return *picGrafico_; }
    void EscribirResultados(const TextosResultado& textos);
    void EscribirLectura(const LecturaCursor& lectura);

signals:
    void Volver();
    void Salir();

private:
    InteriorFormulario* interior_ = nullptr;
    PicGrafico* picGrafico_ = nullptr;
    QLabel* lblP_ = nullptr;
    QLabel* lblPxe_ = nullptr;
};

} // namespace pretensado
