// The data form's entries in one table indexed by Entrada: each one's name on the form, in the
// design files and in the batch headings, its label, unit, starting text, frame and the batch's
// other headings for it, in the order of the form; and the sets of entries that a failure is
// charged to.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace pretensado {

// In the data form's focus order, which is also the order in which faults are reported.
enum class Entrada : unsigned {
    TxtM1,
    TxtMkfrec,
    Cmbfck,
    TxtDia,
    ChkCemento,
    Txtfckj,
    Txtvsup,
    Txtvinf,
    Txtcsup,
    Txtcinf,
    TxtInerc,
    Txte0,
    CmbTesado,
    TxtFactorVacio,
    TxtFactorServicio,
    CmbLeyFckj,
};
inline constexpr std::size_t NumeroEntradas = 16;

enum class TipoEntrada {
    Numero,      // a text box read by the number entry
    Lista,       // the strength list: its text, a number with the decimal comma
    Dia,         // the tensioning day, which the strength on the day follows
    Casilla,     // the rapid-hardening cement box
    Resistencia, // the strength on the day: computed from the day, the list and the box
    Eleccion,    // a list whose text is one of its entries
    Factor,      // a factor on the force, typed when the tensioning type is the user's own
};

// The data form's frames, in its order.
enum class Marco : unsigned { Momentos, Material, Geometria, Pretensado };
inline constexpr std::string_view TitulosMarcos[] = {"Momentos", "Material", "Geometría",
                                                     "Pretensado"};

struct DefinicionEntrada {
    std::string_view Control; // object name: also the design file's key and a batch heading
    std::string_view Rotulo;  // the label beside it on the form: also a batch heading
    std::string_view Nombre;  // how the report and the clipboard name it
    std::string_view Unidad;  // as the report writes it
    std::string_view Ayuda;   // what it is, for its tooltip and the help
    std::string_view Defecto; // the form's starting text; the box's as a batch cell
    TipoEntrada Tipo;
    Marco EnMarco;
    // Other batch headings for it, besides the three names above (unused places empty).
    std::array<std::string_view, 4> Sinonimos = {};
    // Kept in a design file only when it differs from its starting text, which then makes the
    // file one of version 2: an older program refuses it rather than computing other results.
    bool DeVersion2 = false;
};

