// Number texts in the system's one fixed format.
#include "NumeroTexto.h"

#include <algorithm>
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

// What a text pasted from a PDF, a word processor or a web page brings around a number: each is
// replaced by a plain character, or dropped where the replacement is empty.
struct Sustitucion {
    std::string_view de;
    std::string_view a;
};
constexpr Sustitucion Sustituciones[] = {
    {"\u2212", "-"}, // minus sign
    {"\u00A0", " "}, // no-break space
    {"\u2007", " "}, // figure space
    {"\u2009", " "}, // thin space
    {"\u202F", " "}, // narrow no-break space
    // Zero-width characters and the marks that set the direction of the text.
    {"\u200B", ""},
    {"\u200C", ""},
    {"\u200D", ""},
    {"\u200E", ""},
    {"\u200F", ""},
    {"\u202A", ""},
    {"\u202B", ""},
    {"\u202C", ""},
    {"\u202D", ""},
    {"\u202E", ""},
    {"\u2066", ""},
    {"\u2067", ""},
    {"\u2068", ""},
    {"\u2069", ""},
    {"\uFEFF", ""}, // byte order mark, zero-width no-break space
};

bool EsBlancoOSalto(char c) {
    return EsBlanco(c) || c == '\r' || c == '\n';
}

// The text with the substitutions made and the blanks and line breaks at its ends taken away, or
// nothing when a line break is left inside it.
std::optional<std::string> Normalizar(std::string_view t) {
    std::string s;
    s.reserve(t.size());
    // Plain text up to the first byte that may start a substitution or be a line break.
    const auto especial = std::find_if(t.begin(), t.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == '\r' || c == '\n';
    });
    s.assign(t.begin(), especial);
    for (auto i = static_cast<std::size_t>(especial - t.begin()); i < t.size();) {
        const Sustitucion* encontrada = nullptr;
        // Every substitution starts with one of the lead bytes of U+00A0, U+2xxx and U+FEFF.
        if (const auto b = static_cast<unsigned char>(t[i]); b == 0xC2 || b == 0xE2 || b == 0xEF)
            for (const Sustitucion& c : Sustituciones)
                if (t.compare(i, c.de.size(), c.de) == 0) {
                    encontrada = &c;
                    break;
                }
        if (encontrada) {
            s += encontrada->a;
            i += encontrada->de.size();
        } else {
            s += t[i++];
        }
    }
    std::size_t inicio = 0, fin = s.size();
    while (inicio < fin && EsBlancoOSalto(s[inicio]))
        ++inicio;
    while (fin > inicio && EsBlancoOSalto(s[fin - 1]))
        --fin;
    s = s.substr(inicio, fin - inicio);
    if (s.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return s;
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

// Three digits from position i on, and no fourth.
bool TresCifras(std::string_view s, std::size_t i) {
    return i + 3 <= s.size() && EsDigito(s[i]) && EsDigito(s[i + 1]) && EsDigito(s[i + 2]) &&
           (i + 3 == s.size() || !EsDigito(s[i + 3]));
}

// A number grouped in thousands by blanks, points or commas ("1 750,5", "1.750,5", "1,750.5",
// "1.750.000"), as it is typed without the grouping ("1750,5"); nothing for any other text. A
// single point or comma is the decimal separator, not a grouping ("1.750" is 1.75).
std::optional<std::string> SinAgrupar(std::string_view s) {
    std::string salida;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        salida += s[i++];
    const std::size_t inicio = i;
    while (i < s.size() && EsDigito(s[i]))
        ++i;
    if (i == inicio || i - inicio > 3)
        return std::nullopt;
    salida += s.substr(inicio, i - inicio);
    char grupo = 0;
    int grupos = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '.' || s[i] == ',') &&
           (grupo == 0 || s[i] == grupo) && TresCifras(s, i + 1)) {
        grupo = s[i];
        salida += s.substr(i + 1, 3);
        i += 4;
        ++grupos;
    }
    if (grupos == 0)
        return std::nullopt;
    if (i == s.size())
        return grupo == ' ' || grupos > 1 ? std::optional(salida) : std::nullopt;
    // The decimal separator, other than the grouping one, and the decimals up to the end.
    if ((s[i] != '.' && s[i] != ',') || s[i] == grupo || i + 1 == s.size())
        return std::nullopt;
    for (std::size_t j = i + 1; j < s.size(); ++j)
        if (!EsDigito(s[j]))
            return std::nullopt;
    return salida + ',' + std::string(s.substr(i + 1));
}

