// The calculation run: window steps, reading the data, the results and the drawing.
#include "CalculoPretensado.h"

#include "FrmDatos.h"
#include "FrmResultados.h"
#include "Mensajes.h"
#include "Texto.h"
#include "Ventanas.h"
#include "diagram/PicGrafico.h"

#include <QMdiArea>
#include <QScopeGuard>

namespace pretensado {

CalculoPretensado::CalculoPretensado(const QWidget& ventana, QMdiArea& area, Mensajes& mensajes)
    : ventana_(ventana), area_(area), mensajes_(mensajes) {
    // Made inside the workspace, as the workspace makes its own subwindows: made outside, it would
    // be a window first and be turned into a subwindow when added, at a cost at start-up.
    frmDatos_ = new FrmDatos(mensajes_, datos_, area_.viewport());
    frmDatos_->setWindowIcon(ventana_.windowIcon());
    area_.addSubWindow(frmDatos_);
    frmDatos_->hide();
    connect(frmDatos_, &FrmDatos::Calcular, this, &CalculoPretensado::Calcular);
    connect(frmDatos_, &FrmDatos::Cerrar, this, &CalculoPretensado::Salir);
}

CalculoPretensado::~CalculoPretensado() = default;

FrmResultados& CalculoPretensado::Resultados() {
    if (!frmResultados_) {
        frmResultados_ = new FrmResultados(area_.viewport());
        frmResultados_->setWindowIcon(ventana_.windowIcon());
        area_.addSubWindow(frmResultados_);
        frmResultados_->hide();
        connect(frmResultados_, &FrmResultados::Volver, this, &CalculoPretensado::Volver);
        connect(frmResultados_, &FrmResultados::Salir, this, &CalculoPretensado::Salir);
        connect(frmResultados_, &FrmResultados::Cerrar, this, &CalculoPretensado::Volver);
        connect(&frmResultados_->Grafico(), &PicGrafico::MouseMove, this,
                &CalculoPretensado::MostrarLectura);
        connect(&frmResultados_->Grafico(), &PicGrafico::Redimensionado, this,
                &CalculoPretensado::Reajustar);
        emit ResultadosCreados(*frmResultados_);
    }
    return *frmResultados_;
}

void CalculoPretensado::Calcular() {
    if (calculando_)
        return;
    calculando_ = true;
    const auto fin = qScopeGuard([this] { calculando_ = false; });
    emit CalculoEmpezado();
    // No box of this run stands over the last one's numbers and diagram, which would read as
    // the answer to the new entries.
    dibujado_.reset();
    if (frmResultados_)
        frmResultados_->Vaciar();
    if (!frmDatos_->ConfirmarMiles())
        return;
    // The strength on the tensioning day of the entries on screen, before anything is read.
    const ModoFckj modo = frmDatos_->ModoFckjAlCalcular();
    if (modo == ModoFckj::Conservar)
        if (const std::optional<Fallo> fallo = frmDatos_->FalloFckj())
            return frmDatos_->EnfocarCampo(fallo->Control);
    const EjecucionCalculo ejecucion = Ejecutar(frmDatos_->Textos(), modo);
    if (ejecucion.Fckj)
        if (const std::optional<Fallo> fallo =
                frmDatos_->PonerFckj(*ejecucion.Fckj, modo == ModoFckj::ConservarTexto))
            return frmDatos_->EnfocarCampo(fallo->Control);
    frmDatos_->Ocultar();
    FrmResultados& resultados = Resultados();
    // Maximised or minimised by the user, it comes back in the normal state at its size.
    resultados.setWindowState(Qt::WindowNoState);
    DimensionarExterior(resultados, FrmResultados::AnchoDisenado, FrmResultados::AltoDisenado);
    Centrar(resultados, ventana_);
    resultados.Mostrar();
    // On a small screen or at a large scale, the form fits the workspace as far as it can.
    resultados.Encajar(area_.viewport()->size(), resultados.TamanoMenor());

    if (ejecucion.Datos)
        datos_ = *ejecucion.Datos;
    const Esperado<Calculo>& calculo = ejecucion.Resultado;
    if (!calculo)
        return MostrarFallo(calculo.error());
    const Esperado<EscalaGrafico> escala =
        DibujarDiagrama(resultados.Grafico(), datos_, calculo->Resultado);
    if (!escala)
        return MostrarFallo(escala.error());
    // Only a complete run shows its results and hands its scale to the read-out.
    resultado_ = calculo->Resultado;
    escala_ = *escala;
    dibujado_ = datos_;
    resultados.EscribirResultados(calculo->Textos);
    resultados.EscribirRespuestas(datos_, resultado_);
    emit CalculoCompleto(calculo->Textos);
}

void CalculoPretensado::Volver() {
    if (frmResultados_)
        frmResultados_->Ocultar();
    frmDatos_->Mostrar();
}

void CalculoPretensado::Salir() {
    if (mensajes_.Pregunta("Salir de Tesavig", "Desea salir del programa?"))
        emit Terminar();
}

void CalculoPretensado::MostrarFallo(const Fallo& fallo) {
    mensajes_.Aviso("Error", Texto(fallo.Mensaje));
    // Back to the entries, at the one that has to change.
    frmResultados_->Ocultar();
    frmDatos_->EnfocarCampo(fallo.Control);
}

void CalculoPretensado::MostrarLectura(double x, double) {
    // An area cleared by a calculation that did not end has no scale to read.
    if (!dibujado_)
        return;
    const std::string e0 = frmDatos_->TextoE0().toStdString();
    Resultados().EscribirLectura(LeerCursor(x, escala_, e0, &*dibujado_));
    Resultados().Grafico().PonerMarcador(PuntoMarcador(x, escala_, e0));
    Resultados().Grafico().PonerBanda(PuntosBanda(x, escala_, *dibujado_));
}

void CalculoPretensado::Reajustar() {
    if (!dibujado_)
        return;
    // On failure the area keeps its drawing, and the read-out the scale that drew it.
    const Esperado<EscalaGrafico> escala =
        DibujarDiagrama(Resultados().Grafico(), *dibujado_, resultado_);
    if (escala)
        escala_ = *escala;
}

} // namespace pretensado
