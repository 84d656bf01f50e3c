// The sentences that make the report a calculation note: what was assumed, how the range and
// the vertices follow from the four lines, and the answer in words.
#pragma once

#include "DatosInforme.h"
#include "FilasInforme.h"

#include <QString>
#include <QStringList>

namespace pretensado {

// The conclusion: the admissible range at e0, or what "No corta" means and what helps.
QString Conclusion(const DatosInforme& d);

// The stress limits with their origin and values, the law of fck,j for the cement, the two
// factors and the sign conventions, one paragraph each.
QStringList Hipotesis(const DatosInforme& d);

// What the range and the vertices are, read off the four lines.
QString ComoSeObtiene();

// The four lines with their values ("P·e ≤ 0,199·P + 818,18"); none when a line cannot be
// computed.
SeccionInforme SeccionRectas(const DatosInforme& d);

} // namespace pretensado
