// What a report is made of: the data form's entries, the design and its results, the diagram as
// drawn, the design file and the time; everything the report needs, without the forms.
#pragma once

#include "archivo/ArchivoDiseno.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/Respuestas.h"

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace pretensado {

// The diagram as the drawing area holds it: its segments in twips from the inner top-left
// corner, the inner size in twips that the fit used, and the forms' layout scale at which those
// twips were laid out (each stands for that many screen twips).
struct DibujoDiagrama {
    std::vector<Segmento> Segmentos;
    QSizeF TamanoTwips;
    double EscalaFormularios = 1;
    EscalaGrafico Escala; // the fit that placed the segments; EscalaX 0 when unknown
};

// One complete calculation as the forms show it.
struct DatosInforme {
    TextosDiseno Textos;        // the data form's entries as they stand, by their controls' names
    DatosDiseno Diseno;         // the record the calculation read from those texts
    TextosResultado Resultados; // the eight result fields' texts
    DibujoDiagrama Diagrama;
    ProyectoDiseno Proyecto; // who and what the calculation is for
    QString Archivo;         // the design file's path or name; empty when the design has none
    bool CambiosSinGuardar = false; // the design differs from that file
    QString DiaPedido; // the day as typed when the calculation corrected it, else empty
    QDateTime Fecha;   // when the report is made
    // The section the geometry was last worked out from, if any; whether it is still the fields'
    // source is derived from Textos (SeccionEsOrigen).
    std::optional<DescripcionSeccion> Seccion;
    std::size_t Cordon = CordonPorDefecto; // the strand chosen, in TablaCordones
};

} // namespace pretensado
