// The four stress-limit lines written out with their values, as the report states them
// ("P·e ≤ 0,199·P + 818,18"): plain text from the design record, no drawing.
#pragma once

#include "engine/DatosDiseno.h"
#include "engine/Esperado.h"

#include <array>
#include <string>

namespace pretensado {

// One line as P·e ≤ Pendiente·P + Ordenada (an upper bound) or ≥ (a lower bound).
struct CoeficientesRecta {
    double Pendiente = 0; // m
    double Ordenada = 0;  // kN·m, the line's P·e at P = 0
    bool CotaSuperior = true;
};

// The four lines' coefficients: the slope is the core distance of the line's fibre (cinf for
// lines 1 and 3, −csup for lines 2 and 4), the ordinate the line's own value at P = 0.
Esperado<std::array<CoeficientesRecta, 4>> CoeficientesRectas(const DatosDiseno& d);

// "P·e ≤ 0,199·P + 818,18": the slope as the record holds it, the ordinate to two decimals, the
// decimal comma, the signs as the true minus sign U+2212 with a blank on each side.
std::string TextoRecta(const CoeficientesRecta& c);

} // namespace pretensado
