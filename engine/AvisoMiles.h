// The warning for a moment written as "1.750": the point is the decimal comma, not a thousands
// mark.
#pragma once

#include "Entradas.h"

#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

inline constexpr std::string_view TituloAvisoMiles = "Advertencia";

// The entries in kN·m, whose values run to thousands.
constexpr bool EsMomento(Entrada e) {
    return Definir(e).Unidad == "KN·m";
}

// For a moment whose text is one to three digits (the first not 0), a point and exactly three
// digits, with or without a minus sign and blanks around it, as the number entry sees it: the
// warning that says how it is read and how to write the thousands, as in «Mk,frec (KN·m)»:
// «1.750» se lee como 1,75 (el punto es la coma decimal). Para mil setecientos cincuenta
// escriba 1750. Nothing for any other entry or text.
std::optional<std::string> AvisoMiles(Entrada e, std::string_view texto);

// A whole number from 1 to 999 999 in Spanish words: "mil setecientos cincuenta".
std::string NumeroEnLetras(unsigned n);

} // namespace pretensado
