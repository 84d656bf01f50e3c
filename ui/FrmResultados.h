// The results form: the force range and the two vertices, the diagram with its read-out and
// legend, and the buttons Back and Exit.
#pragma once

#include "Calculos.h"
#include "Diagrama.h"

#include <QMdiSubWindow>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pretensado {

class PicGrafico;

class FrmResultados : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit FrmResultados(QWidget* parent = nullptr);
    ~FrmResultados() override;

    PicGrafico& Grafico() { return *picGrafico_; }
    void EscribirResultados(const TextosResultado& textos);
    void EscribirLectura(const LecturaCursor& lectura);

signals:
    void Volver();
    void Salir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearPretensado(QWidget* interior);
    void CrearDiagrama(QWidget* interior);
    void CrearLeyenda(QWidget* interior);
    void FijarOrdenTabulacion();
    void EsquinaBotones();

    QWidget* interior_ = nullptr;
    QLineEdit* txtPmax_ = nullptr;
    QLineEdit* txtPmin_ = nullptr;
    QLineEdit* txtDiferencia_ = nullptr;
    QLineEdit* txtDifPorc_ = nullptr;
    QLineEdit* txtP12_ = nullptr;
    QLineEdit* txte12_ = nullptr;
    QLineEdit* txtP23_ = nullptr;
    QLineEdit* txte23_ = nullptr;
    PicGrafico* picGrafico_ = nullptr;
    QLabel* lblP_ = nullptr;
    QLabel* lblPxe_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};

} // namespace pretensado