// The usual text, a plain number as typed or as the program writes it, read straight into
// from_chars: blanks at the ends, a "-", digits and one decimal separator ("," or, under the entry
// rule, "."), with a digit somewhere, in at most 64 characters. Such a text needs nothing made
// plain and gives what the general reading gives; anything else (another character, a second
// separator, a value out of range) is left to the general reading, which also says why a text is
// refused.
template <typename T> std::optional<T> LeerSencillo(std::string_view t, bool puntoEsComa) {
    constexpr std::size_t Maximo = 64;
    if (t.size() > Maximo)
        return std::nullopt;
    std::size_t i = 0, fin = t.size();
    while (i < fin && EsBlanco(t[i]))
        ++i;
    while (fin > i && EsBlanco(t[fin - 1]))
        --fin;
    // "-", the whole part or "0", and "." with the decimals when there are any.
    std::array<char, Maximo + 2> plano;
    std::size_t n = 0;
    if (i < fin && t[i] == '-')
        plano[n++] = t[i++];
    const std::size_t inicioEntero = n;
    std::size_t separador = 0; // where the "." went, once there is one
    bool digitos = false;
    for (; i < fin; ++i) {
        const char c = t[i];
        if (EsDigito(c)) {
            plano[n++] = c;
            digitos = true;
        } else if (separador == 0 && (c == ',' || (puntoEsComa && c == '.'))) {
            if (n == inicioEntero)
                plano[n++] = '0';
            separador = n;
            plano[n++] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digitos)
        return std::nullopt;
    if (separador != 0 && separador + 1 == n)
        --n; // no decimals: the whole part alone
    T valor{};
    const char* const final = plano.data() + n;
    const auto [ptr, ec] = std::from_chars(plano.data(), final, valor, std::chars_format::fixed);
    if (ec != std::errc() || ptr != final || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// The number of a text once made plain; puntoEsComa applies the entry rule, by which the first
// "." is the decimal comma.
template <typename T> LecturaNumero<T> Leer(std::string_view texto, bool puntoEsComa) {
    LecturaNumero<T> lectura;
    lectura.valor = LeerSencillo<T>(texto, puntoEsComa);
    if (lectura.valor)
        return lectura;
    const std::optional<std::string> limpio = Normalizar(texto);
    if (!limpio) {
        lectura.rechazo = Rechazo::SaltoDeLinea;
        return lectura;
    }
    std::string conComa = *limpio;
    if (const std::size_t punto = conComa.find('.'); puntoEsComa && punto != std::string::npos) {
        if (punto == 0)
            conComa.replace(0, 1, "0,"); // ".5" is "0,5", and "." alone is 0
        else
            conComa[punto] = ',';
    }
    const auto plano = TextoParaConvertir(conComa);
    if (!plano) {
        if (auto sinAgrupar = SinAgrupar(*limpio)) {
            lectura.rechazo = Rechazo::Agrupado;
            lectura.sinAgrupar = std::move(*sinAgrupar);
        }
        return lectura;
    }
    T valor{};
    const char* const fin = plano->data() + plano->size();
    const auto [ptr, ec] = std::from_chars(plano->data(), fin, valor, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // A whole part other than zero overflows; below 1 in magnitude only underflow is possible.
        const std::size_t comienzo = plano->front() == '-' ? 1 : 0;
        const std::size_t punto = std::min(plano->find('.'), plano->size());
        const bool entero = plano->find_first_not_of('0', comienzo) < punto;
        lectura.rechazo = entero ? Rechazo::FueraDeRango : Rechazo::Diminuto;
        return lectura;
    }
    if (ec != std::errc() || ptr != fin || !std::isfinite(valor))
        return lectura;
    lectura.valor = valor;
    return lectura;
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
    const auto entero = static_cast<std::int64_t>(abajo);
    const bool impar = (entero & 1) != 0;
    const bool subir = resto > 0 || (resto == 0 && (e > 0 || (e == 0 && impar)));
    const std::int64_t n = entero + (subir ? 1 : 0);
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

// The shortest fixed notation that gives the value back; 400 characters hold any double.
template <typename T> std::string MasCorto(T valor) {
    std::array<char, 400> buf{};
    const auto [ptr, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), valor, std::chars_format::fixed);
    (void)ec;
    return std::string(buf.data(), ptr);
}

} // namespace

std::optional<std::string> TextoNormalizado(std::string_view texto) {
    return Normalizar(texto);
}

std::optional<float> LeerNumero(std::string_view texto) {
    return Leer<float>(texto, true).valor;
}

std::optional<double> LeerNumeroComa(std::string_view texto) {
    return Leer<double>(texto, false).valor;
}

LecturaNumero<float> LeerNumeroConMotivo(std::string_view texto) {
    return Leer<float>(texto, true);
}

LecturaNumero<double> LeerNumeroComaConMotivo(std::string_view texto) {
    return Leer<double>(texto, false);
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

std::string TextoMasCorto(float valor) {
    return MasCorto(valor);
}
std::string TextoMasCorto(double valor) {
    return MasCorto(valor);
}

} // namespace pretensado
