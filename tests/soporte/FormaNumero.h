// The shape of the system's number texts, checked character by character, and whether the number
// entry reads them back.
#pragma once

#include "engine/NumeroTexto.h"

#include <cfloat>
#include <cmath>
#include <string_view>

namespace pretensado::fuzz {

// Display form (separador ',', no blank) or invariant form (separador '.', blank before a value
// that is not negative): a sign, "0" or digits without a leading zero, and an optional separator
// with digits that do not end in "0". Never an exponent, inf, nan or "-0".
inline bool TieneFormaNumero(std::string_view t, char separador, bool blanco) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    else if (blanco) {
        if (i >= t.size() || t[i] != ' ')
            return false;
        ++i;
    }
    const std::size_t inicioEntero = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    const std::size_t entero = i - inicioEntero;
    if (entero == 0 || (entero > 1 && t[inicioEntero] == '0'))
        return false;
    const bool cero = entero == 1 && t[inicioEntero] == '0';
    if (i == t.size())
        return !(cero && t[0] == '-');
    if (t[i] != separador)
        return false;
    ++i;
    const std::size_t inicioDecimal = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    return i == t.size() && i > inicioDecimal && t.back() != '0';
}

// A result text reads back through the number entry. A range field computed in double precision
// (TxtPmax, TxtDiferencia, TxtDifPorc) may hold a value beyond float range, which the number entry
// refuses: it must then be a finite double in the comma format.
inline bool SeLeeComoResultado(std::string_view t, bool doble) {
    if (LeerNumero(t))
        return true;
    if (!doble)
        return false;
    const auto v = LeerNumeroComa(t);
    return v && std::isfinite(*v) && std::fabs(*v) > FLT_MAX;
}

} // namespace pretensado::fuzz
