// Number texts: entry with a decimal point or comma, rounding, and the display and invariant forms.
// The format is fixed (decimal comma, no digit grouping) and does not depend on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// A text typed with "." or "," as the decimal separator, as a float correctly rounded.
// What a paste brings is made plain first: the minus sign U+2212 is "-"; no-break and thin spaces
// (U+00A0, U+2007, U+2009, U+202F) and a CR or LF at either end are blanks; zero-width and
// direction marks (U+200B-U+200F, U+202A-U+202E, U+2066-U+2069, U+FEFF) are dropped. Then the first
// "." becomes the decimal comma; leading and trailing blanks, a leading "-" and a comma with no
// digit before it are accepted. Anything else (empty, letters, exponents, a "." after the comma, a
// line break inside, digit grouping, inf, nan, a value beyond float range) is no number.
std::optional<float> LeerNumero(std::string_view texto);

// The text as the number entry sees it before reading: the paste made plain and the blanks and
// line breaks at its ends taken away; nothing when a line break is left inside.
std::optional<std::string> TextoNormalizado(std::string_view texto);

// A text in the comma format as a double, without turning a "." into the comma (the strength list).
std::optional<double> LeerNumeroComa(std::string_view texto);

// Why a text gives no number.
enum class Rechazo {
    NoEsNumero,   // empty, letters, an exponent, a second separator...
    SaltoDeLinea, // a CR or LF between the characters of the number
    Agrupado,     // digits grouped in thousands, as in "1 750,5" or "1.750,5"
    FueraDeRango, // larger in magnitude than the largest value of the precision
    Diminuto,     // not zero, yet nearer zero than the smallest value of the precision
};

// A number read from a text, or why there is none.
template <typename T> struct LecturaNumero {
    std::optional<T> valor;
    Rechazo rechazo = Rechazo::NoEsNumero; // meaningful without a value
    std::string sinAgrupar;                // for Agrupado, the same number as typed here: "1750,5"
};

// LeerNumero and LeerNumeroComa, saying why a text is refused.
LecturaNumero<float> LeerNumeroConMotivo(std::string_view texto);
LecturaNumero<double> LeerNumeroComaConMotivo(std::string_view texto);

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

// The shortest text with the decimal point and no exponent that LeerNumero (for a float) reads
// back as exactly this finite value ("0.6", "-0.0125", "123456792").
std::string TextoMasCorto(float valor);
std::string TextoMasCorto(double valor);

} // namespace pretensado
