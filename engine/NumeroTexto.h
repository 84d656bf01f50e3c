// Number texts: entry with a decimal point or comma, rounding, and the display and invariant forms.
// The format is fixed (decimal comma, no digit grouping) and does not depend on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// A text typed with "." or "," as the decimal separator, as a float correctly rounded.
// The first "." becomes the decimal comma; then leading and trailing blanks, a leading "-" and a
// comma with no digit before it are accepted. Anything else (empty, letters, exponents, a "." after
// the comma, inf, nan, a value beyond float range) is no number.
std::optional<float> LeerNumero(std::string_view texto);

// A text in the comma format as a double, without turning a "." into the comma (the strength list).
std::optional<double> LeerNumeroComa(std::string_view texto);

// Rounds a finite value to the given number of decimals, a value exactly halfway going to the
// even digit, and returns the nearest value of the same precision.
float Redondear(float valor, int decimales);
double Redondear(double valor, int decimales);

// Display form of a finite value: decimal comma, no grouping, no trailing zeros, at most 7
// significant digits for a float and 15 for a double, never an exponent ("2718,21", "-0,005").
std::string TextoPantalla(float valor);
std::string TextoPantalla(double valor);

// Invariant form of a finite value: decimal point, a blank in place of the sign of a value that is
// not negative, no grouping, no trailing zeros (" 5987.39", "-12.5", " 0.25").
std::string TextoInvariante(float valor);
std::string TextoInvariante(double valor);

// The shown forms of a value rounded to 2 or 3 decimals, without writing the rounded value out
// digit by digit where its text is that of a whole number of hundredths or thousandths. Each gives
// exactly the text of the composition named, for every value.
// TextoPantalla(Redondear(valor, decimales)):
std::string TextoPantallaRedondeado(float valor, int decimales);
std::string TextoPantallaRedondeado(double valor, int decimales);
// TextoInvariante(Redondear(valor, decimales)):
std::string TextoInvarianteRedondeado(float valor, int decimales);
std::string TextoInvarianteRedondeado(double valor, int decimales);
// The value rounded, written in invariant form, read back by LeerNumero and shown in display form
// (nothing when the text does not read back): the display form of the float nearest the rounded
// value.
std::optional<std::string> TextoPantallaReleido(float valor, int decimales);
std::optional<std::string> TextoPantallaReleido(double valor, int decimales);

} // namespace pretensado
