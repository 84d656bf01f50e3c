// The number texts as the program first wrote them.
#include "TextosReferencia.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace pretensado::referencia {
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

} // namespace pretensado::referencia
