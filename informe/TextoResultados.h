// The clipboard's text of a calculation: one line "name TAB value TAB unit" for every datum and
// result, with the decimal comma, so that it pastes into a spreadsheet as cells.
#pragma once

#include "DatosInforme.h"

#include <QString>

namespace pretensado {

// The data as the calculation read them, fctk and the two factors, then the eight results as
// the fields show them; every line ends with "\n", and a datum with no unit ends in a tab.
QString TextoResultados(const DatosInforme& d);

} // namespace pretensado
