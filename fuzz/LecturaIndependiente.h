// A second reading of number texts, written apart from the engine's, against which the fuzz targets
// check the values that the number entry gives: its own table of what a paste brings, decoded by
// code point, the entry rule, and std::strtof under the "C" locale for the value.
#pragma once

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace pretensado::fuzz {

struct LecturaIndependiente {
    std::optional<float> valor;
    bool saltoDeLinea = false; // a CR or LF between the characters of the number
    bool fueraDeRango = false; // strtof overflows
    bool diminuto = false;     // strtof gives zero for digits that are not all zero
};

// Code points of a UTF-8 text; a byte that starts no valid sequence (overlong, surrogate, beyond
// U+10FFFF, cut short) gives U+FFFD and the decoding goes on at the next byte.
inline std::u32string PuntosDeCodigo(std::string_view t) {
    std::u32string salida;
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        const int largo = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 0;
        char32_t c = largo == 1   ? b
                     : largo == 2 ? (b & 0x1F)
                     : largo == 3 ? (b & 0x0F)
                                  : (b & 0x07);
        bool valido = largo > 0 && i + static_cast<std::size_t>(largo) <= t.size();
        for (int k = 1; valido && k < largo; ++k) {
            const auto s = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            valido = (s >> 6) == 2;
            c = (c << 6) | (s & 0x3F);
        }
        constexpr char32_t Minimo[] = {0, 0, 0x80, 0x800, 0x10000};
        valido = valido && c >= Minimo[largo] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        salida += valido ? c : U'\uFFFD';
        i += valido ? static_cast<std::size_t>(largo) : 1;
    }
    return salida;
}

// The plain character that a code point stands for in a number text: nothing for one that is
// dropped, '?' for one that no number may hold.
inline std::optional<char> Plano(char32_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    if (c == 0x2212)
        return '-';
    if (c == 0x00A0 || c == 0x2007 || c == 0x2009 || c == 0x202F)
        return ' ';
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
        return std::nullopt;
    return '?';
}

inline bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The plain text with the blanks, CR and LF at its ends taken away.
inline std::string TextoPlano(std::string_view t) {
    std::string plano;
    for (const char32_t c : PuntosDeCodigo(t))
        if (const std::optional<char> p = Plano(c))
            plano += *p;
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t inicio = 0, fin = plano.size();
    while (inicio < fin && blanco(plano[inicio]))
        ++inicio;
    while (fin > inicio && blanco(plano[fin - 1]))
        --fin;
    return plano.substr(inicio, fin - inicio);
}

inline LecturaIndependiente LeerIndependiente(std::string_view texto) {
    LecturaIndependiente l;
    std::string plano = TextoPlano(texto);
    if (plano.find_first_of("\r\n") != std::string::npos) {
        l.saltoDeLinea = true;
        return l;
    }
    // A "." that opens the text is "0,", as the entry rule has it: "." alone is 0.
    if (plano.starts_with('.'))
        plano.insert(0, "0");
    // The entry rule: the first "." becomes the comma and a second separator refuses, so a
    // number holds at most one "." or ","; then a sign in front, digits, and nothing else.
    std::size_t separadores = 0, cifras = 0, distintasDeCero = 0;
    for (std::size_t i = 0; i < plano.size(); ++i) {
        const char c = plano[i];
        if (c == '.' || c == ',')
            ++separadores;
        else if (Cifra(c))
            ++cifras, distintasDeCero += c != '0';
        else if (!(c == '-' && i == 0))
            return l;
    }
    if (separadores > 1 || cifras == 0)
        return l;
    std::string c = plano;
    const bool negativo = !c.empty() && c[0] == '-';
    if (negativo)
        c.erase(0, 1);
    if (c[0] == '.' || c[0] == ',')
        c.insert(0, "0"); // a bare leading separator gets its 0
    for (char& x : c)
        if (x == ',')
            x = '.';
    if (negativo)
        c.insert(0, "-");
    static const locale_t LocaleC = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* fin = nullptr;
    const float v = strtof_l(c.c_str(), &fin, LocaleC);
    if (fin != c.c_str() + c.size())
        return l;
    if (std::isinf(v))
        l.fueraDeRango = true;
    else if (v == 0 && distintasDeCero > 0)
        l.diminuto = true;
    else
        l.valor = v;
    return l;
}

// A number grouped in thousands by blanks, or by points or commas with the other one as decimal
// separator, written without the grouping and with the decimal comma ("1 750,5" gives "1750,5").
// Only for short texts: std::regex recurses along the text.
inline std::optional<std::string> AgrupadoIndependiente(std::string_view texto) {
    const std::string plano = TextoPlano(texto);
    if (plano.size() > 200)
        return std::nullopt;
    static const std::regex Agrupados[] = {
        std::regex(R"((-?\d{1,3}(?: \d{3})+)(?:[.,](\d+))?)"),
        std::regex(R"((-?\d{1,3}(?:\.\d{3})+),(\d+))"),
        std::regex(R"((-?\d{1,3}(?:\.\d{3}){2,})())"),
        std::regex(R"((-?\d{1,3}(?:,\d{3})+)\.(\d+))"),
        std::regex(R"((-?\d{1,3}(?:,\d{3}){2,})())"),
    };
    for (const std::regex& r : Agrupados) {
        std::smatch m;
        if (std::regex_match(plano, m, r)) {
            std::string salida;
            for (const char c : m[1].str())
                if (c == '-' || Cifra(c))
                    salida += c;
            if (m[2].length() > 0)
                salida += "," + m[2].str();
            return salida;
        }
    }
    return std::nullopt;
}

} // namespace pretensado::fuzz
