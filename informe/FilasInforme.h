// The named rows of a report, shared by the page and the clipboard text: each datum and result
// with its name, its text as the form shows it, its value with the decimal comma and its unit.
#pragma once

#include "DatosInforme.h"

#include <QString>
#include <vector>

namespace pretensado {

struct FilaInforme {
    QString Nombre;
    QString Texto; // as the form shows it
    QString Valor; // as the calculation read it, with the decimal comma
    QString Unidad;
    QString Nota = {}; // a remark under the row on the page, as "día 30 corregido a 9"
};

struct SeccionInforme {
    QString Titulo;
    std::vector<FilaInforme> Filas;
};

// Momentos, Material and Geometría, as the data form groups them.
std::vector<SeccionInforme> SeccionesDatos(const DatosInforme& d);
// fctk and the two factors on the force.
SeccionInforme SeccionCalculo(const DatosInforme& d);
// The force range and the vertices.
std::vector<SeccionInforme> SeccionesResultados(const DatosInforme& d);
// The bands of eccentricities at Pmín and Pmáx and the tendon's strands for the least force.
SeccionInforme SeccionRespuestas(const DatosInforme& d);

} // namespace pretensado
