// The data form: the moments, the concrete and the section, and the button that calculates.
#pragma once

#include "Controles.h"
#include "DatosDiseno.h"

#include <QMdiSubWindow>
#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pretensado {

class Mensajes;

class FrmDatos : public QMdiSubWindow {
    Q_OBJECT
public:
    // Builds the form and runs its Load. The strength on the tensioning day is written into
    // fck and fckj of the design record each time it is worked out.
    FrmDatos(Mensajes& mensajes, DatosDiseno& datos, QWidget* parent = nullptr);
    ~FrmDatos() override;

    const QGroupBox& FraMomentos() const { return *fraMomentos_; }
    const QGroupBox& FraHormigon() const { return *fraHormigon_; }
    const QGroupBox& FraGeometria() const { return *fraGeometria_; }

    // The texts the design record is read from.
    TextosDatos Textos() const;
    QString TextoE0() const;

    // Hides the form; the day field is not left by the user, so it is not evaluated.
    void Ocultar();
    // Focuses the field of that object name with its whole text selected (TxtM1 when none).
    void EnfocarCampo(const std::string& control);

signals:
    void Calcular();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMomentos(QWidget* interior);
    void CrearHormigon(QWidget* interior);
    void CrearGeometria(QWidget* interior);
    void FijarOrdenTabulacion();
    void Load();
    void CalcularFckj();
    void EsquinaCalcular();

    Mensajes& mensajes_;
    DatosDiseno& datos_;
    bool ocultando_ = false;

    QWidget* interior_ = nullptr;
    QGroupBox* fraMomentos_ = nullptr;
    QGroupBox* fraHormigon_ = nullptr;
    QGroupBox* fraGeometria_ = nullptr;
    QLineEdit* txtM1_ = nullptr;
    QLineEdit* txtMkfrec_ = nullptr;
    QComboBox* cmbfck_ = nullptr;
    QLineEdit* txtDia_ = nullptr;
    CasillaMultilinea* chkCemento_ = nullptr;
    QLineEdit* txtfckj_ = nullptr;
    QLineEdit* txtvsup_ = nullptr;
    QLineEdit* txtvinf_ = nullptr;
    QLineEdit* txtcsup_ = nullptr;
    QLineEdit* txtcinf_ = nullptr;
    QLineEdit* txtInerc_ = nullptr;
    QLineEdit* txte0_ = nullptr;
    QPushButton* cmdCalcular_ = nullptr;
    // The nine fields whose whole text is selected when they take the focus.
    std::array<QLineEdit*, 9> seleccionables_{};
};

} // namespace pretensado
