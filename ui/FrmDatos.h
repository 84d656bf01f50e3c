// The data form: the moments, the concrete and the section, and the button that calculates.
#pragma once

#include "FormularioHijo.h"
#include "TablaControles.h"
#include "archivo/ArchivoDiseno.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/Esperado.h"
#include "engine/Seccion.h"
#include "ui/controles/CampoTexto.h"
#include "ui/controles/CasillaMultilinea.h"

#include <optional>
#include <span>
#include <string>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace pretensado {

class Mensajes;

class FrmDatos : public FormularioHijo {
    Q_OBJECT
public:
    // Builds the form and runs its Load. The strength on the tensioning day is written into
    // fck and fckj of the design record each time it is worked out.
    FrmDatos(Mensajes& mensajes, DatosDiseno& datos, QWidget* parent = nullptr);
    ~FrmDatos() override;

    // The controls as designed, from which the main window measures the layout scale.
    static std::span<const Control> Tabla();

    const QGroupBox& FraMomentos() const { return *fraMomentos_; }
    const QGroupBox& FraHormigon() const { return *fraHormigon_; }
    const QGroupBox& FraGeometria() const { return *fraGeometria_; }
    const QGroupBox& FraPretensado() const { return *fraPretensado_; }

    // The texts the design record is read from.
    TextosDatos Textos() const;
    QString TextoE0() const;

    // The strength on the tensioning day for the entries on screen, before they are read: when
    // the strength list's text, the day's text or the box differ from those it was last worked
    // out from, it is worked out again as leaving the day field does (the warning, the day set
    // to 9). A text typed into Txtfckj since its last computation is the user's and is kept
    // while those entries are unchanged, however Calculate is started; with the focus in a
    // changed day field Calculate leaves it as a click does.
    // The failure, already shown, when it cannot be worked out.
    std::optional<Fallo> FckjAlDia();
    // How Calculate takes the strength on the tensioning day, by the same rule; and the failure
    // of its last computation, which Calculate with unchanged entries stops at.
    ModoFckj ModoFckjAlCalcular() const;
    std::optional<Fallo> FalloFckj() const;
    // Shows a computed strength on the tensioning day: the warning and the day's reset, the
    // strength's text unless the text typed by hand is kept, or the failure, already shown.
    std::optional<Fallo> PonerFckj(const ResultadoFckj& r, bool conservarTexto);

    // The design on the form: every text exactly as it stands, the box, and whether Txtfckj was
    // typed by hand (its text is not the one last worked out).
    TextosDiseno Diseno() const;
    // Puts a design read back into the form: every text and the box, then the strength on the
    // tensioning day worked out as leaving the day field does; the design's Txtfckj stays where it
    // was typed by hand, or, in a design that does not say, where it differs from the one worked
    // out.
    void PonerDiseno(const TextosDiseno& diseno);

    // Before a calculation: each moment written as "1.750" is read as 1,75, and the user is asked
    // whether to go back to it. False when the user goes back: the focus is then in that field with
    // its text selected.
    bool ConfirmarMiles();

    // Focuses the field of that object name with its whole text selected (TxtM1 when none).
    void EnfocarCampo(const std::string& control);

    // Puts the texts that the section form worked out into their geometry fields, exactly; the
    // other fields stay as they are.
    void PonerGeometria(const std::vector<TextoGeometria>& textos);

signals:
    void Calcular();
    // A text of the design or the box has changed, by the user or the program.
    void DisenoCambiado();

private:
    static void PonerDesdeElPrincipio(QLineEdit& campo, const QString& texto);
    // What the strength on the tensioning day is worked out from.
    struct EntradasFckj {
        QString fck, dia;
        bool cementoRapido = false;
        QString ley;
        bool operator==(const EntradasFckj&) const = default;
    };
    EntradasFckj Entradas() const;
    // The text box of an entry held in one.
    QLineEdit& CampoDe(Entrada e) const;
    // The list of an entry chosen from fixed entries.
    QComboBox& Lista(Entrada e) const;
    LeyFckj Ley() const;
    // A tensioning type chosen: its factors shown, the fields open only for "Otros".
    void ElegirTesado();
    void HabilitarFactores();
    // The prestressing frame's lists, their access keys and the factors' fields.
    void PrepararPretensado();

    void Load();
    // Works out the strength on the tensioning day from the list, the day and the box.
    std::optional<Fallo> RecalcularFckj();
    void SalirDelDia(Qt::FocusReason razon);

    Mensajes& mensajes_;
    DatosDiseno& datos_;
    // The entries of the last computation of the strength on the tensioning day, and its text.
    EntradasFckj fckjDe_;
    std::optional<Fallo> falloFckj_; // why those entries give no strength
    QString fckjCalculado_;

    QGroupBox* fraMomentos_ = nullptr;
    QGroupBox* fraHormigon_ = nullptr;
    QGroupBox* fraGeometria_ = nullptr;
    QGroupBox* fraPretensado_ = nullptr;
    CampoTexto* txtM1_ = nullptr;
    QComboBox* cmbfck_ = nullptr;
    QComboBox* cmbTesado_ = nullptr;
    QComboBox* cmbLeyFckj_ = nullptr;
    CampoTexto* txtDia_ = nullptr;
    CasillaMultilinea* chkCemento_ = nullptr;
    CampoTexto* txtfckj_ = nullptr;
    CampoTexto* txte0_ = nullptr;
    QPushButton* cmdCalcular_ = nullptr;
};

} // namespace pretensado