inline constexpr DefinicionEntrada TablaEntradas[NumeroEntradas] = {
    {"TxtM1",
     "M1 (KN·m)",
     "M1",
     "KN·m",
     "Momento flector en vacío, en el tesado: peso propio y cargas presentes al tesar; positivo si "
     "comprime la fibra superior",
     "900",
     TipoEntrada::Numero,
     Marco::Momentos,
     {"Momento en vacío"}},
    {"TxtMkfrec",
     "Mk,frec (KN·m)",
     "Mk,frec",
     "KN·m",
     "Momento flector característico de la combinación frecuente, en servicio; positivo si "
     "comprime la fibra superior",
     "1750",
     TipoEntrada::Numero,
     Marco::Momentos,
     {"Mkfrec", "Momento frecuente"}},
    {"Cmbfck", "fck(MPa)", "fck", "MPa", "Resistencia característica del hormigón a 28 días", "40",
     TipoEntrada::Lista, Marco::Material},
    {"TxtDia",
     "Día j para tesar",
     "Día j para tesar",
     "días",
     "Edad del hormigón, en días, el día en que se tesa",
     "8",
     TipoEntrada::Dia,
     Marco::Material,
     {"Día", "Día j", "Día de tesado", "Día de tesar"}},
    {"ChkCemento",
     "Cemento de endurecimiento rápido",
     "Cemento",
     "",
     "Marcada, el hormigón gana resistencia antes: cambia fck,j",
     "sí",
     TipoEntrada::Casilla,
     Marco::Material,
     {"Cemento rápido", "Endurecimiento rápido"}},
    {"Txtfckj", "fck,j(MPa)", "fck,j", "MPa",
     "Resistencia del hormigón el día j, por la ley elegida en «Ley de fck,j»; se calcula, o se "
     "escribe a mano",
     "", TipoEntrada::Resistencia, Marco::Material},
    {"Txtvsup", "vsup", "vsup", "m", "Distancia del centro de gravedad a la fibra superior", "0.6",
     TipoEntrada::Numero, Marco::Geometria},
    {"Txtvinf", "vinf", "vinf", "m", "Distancia del centro de gravedad a la fibra inferior", "0.6",
     TipoEntrada::Numero, Marco::Geometria},
    {"Txtcsup", "csup", "csup", "m",
     "Distancia del centro de gravedad al borde superior del núcleo central: Inerc/(A·vinf)",
     "0.199", TipoEntrada::Numero, Marco::Geometria},
    {"Txtcinf", "cinf", "cinf", "m",
     "Distancia del centro de gravedad al borde inferior del núcleo central: Inerc/(A·vsup)",
     "0.199", TipoEntrada::Numero, Marco::Geometria},
    {"TxtInerc",
     "Inerc.",
     "Inerc.",
     "m⁴",
     "Momento de inercia de la sección respecto de su eje horizontal por el centro de gravedad",
     "0.086",
     TipoEntrada::Numero,
     Marco::Geometria,
     {"Inercia"}},
    {"Txte0",
     "e0",
     "e0",
     "m",
     "Excentricidad máxima del tendón, positiva por debajo del centro de gravedad",
     "0.5",
     TipoEntrada::Numero,
     Marco::Geometria,
     {"Excentricidad"}},
    {"CmbTesado",
     "Tesado",
     "Tesado",
     "",
     "Tipo de tesado, que da los factores de la fuerza en vacío y en servicio; «Otros» deja "
     "escribirlos",
     "Postesado adherente (1,10 / 0,90)",
     TipoEntrada::Eleccion,
     Marco::Pretensado,
     {"Tipo de tesado"},
     true},
    {"TxtFactorVacio",
     "Factor en vacío",
     "Factor en vacío",
     "",
     "Factor por el que se multiplica la fuerza de pretensado en vacío (valor característico "
     "superior)",
     "1.1",
     TipoEntrada::Factor,
     Marco::Pretensado,
     {},
     true},
    {"TxtFactorServicio",
     "Factor en servicio",
     "Factor en servicio",
     "",
     "Factor por el que se multiplica la fuerza de pretensado en servicio (valor característico "
     "inferior)",
     "0.9",
     TipoEntrada::Factor,
     Marco::Pretensado,
     {},
     true},
    {"CmbLeyFckj",
     "Ley de fck,j",
     "Ley de fck,j",
     "",
     "Ley de la resistencia el día j: «Tabla» o «Código Estructural (EC2)»",
     "Tabla",
     TipoEntrada::Eleccion,
     Marco::Pretensado,
     {"Ley fck,j", "Ley"},
     true},
};

constexpr const DefinicionEntrada& Definir(Entrada e) {
    return TablaEntradas[static_cast<unsigned>(e)];
}

constexpr Entrada EntradaNumero(std::size_t i) {
    return static_cast<Entrada>(i);
}

// A set of entries, one bit each.
using Conjunto = unsigned;

constexpr Conjunto Bit(Entrada e) {
    return 1u << static_cast<unsigned>(e);
}

constexpr Conjunto De(std::initializer_list<Entrada> lista) {
    Conjunto conjunto = 0;
    for (const Entrada e : lista)
        conjunto |= Bit(e);
    return conjunto;
}

// The first entry of a set in the focus order; TxtM1 for an empty set.
constexpr Entrada Primera(Conjunto conjunto) {
    for (std::size_t i = 0; i < NumeroEntradas; ++i)
        if (conjunto & Bit(EntradaNumero(i)))
            return EntradaNumero(i);
    return Entrada::TxtM1;
}

} // namespace pretensado
