// The report, printing, the clipboard and the diagram's pictures of the last complete calculation.
#include "EntregaResultados.h"

#include "CalculoPretensado.h"
#include "Dialogos.h"
#include "DocumentoDiseno.h"
#include "FrmDatos.h"
#include "FrmResultados.h"
#include "Mensajes.h"
#include "ModuloInforme.h"
#include "Texto.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"
// Only for the file dialogs' filters: the report's code is in its module.
#include "informe/ImagenDiagrama.h"
#include "informe/Informe.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace pretensado {

namespace {
const QString TituloExportar = QStringLiteral("Exportar informe PDF");
const QString TituloImprimir = QStringLiteral("Imprimir");
const QString TituloCopiarDiagrama = QStringLiteral("Copiar diagrama");
const QString TituloGuardarDiagrama = QStringLiteral("Guardar diagrama");
const QString TituloCopiarResultados = QStringLiteral("Copiar resultados");
} // namespace

EntregaResultados::EntregaResultados(QWidget& ventana, CalculoPretensado& calculo,
                                     DocumentoDiseno& documento, Mensajes& mensajes,
                                     Dialogos& dialogos)
    : ventana_(ventana), calculo_(calculo), documento_(documento), mensajes_(mensajes),
      dialogos_(dialogos) {
    connect(&calculo_, &CalculoPretensado::CalculoEmpezado, this, &EntregaResultados::Caducado);
    // The day as typed, to say so when the calculation corrects it.
    connect(&calculo_, &CalculoPretensado::CalculoEmpezado, this,
            [this] { diaPedido_ = calculo_.Datos().Diseno().TxtDia; });
    connect(&calculo_, &CalculoPretensado::CalculoCompleto, this, &EntregaResultados::Completo);
    // A design opened over the results leaves them belonging to other entries.
    connect(&calculo_.Datos(), &FrmDatos::DisenoCambiado, this, &EntregaResultados::Caducado);
}

void EntregaResultados::Completo(const TextosResultado& textos) {
    DatosInforme d;
    d.Textos = calculo_.Datos().Diseno();
    d.Diseno = calculo_.Diseno();
    d.Resultados = textos;
    if (d.Textos.TxtDia != diaPedido_)
        d.DiaPedido = diaPedido_;
    completo_ = d;
    emit DisponibleCambiado(true);
}

void EntregaResultados::Caducado() {
    if (!completo_)
        return;
    completo_.reset();
    emit DisponibleCambiado(false);
}

std::optional<DatosInforme> EntregaResultados::Informe() const {
    if (!completo_)
        return std::nullopt;
    DatosInforme d = *completo_;
    const PicGrafico& grafico = calculo_.Resultados().Grafico();
    d.Diagrama.Segmentos = grafico.Dibujo();
    d.Diagrama.TamanoTwips = QSizeF(grafico.ScaleWidth(), grafico.ScaleHeight());
    d.Diagrama.EscalaFormularios = EscalaDiseno();
    d.Diagrama.Escala = calculo_.Escala();
    if (const auto& archivo = documento_.Archivo())
        d.Archivo = archivo->Ruta;
    d.CambiosSinGuardar = documento_.HayCambios();
    d.Proyecto = documento_.Proyecto();
    d.Seccion = documento_.Seccion();
    d.Fecha = QDateTime::currentDateTime();
    d.Cordon = calculo_.Resultados().Cordon();
    return d;
}

QString EntregaResultados::NombreParaGuardar(const QString& titulo, const QString& filtros,
                                             const QString& propuesto) {
    QString filtro = filtros.section(QStringLiteral(";;"), 0, 0);
    // Beside the design's file and after it, when it has one.
    QString inicio = propuesto + '.' + ExtensionDeFiltro(filtro);
    if (const auto& archivo = documento_.Archivo()) {
        const QFileInfo info(archivo->Ruta);
        inicio = info.dir().filePath(info.completeBaseName() + '.' + ExtensionDeFiltro(filtro));
    }
    QString ruta = dialogos_.ArchivoParaGuardar(&ventana_, titulo, inicio, filtros, filtro);
    if (ruta.isEmpty())
        return ruta;
    const QString extension = QFileInfo(ruta).suffix().toLower();
    bool conocida = false;
    for (const QString& f : filtros.split(QStringLiteral(";;")))
        conocida = conocida || extension == ExtensionDeFiltro(f);
    if (!conocida)
        ruta += '.' + ExtensionDeFiltro(filtro);
    return ruta;
}

ModuloInforme* EntregaResultados::Modulo(const QString& titulo) {
    const Esperado<ModuloInforme*> modulo = ModuloDeInforme();
    if (!modulo) {
        mensajes_.Aviso(titulo, Texto(modulo.error().Mensaje));
        return nullptr;
    }
    return *modulo;
}

void EntregaResultados::ExportarInformePdf() {
    const std::optional<DatosInforme> d = Informe();
    if (!d)
        return;
    ModuloInforme* modulo = Modulo(TituloExportar);
    if (!modulo)
        return;
    const QString ruta = NombreParaGuardar(TituloExportar, QString::fromUtf8(FiltroInforme),
                                           QStringLiteral("informe"));
    if (ruta.isEmpty())
        return;
    if (const std::optional<Fallo> fallo = modulo->ExportarInformePdf(ruta, *d))
        mensajes_.Aviso(TituloExportar, Texto(fallo->Mensaje));
}

void EntregaResultados::Imprimir() {
    const std::optional<DatosInforme> d = Informe();
    if (!d)
        return;
    ModuloInforme* modulo = Modulo(TituloImprimir);
    if (!modulo)
        return;
    const auto elegir = [this](QPrinter& impresora) {
        return dialogos_.ElegirImpresora(&ventana_, impresora);
    };
    if (const std::optional<Fallo> fallo = modulo->Imprimir(*d, elegir))
        mensajes_.Aviso(TituloImprimir, Texto(fallo->Mensaje));
}

void EntregaResultados::CopiarResultados() {
    const std::optional<DatosInforme> d = Informe();
    if (!d)
        return;
    if (ModuloInforme* modulo = Modulo(TituloCopiarResultados))
        QApplication::clipboard()->setText(modulo->TextoResultados(*d));
}

void EntregaResultados::CopiarDiagrama() {
    const std::optional<DatosInforme> d = Informe();
    if (!d)
        return;
    ModuloInforme* modulo = Modulo(TituloCopiarDiagrama);
    if (!modulo)
        return;
    const double ratio = calculo_.Resultados().Grafico().devicePixelRatioF();
    const Esperado<QImage> imagen = modulo->ImagenDiagrama(d->Diagrama, ratio);
    if (!imagen)
        return mensajes_.Aviso(TituloCopiarDiagrama, Texto(imagen.error().Mensaje));
    QApplication::clipboard()->setImage(*imagen);
}

void EntregaResultados::GuardarDiagramaComo() {
    const std::optional<DatosInforme> d = Informe();
    if (!d)
        return;
    ModuloInforme* modulo = Modulo(TituloGuardarDiagrama);
    if (!modulo)
        return;
    const QString ruta = NombreParaGuardar(TituloGuardarDiagrama, QString::fromUtf8(FiltroDiagrama),
                                           QStringLiteral("diagrama"));
    if (ruta.isEmpty())
        return;
    const double ratio = calculo_.Resultados().Grafico().devicePixelRatioF();
    if (const std::optional<Fallo> fallo = modulo->GuardarDiagrama(ruta, d->Diagrama, ratio))
        mensajes_.Aviso(TituloGuardarDiagrama, Texto(fallo->Mensaje));
}

} // namespace pretensado
