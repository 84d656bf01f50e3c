// The report's commands behind one small interface, carried by a module that the program loads
// the first time one of them is used: the print and SVG libraries stay out of the start-up.
#pragma once

#include "engine/Esperado.h"
#include "informe/DatosInforme.h"

#include <QImage>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace pretensado {

class ModuloInforme {
public:
    virtual ~ModuloInforme() = default;
    // The version of the program the module was built with; first, so that a module of another
    // version can still be asked. A module of another version is not used.
    virtual const char* Version() const = 0;

    // Writes the report as a two-page A4 PDF at ruta (see informe/Informe.h).
    virtual std::optional<Fallo> ExportarInformePdf(const QString& ruta, const DatosInforme& d) = 0;
    // Prints the report on an A4 printer that elegir sets up (the print dialog); nothing when
    // elegir returns false.
    virtual std::optional<Fallo> Imprimir(const DatosInforme& d,
                                          const std::function<bool(QPrinter&)>& elegir) = 0;
    // The system's print dialog for the printer; true when the user chose to print.
    virtual bool DialogoImpresora(QWidget* padre, QPrinter& impresora) = 0;
    // The clipboard's text of the calculation (see informe/TextoResultados.h).
    virtual QString TextoResultados(const DatosInforme& d) = 0;
    // The diagram as an image and written as PNG or SVG (see informe/ImagenDiagrama.h).
    virtual Esperado<QImage> ImagenDiagrama(const DibujoDiagrama& dibujo,
                                            double pixelesPorPunto) = 0;
    virtual std::optional<Fallo> GuardarDiagrama(const QString& ruta, const DibujoDiagrama& dibujo,
                                                 double pixelesPorPunto) = 0;
};

// The module's file name, and where it is looked for besides the program's own folder: the
// folder in PRETENSADO_MODULOS, if set, and the installed one beside the program's.
inline constexpr char ArchivoModuloInforme[] = "informe.so";

// The report's module, loaded the first time it is asked for and kept until the program ends;
// a Spanish message saying what is missing when it cannot be loaded.
Esperado<ModuloInforme*> ModuloDeInforme();

} // namespace pretensado

#define PRETENSADO_MODULO_INFORME_IID "es.pretensado.ModuloInforme"
Q_DECLARE_INTERFACE(pretensado::ModuloInforme, PRETENSADO_MODULO_INFORME_IID)
