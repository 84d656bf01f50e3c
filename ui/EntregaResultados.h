// Handing a complete calculation on: the PDF report, printing, the results on the clipboard and
// the diagram as a picture, never for results that are not those of the entries.
#pragma once

#include "informe/DatosInforme.h"

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace pretensado {

class CalculoPretensado;
class Dialogos;
class DocumentoDiseno;
class Mensajes;
class ModuloInforme;

class EntregaResultados : public QObject {
    Q_OBJECT
public:
    // ventana is the parent of the dialogs.
    EntregaResultados(QWidget& ventana, CalculoPretensado& calculo, DocumentoDiseno& documento,
                      Mensajes& mensajes, Dialogos& dialogos);

    // Whether there is a complete calculation of the entries to hand on: from its end until the
    // next calculation starts or the entries change.
    bool Disponible() const { return completo_.has_value(); }
    // The report of that calculation, with the diagram as the drawing area holds it now, the
    // design's file and the present time.
    std::optional<DatosInforme> Informe() const;

    void ExportarInformePdf();
    void Imprimir();
    void CopiarResultados();
    void CopiarDiagrama();
    void GuardarDiagramaComo();

signals:
    void DisponibleCambiado(bool disponible);

private:
    // The report's module, or nothing after saying why under titulo.
    ModuloInforme* Modulo(const QString& titulo);
    void Completo(const TextosResultado& textos);
    void Caducado();
    // A name to write to, proposed after the design's file with the extension of filtro;
    // the extension of the filter chosen is added when the name has none of filtros'.
    QString NombreParaGuardar(const QString& titulo, const QString& filtros,
                              const QString& propuesto);

    QWidget& ventana_;
    CalculoPretensado& calculo_;
    DocumentoDiseno& documento_;
    Mensajes& mensajes_;
    Dialogos& dialogos_;
    // The entries, the record and the result texts of the last complete calculation.
    std::optional<DatosInforme> completo_;
    // The day field's text when the last calculation started.
    QString diaPedido_;
};

} // namespace pretensado
