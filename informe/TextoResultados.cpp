// The clipboard's text of a calculation, as cells for a spreadsheet.
#include "TextoResultados.h"

#include "FilasInforme.h"

namespace pretensado {

namespace {

void Anadir(QString& texto, const SeccionInforme& seccion) {
    for (const FilaInforme& fila : seccion.Filas)
        texto += fila.Nombre + '\t' + fila.Valor + '\t' + fila.Unidad + '\n';
}

} // namespace

QString TextoResultados(const DatosInforme& d) {
    QString texto;
    for (const SeccionInforme& s : SeccionesDatos(d))
        Anadir(texto, s);
    Anadir(texto, SeccionCalculo(d));
    for (const SeccionInforme& s : SeccionesResultados(d))
        Anadir(texto, s);
    Anadir(texto, SeccionRespuestas(d));
    return texto;
}

} // namespace pretensado
