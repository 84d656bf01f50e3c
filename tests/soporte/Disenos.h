// Generated designs for the batch program's benchmark and tests: varied, repeatable, each row
// computed from its number alone, with the day now and then out of range.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pretensado::bench {

inline constexpr const char* CabeceraDisenos =
    "TxtM1;TxtMkfrec;Cmbfck;TxtDia;ChkCemento;Txtvsup;Txtvinf;Txtcsup;Txtcinf;TxtInerc;Txte0\n";

// splitmix64: a well-mixed 64-bit value for each row number.
inline std::uint64_t Mezclar(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A decimal text with a point: entero + milesimas / 1000, as a spreadsheet exports it.
inline std::string Decimal(std::uint64_t milesimas) {
    std::string texto = std::to_string(milesimas / 1000) + ".";
    const std::string resto = std::to_string(1000 + milesimas % 1000);
    return texto + resto.substr(1);
}

// Row i, ended by "\n".
inline std::string FilaDiseno(std::uint64_t i) {
    std::uint64_t h = Mezclar(i);
    const auto tomar = [&h](std::uint64_t n) {
        const std::uint64_t v = h % n;
        h /= n;
        return v;
    };
    static constexpr std::array<const char*, 4> Fck = {"30", "35", "40", "45"};
    std::string fila;
    fila += std::to_string(500 + tomar(1001)) + ";";                  // M1
    fila += std::to_string(1000 + tomar(1501)) + ";";                 // Mkfrec
    fila += std::string(Fck[tomar(4)]) + ";";                         // fck
    fila += std::to_string(2 + tomar(28)) + (tomar(2) ? ".5;" : ";"); // day 2 to 29.5
    fila += tomar(2) ? "sí;" : "no;";
    const std::uint64_t v = 500 + tomar(201);
    fila += Decimal(v) + ";" + Decimal(v) + ";"; // vsup, vinf
    const std::uint64_t c = 150 + tomar(101);
    fila += Decimal(c) + ";" + Decimal(c) + ";"; // csup, cinf
    fila += Decimal(50 + tomar(51)) + ";";       // Inerc
    fila += Decimal(50 + tomar(751)) + "\n";     // e0
    return fila;
}

} // namespace pretensado::bench
