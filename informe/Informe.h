// The report of a calculation: two A4 pages in Spanish, the data, the results and the diagram
// in vector form on the first, the least force, the strands and the section on the second,
// painted by one function for the PDF file and for the printer.
#pragma once

#include "DatosInforme.h"
#include "engine/Esperado.h"

#include <QString>
#include <optional>

class QPainter;
class QPrinter;
class QRectF;

namespace pretensado {

// For the file dialog of "Exportar informe PDF…".
inline constexpr char FiltroInforme[] = "Documentos PDF (*.pdf)";

// The report's pages: always both, as a complete calculation always gives the second its rows.
inline constexpr int PaginasInforme = 2;

// Paints the page numbered pagina (1 or 2) into hoja, the whole sheet in the painter's units: the
// A4 layout is scaled uniformly to fit the sheet and centred on it. A drawing that ComprobarDibujo
// refuses leaves the diagram out.
void PintarInforme(QPainter& p, const QRectF& hoja, const DatosInforme& d, int pagina);

// Writes the report as a two-page A4 PDF at ruta, through a temporary file renamed into place:
// a failure leaves whatever was at ruta as it was.
std::optional<Fallo> ExportarInformePdf(const QString& ruta, const DatosInforme& d);

// Prints both pages on the printer as its dialog left it, on the whole sheet; the printer is
// left set to print the whole sheet.
std::optional<Fallo> ImprimirInforme(QPrinter& impresora, const DatosInforme& d);

} // namespace pretensado
