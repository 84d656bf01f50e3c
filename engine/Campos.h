// The data form's number fields as the engine's messages name them: label, control and the order
// in which the focus meets them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace pretensado::campos {

// In the data form's focus order.
enum class Campo : unsigned { M1, Mkfrec, fck, fckj, vsup, vinf, csup, cinf, Inerc, e0 };
inline constexpr std::size_t NumeroCampos = 10;

struct Descripcion {
    std::string_view etiqueta; // the label beside the field
    std::string_view control;  // the field's object name
};

inline constexpr Descripcion Descripciones[NumeroCampos] = {
    {"M1 (KN·m)", "TxtM1"}, {"Mk,frec (KN·m)", "TxtMkfrec"},
    {"fck(MPa)", "Cmbfck"}, {"fck,j(MPa)", "Txtfckj"},
    {"vsup", "Txtvsup"},    {"vinf", "Txtvinf"},
    {"csup", "Txtcsup"},    {"cinf", "Txtcinf"},
    {"Inerc.", "TxtInerc"}, {"e0", "Txte0"}};

constexpr const Descripcion& Describir(Campo c) {
    return Descripciones[static_cast<unsigned>(c)];
}

// A set of fields, one bit each.
using Conjunto = unsigned;

constexpr Conjunto Bit(Campo c) {
    return 1u << static_cast<unsigned>(c);
}

constexpr Conjunto De(std::initializer_list<Campo> lista) {
    Conjunto conjunto = 0;
    for (const Campo c : lista)
        conjunto |= Bit(c);
    return conjunto;
}

// The first field of a set in the focus order; M1 for an empty set.
constexpr Campo Primero(Conjunto conjunto) {
    for (unsigned i = 0; i < NumeroCampos; ++i)
        if (conjunto & (1u << i))
            return static_cast<Campo>(i);
    return Campo::M1;
}

} // namespace pretensado::campos
