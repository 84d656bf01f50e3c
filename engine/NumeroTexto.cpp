// Number texts in the system's one fixed format.
#include "NumeroTexto.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace pretensado {
namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}
bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// Turns a text in the comma format into the plain "-123.45" shape that from_chars reads, or
// nothing when it is not a number in that format: blanks around it, a leading "-", digits, and at
// most one decimal comma, with at least one digit somewhere.
std::optional<std::string> TextoParaConvertir(std::string_view t) {
    std::size_t i = 0, fin = t.size();
    while (i < fin && EsBlanco(t[i]))
        ++i;
    while (fin > i && EsBlanco(t[fin - 1]))
        --fin;
    std::string salida;
    if (i < fin && t[i] == '-') {
        salida += '-';
        ++i;
    }
    bool coma = false, digitos = false;
    std::string entera, decimal;
    for (; i < fin; ++i) {
        const char c = t[i];
        if (EsDigito(c)) {
            (coma ? decimal : entera) += c;
            digitos = true;
        } else if (c == ',' && !coma) {
            coma = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitos)
        return std::nullopt;
    salida += entera.empty() ? std::string("0") : entera;
    if (!decimal.empty())
        salida += '.' + decimal;
    return salida;
}

template <typename T> std::optional<T> Convertir(std::string_view texto) {
    const auto plano = TextoParaConvertir(texto);
    if (!plano)
        return std::nullopt;
    T valor{};
    const char* const fin = plano->data() + plano->size();
    const auto [ptr, ec] = std::from_chars(plano->data(), fin, valor, std::chars_format::fixed);
    if (ec != std::errc() || ptr != fin || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// Digits and decimal exponent of a finite nonzero value at the given significant digits, from
// the exactly rounded scientific form ("1.234500e+03" gives "12345" and 3).
struct Cifras {
    bool negativo = false;
    std::string digitos;
    int exponente = 0;
};

template <typename T> Cifras CifrasSignificativas(T valor, int significativas) {
    std::array<char, 64> buf{};
    const auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), valor,
                                         std::chars_format::scientific, significativas - 1);
    (void)ec;
    const std::string_view s(buf.data(), static_cast<std::size_t>(ptr - buf.data()));
    Cifras c;
    std::size_t i = 0;
    if (s[i] == '-') {
        c.negativo = true;
        ++i;
    }
    const std::size_t e = s.find('e');
    for (; i < e; ++i)
        if (EsDigito(s[i]))
            c.digitos += s[i];
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), c.exponente);
    while (c.digitos.size() > 1 && c.digitos.back() == '0')
        c.digitos.pop_back();
    return c;
}

// Plain decimal text of a finite value with at most the given significant digits.
template <typename T>
std::string TextoDecimal(T valor, int significativas, char separador, bool blancoSiNoNegativo) {
    std::string texto;
    if (valor == 0) {
        // Zero, also -0, is not negative.
        return blancoSiNoNegativo ? " 0" : "0";
    }
    const Cifras c = CifrasSignificativas(valor, significativas);
    if (c.negativo)
        texto += '-';
    else if (blancoSiNoNegativo)
        texto += ' ';
    const int n = static_cast<int>(c.digitos.size());
    if (c.exponente < 0) {
        texto += '0';
        texto += separador;
        texto.append(static_cast<std::size_t>(-c.exponente - 1), '0');
        texto += c.digitos;
    } else if (c.exponente + 1 >= n) {
        texto += c.digitos;
        texto.append(static_cast<std::size_t>(c.exponente + 1 - n), '0');
    } else {
        texto.append(c.digitos, 0, static_cast<std::size_t>(c.exponente + 1));
        texto += separador;
        texto.append(c.digitos, static_cast<std::size_t>(c.exponente + 1));
    }
    return texto;
}

template <typename T> T RedondearA(T valor, int decimales) {
    // Fixed notation of the exact binary value rounds halfway cases to even; reading the text
    // back gives the nearest value of the same precision. 400 characters hold any double.
    std::array<char, 400> buf{};
    const auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), valor,
                                         std::chars_format::fixed, decimales);
    (void)ec;
    T redondeado{};
    std::from_chars(buf.data(), ptr, redondeado, std::chars_format::fixed);
    return redondeado;
}

constexpr int CifrasSimple = 7;
constexpr int CifrasDoble = 15;

// The fast texts: a value rounded to 2 or 3 decimals is the whole number n nearest valor·10^d over
// 10^d. While |n| has fewer digits than the precision shows, the nearest value of that precision
// to n/10^d shows n/10^d itself, so the text is written from n without any float formatting.
template <typename T> constexpr double LimiteFraccion = 0;
template <> constexpr double LimiteFraccion<float> = 1e7 - 1;
template <> constexpr double LimiteFraccion<double> = 1e15 - 1;

constexpr double Potencias10[] = {1, 10, 100, 1000};

