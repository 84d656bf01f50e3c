// The report's module (informe.so): the report, printing, the clipboard's text and the diagram's
// pictures of informe/, with the print dialog, behind ModuloInforme.
#include "ModuloInforme.h"

#include "generado/VersionPretensado.h"
#include "informe/ImagenDiagrama.h"
#include "informe/Informe.h"
#include "informe/TextoResultados.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace pretensado {

class ModuloInformeQt : public QObject, public ModuloInforme {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PRETENSADO_MODULO_INFORME_IID)
    Q_INTERFACES(pretensado::ModuloInforme)
public:
    const char* Version() const override { return VersionPretensado; }

    std::optional<Fallo> ExportarInformePdf(const QString& ruta, const DatosInforme& d) override {
        return pretensado::ExportarInformePdf(ruta, d);
    }

    std::optional<Fallo> Imprimir(const DatosInforme& d,
                                  const std::function<bool(QPrinter&)>& elegir) override {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        if (!elegir(impresora))
            return std::nullopt;
        return ImprimirInforme(impresora, d);
    }

    bool DialogoImpresora(QWidget* padre, QPrinter& impresora) override {
        QPrintDialog dialogo(&impresora, padre);
        // One page: nothing to choose about ranges or copies' order.
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
        return dialogo.exec() == QDialog::Accepted;
    }

    QString TextoResultados(const DatosInforme& d) override {
        return pretensado::TextoResultados(d);
    }

    Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo, double pixelesPorPunto) override {
        return pretensado::ImagenDiagrama(dibujo, pixelesPorPunto);
    }

    std::optional<Fallo> GuardarDiagrama(const QString& ruta, const DibujoDiagrama& dibujo,
                                         double pixelesPorPunto) override {
        return pretensado::GuardarDiagrama(ruta, dibujo, pixelesPorPunto);
    }
};

} // namespace pretensado

#include "ModuloInformeQt.moc"
