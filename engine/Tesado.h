// The prestressing choices of the data form, one table each: the tensioning types with the
// characteristic factors on the force at transfer and in service, and the laws of the strength
// on the tensioning day.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pretensado {

struct DefinicionTesado {
    std::string_view Texto; // the list's entry
    float FactorVacio;      // at transfer, in single precision; 0 for the user's own factors
    double FactorServicio;  // in service, in double precision
    std::string_view Norma; // where the factors come from, for the report
};

// EN 1992-1-1, 5.10.9 (the Código Estructural follows it): r_sup and r_inf.
inline constexpr DefinicionTesado TablaTesados[] = {
    {"Postesado adherente (1,10 / 0,90)", 1.1f, 0.9,
     "EN 1992-1-1, 5.10.9: postesado con armaduras adherentes"},
    {"Pretesado o no adherente (1,05 / 0,95)", 1.05f, 0.95,
     "EN 1992-1-1, 5.10.9: pretesado o armaduras no adherentes"},
    {"Otros", 0, 0, "factores del usuario"},
};
inline constexpr std::size_t TesadoOtros = 2;

enum class LeyFckj : unsigned { Tabla, CodigoEstructural };
inline constexpr std::string_view TextosLeyFckj[] = {"Tabla", "Código Estructural (EC2)"};

// A stretch of the table's law: from day Desde to day Hasta the coefficient on fck grows
// linearly from Base by Crecimiento.
struct TramoFckj {
    float Desde, Hasta;
    double Base, Crecimiento;
};

// The strength's growth for one kind of cement, by either law: the table's two stretches (days 3
// to 7 and 7 to 28) and the Código Estructural's s in (fck + 8)·exp(s·(1 − √(28/j))) − 8.
struct CrecimientoCemento {
    TramoFckj Tramos[2];
    double s;
};

// Indexed by the rapid-hardening box: normal cement, then rapid.
inline constexpr CrecimientoCemento CrecimientoFckj[] = {
    {{{3, 7, 0.4, 0.25}, {7, 28, 0.65, 0.35}}, 0.25},
    {{{3, 7, 0.55, 0.2}, {7, 28, 0.75, 0.25}}, 0.20},
};

// The tensioning type of a list's text, or none for a text that is none of them.
constexpr std::optional<std::size_t> TesadoDeTexto(std::string_view texto) {
    for (std::size_t i = 0; i < std::size(TablaTesados); ++i)
        if (TablaTesados[i].Texto == texto)
            return i;
    return std::nullopt;
}

constexpr std::optional<LeyFckj> LeyDeTexto(std::string_view texto) {
    for (std::size_t i = 0; i < std::size(TextosLeyFckj); ++i)
        if (TextosLeyFckj[i] == texto)
            return static_cast<LeyFckj>(i);
    return std::nullopt;
}

} // namespace pretensado