// The whole number nearest valor·10^decimales on its exact value, halfway going to even, whatever
// the rounding mode; nothing for other decimals than 2 and 3, or when the product is not below
// limite (at most 2^52, where the fraction of the product and its distance to 1/2 are exact).
template <typename T>
std::optional<std::int64_t> EnteroRedondeado(T valor, int decimales, double limite) {
    if (decimales < 2 || decimales > 3 || !std::isfinite(valor))
        return std::nullopt;
    const double v = valor;
    const double escala = Potencias10[decimales];
    const double x = v * escala;
    const double a = std::fabs(x);
    if (!(a < limite))
        return std::nullopt;
    // What the product lost in its rounding, exactly: nothing for a float, whose 24 bits times
    // those of 1000 fit in a double.
    double perdido = 0;
    if constexpr (std::is_same_v<T, double>)
        perdido = std::fma(v, escala, -x);
    const double e = x < 0 ? -perdido : perdido; // |valor·10^d| is exactly a + e
    const double abajo = std::floor(a);
    // A nonzero resto is a multiple of the step of a, which is larger than |e|.
    const double resto = (a - abajo) - 0.5;
    const bool impar = std::fmod(abajo, 2) == 1;
    const bool subir = resto > 0 || (resto == 0 && (e > 0 || (e == 0 && impar)));
    const std::int64_t n = static_cast<std::int64_t>(abajo) + (subir ? 1 : 0);
    return x < 0 ? -n : n;
}

// n/10^decimales in the display (',') or invariant ('.', blank) form, without trailing zeros.
std::string TextoFraccion(std::int64_t n, int decimales, char separador, bool blancoSiNoNegativo) {
    std::array<char, 24> buf{};
    char* const fin = buf.data() + buf.size();
    char* p = fin;
    std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    bool decimal = false;
    for (int i = 0; i < decimales; ++i, m /= 10) {
        const char c = static_cast<char>('0' + m % 10);
        if (decimal || c != '0') {
            *--p = c;
            decimal = true;
        }
    }
    if (decimal)
        *--p = separador;
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0)
        *--p = '-';
    else if (blancoSiNoNegativo)
        *--p = ' ';
    return std::string(p, fin);
}

template <typename T> std::string PantallaRedondeado(T valor, int decimales) {
    if (const auto n = EnteroRedondeado(valor, decimales, LimiteFraccion<T>))
        return TextoFraccion(*n, decimales, ',', false);
    return TextoPantalla(Redondear(valor, decimales));
}

template <typename T> std::string InvarianteRedondeado(T valor, int decimales) {
    if (const auto n = EnteroRedondeado(valor, decimales, LimiteFraccion<T>))
        return TextoFraccion(*n, decimales, '.', true);
    return TextoInvariante(Redondear(valor, decimales));
}

template <typename T> std::optional<std::string> PantallaReleido(T valor, int decimales) {
    // The text read back is n/10^d, and the float nearest it shows it again while |n| < 10^7.
    if (const auto n = EnteroRedondeado(valor, decimales, LimiteFraccion<float>))
        return TextoFraccion(*n, decimales, ',', false);
    const auto leido = LeerNumero(TextoInvariante(Redondear(valor, decimales)));
    if (!leido)
        return std::nullopt;
    return TextoPantalla(*leido);
}

} // namespace

std::optional<float> LeerNumero(std::string_view texto) {
    const std::size_t punto = texto.find('.');
    if (punto == std::string_view::npos)
        return Convertir<float>(texto);
    std::string conComa;
    if (punto == 0)
        conComa = "0,";
    else
        conComa = std::string(texto.substr(0, punto)) + ",";
    conComa += texto.substr(punto + 1);
    return Convertir<float>(conComa);
}

std::optional<double> LeerNumeroComa(std::string_view texto) {
    return Convertir<double>(texto);
}

float Redondear(float valor, int decimales) {
    return RedondearA(valor, decimales);
}
double Redondear(double valor, int decimales) {
    return RedondearA(valor, decimales);
}

std::string TextoPantalla(float valor) {
    return TextoDecimal(valor, CifrasSimple, ',', false);
}
std::string TextoPantalla(double valor) {
    return TextoDecimal(valor, CifrasDoble, ',', false);
}
std::string TextoInvariante(float valor) {
    return TextoDecimal(valor, CifrasSimple, '.', true);
}
std::string TextoInvariante(double valor) {
    return TextoDecimal(valor, CifrasDoble, '.', true);
}

std::string TextoPantallaRedondeado(float valor, int decimales) {
    return PantallaRedondeado(valor, decimales);
}
std::string TextoPantallaRedondeado(double valor, int decimales) {
    return PantallaRedondeado(valor, decimales);
}
std::string TextoInvarianteRedondeado(float valor, int decimales) {
    return InvarianteRedondeado(valor, decimales);
}
std::string TextoInvarianteRedondeado(double valor, int decimales) {
    return InvarianteRedondeado(valor, decimales);
}
std::optional<std::string> TextoPantallaReleido(float valor, int decimales) {
    return PantallaReleido(valor, decimales);
}
std::optional<std::string> TextoPantallaReleido(double valor, int decimales) {
    return PantallaReleido(valor, decimales);
}

} // namespace pretensado
