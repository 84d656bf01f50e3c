// The project form's controls as designed, and its two buttons.
#include "FrmProyecto.h"

#include "TablaControles.h"
#include "diagram/Twips.h"
#include "ui/controles/InteriorFormulario.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pretensado {

namespace {

constexpr double AnchoDisenado = 6600, AltoDisenado = 3060;

constexpr Control Controles[] = {
    {Clase::Rotulo, "LblObra", nullptr, "Obra", 240, 270, 1380, AltoRotulo},
    {Clase::Texto, "TxtObra", nullptr, "", 1740, 240, 4620, AltoCampo},
    {Clase::Rotulo, "LblElemento", nullptr, "Elemento", 240, 690, 1380, AltoRotulo},
    {Clase::Texto, "TxtElemento", nullptr, "", 1740, 660, 4620, AltoCampo},
    {Clase::Rotulo, "LblAutor", nullptr, "Autor", 240, 1110, 1380, AltoRotulo},
    {Clase::Texto, "TxtAutor", nullptr, "", 1740, 1080, 4620, AltoCampo},
    {Clase::Rotulo, "LblRevisado", nullptr, "Revisado por", 240, 1530, 1380, AltoRotulo},
    {Clase::Texto, "TxtRevisado", nullptr, "", 1740, 1500, 4620, AltoCampo},
    {Clase::Rotulo, "LblRevision", nullptr, "Revisión", 240, 1950, 1380, AltoRotulo},
    {Clase::Texto, "TxtRevision", nullptr, "", 1740, 1920, 1215, AltoCampo},
    {Clase::Boton, "CmdAceptar", nullptr, "Aceptar", 0, 0, 1215, 375},
    {Clase::Boton, "CmdCancelar", nullptr, "Cancelar", 0, 0, 1215, 375},
};

} // namespace

FrmProyecto::FrmProyecto(const ProyectoDiseno& proyecto, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProyecto"));
    setWindowTitle(QStringLiteral("Datos del proyecto"));
    auto* interior = new InteriorFormulario(QStringLiteral("FrmProyectoInterior"));
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(interior);
    CrearControles(*interior, Controles);
    for (const CampoProyecto& c : CamposProyecto) {
        auto& campo = Hijo<QLineEdit>(*interior, c.nombre);
        campo.setText(proyecto.*c.texto);
        campo.setMaxLength(int(LargoMaximoTexto));
    }
    auto& aceptar = Hijo<QPushButton>(*interior, "CmdAceptar");
    auto& cancelar = Hijo<QPushButton>(*interior, "CmdCancelar");
    aceptar.setDefault(true);
    aceptar.setAutoDefault(true);
    cancelar.setAutoDefault(false);
    connect(&aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(&cancelar, &QPushButton::clicked, this, &QDialog::reject);
    interior->FijarEsquina({&cancelar, &aceptar});
    FijarOrdenTabulacion(*interior, {"TxtObra", "TxtElemento", "TxtAutor", "TxtRevisado",
                                     "TxtRevision", "CmdAceptar", "CmdCancelar"});
    setFixedSize(TamanoDeTwips(AnchoDisenado, AltoDisenado));
    Hijo<QLineEdit>(*interior, "TxtObra").setFocus(Qt::OtherFocusReason);
}

ProyectoDiseno FrmProyecto::Proyecto() const {
    ProyectoDiseno p;
    for (const CampoProyecto& c : CamposProyecto)
        p.*c.texto = findChild<QLineEdit*>(QString::fromLatin1(c.nombre))->text();
    return p;
}

} // namespace pretensado
