// The thousands warning of the moments, with the number written out in words.
#include "AvisoMiles.h"

#include "NumeroTexto.h"

#include <array>

namespace pretensado {

namespace {

constexpr std::array<std::string_view, 30> HastaVeintinueve = {
    "",
    "uno",
    "dos",
    "tres",
    "cuatro",
    "cinco",
    "seis",
    "siete",
    "ocho",
    "nueve",
    "diez",
    "once",
    "doce",
    "trece",
    "catorce",
    "quince",
    "dieciséis",
    "diecisiete",
    "dieciocho",
    "diecinueve",
    "veinte",
    "veintiuno",
    "veintidós",
    "veintitrés",
    "veinticuatro",
    "veinticinco",
    "veintiséis",
    "veintisiete",
    "veintiocho",
    "veintinueve",
};
constexpr std::array<std::string_view, 10> Decenas = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};
constexpr std::array<std::string_view, 10> Centenas = {
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos",
};

// 1 to 999; before "mil" a final "uno" is "un" ("veintiún mil", "ciento un mil").
std::string HastaMil(unsigned n, bool anteDeMil) {
    std::string s;
    if (n == 100)
        return "cien";
    if (n >= 100) {
        s = Centenas[n / 100];
        n %= 100;
        if (n)
            s += ' ';
    }
    if (n >= 30) {
        s += Decenas[n / 10];
        n %= 10;
        if (n)
            s += " y ";
    }
    if (n) {
        if (anteDeMil && n == 1)
            s += "un";
        else if (anteDeMil && n == 21)
            s += "veintiún";
        else
            s += HastaVeintinueve[n];
    }
    return s;
}

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string NumeroEnLetras(unsigned n) {
    const unsigned miles = n / 1000, resto = n % 1000;
    std::string s;
    if (miles == 1)
        s = "mil";
    else if (miles > 1)
        s = HastaMil(miles, true) + " mil";
    if (resto) {
        if (!s.empty())
            s += ' ';
        s += HastaMil(resto, false);
    }
    return s;
}

std::optional<std::string> AvisoMiles(Entrada e, std::string_view texto) {
    // Without a point there is no warning, and no substitution of the entry writes one.
    if (!EsMomento(e) || texto.find('.') == std::string_view::npos)
        return std::nullopt;
    // Seen as the entry sees it, so that " 1.750 " and a pasted "−1.750" count.
    const std::optional<std::string> limpio = TextoNormalizado(texto);
    if (!limpio)
        return std::nullopt;
    std::string_view t = *limpio;
    const bool negativo = !t.empty() && t.front() == '-';
    if (negativo)
        t.remove_prefix(1);
    const std::size_t punto = t.find('.');
    if (punto == std::string_view::npos || punto < 1 || punto > 3 || t.size() != punto + 4 ||
        t.front() == '0')
        return std::nullopt;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != punto && !EsDigito(t[i]))
            return std::nullopt;

    const std::string_view entera = t.substr(0, punto), decimales = t.substr(punto + 1);
    const std::string signo = negativo ? "-" : "";
    // As the entry reads it: the point as the decimal comma, without trailing zeros.
    std::string leido = signo + std::string(entera);
    if (const std::size_t fin = decimales.find_last_not_of('0'); fin != std::string_view::npos)
        leido += ',' + std::string(decimales.substr(0, fin + 1));
    const std::string sinPunto = signo + std::string(entera) + std::string(decimales);
    unsigned valor = 0;
    for (const char c : sinPunto)
        if (EsDigito(c))
            valor = valor * 10 + static_cast<unsigned>(c - '0');
    const std::string letras = (negativo ? "menos " : "") + NumeroEnLetras(valor);
    return "«" + std::string(Definir(e).Rotulo) + "»: «" + signo + std::string(t) +
           "» se lee como " + leido + " (el punto es la coma decimal). Para " + letras +
           " escriba " + sinPunto + ".";
}

} // namespace pretensado
