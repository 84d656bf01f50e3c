// The design record and how it is read from the data form's texts.
#pragma once

#include "Entradas.h"
#include "Esperado.h"
#include "Tesado.h"

#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// The design data of one calculation; every field is overwritten by each LeerDatos.
struct DatosDiseno {
    float M1 = 0;                 // kN·m, moment at transfer
    float Mkfrec = 0;             // kN·m, frequent characteristic moment in service
    float fckj = 0;               // MPa, strength on the tensioning day, as the data form shows it
    std::string fck;              // MPa, the strength list's text
    double fctk = 0;              // MPa, characteristic tensile strength
    double FactorServicio = 0;    // factor on the force in service
    float FactorVacio = 0;        // factor on the force at transfer
    float vsup = 0;               // m, centroid to top fibre
    float vinf = 0;               // m, centroid to bottom fibre
    float csup = 0;               // m, upper core distance
    float cinf = 0;               // m, lower core distance
    float Inerc = 0;              // m⁴, second moment of area
    float e0 = 0;                 // m, largest eccentricity of the tendon
    std::string Tesado;           // the tensioning type's text, whose factors these are
    LeyFckj Ley = LeyFckj::Tabla; // the law of the strength on the tensioning day
};

// The texts of the data form that the design record is read from, named by their controls.
struct TextosDatos {
    std::string TxtM1;
    std::string TxtMkfrec;
    std::string Txtfckj;
    std::string Cmbfck;
    std::string Txtvsup;
    std::string Txtvinf;
    std::string Txtcsup;
    std::string Txtcinf;
    std::string TxtInerc;
    std::string Txte0;
    std::string TxtDia = {};
    bool ChkCemento = false;
    std::string CmbTesado = std::string(Definir(Entrada::CmbTesado).Defecto);
    std::string TxtFactorVacio = std::string(Definir(Entrada::TxtFactorVacio).Defecto);
    std::string TxtFactorServicio = std::string(Definir(Entrada::TxtFactorServicio).Defecto);
    std::string CmbLeyFckj = std::string(Definir(Entrada::CmbLeyFckj).Defecto);
};

// The entries exactly as the data form holds them, in its order, with the text type of the
// caller (the design files keep them as the toolkit's strings).
template <typename Texto> struct TextosFormulario {
    Texto TxtM1;
    Texto TxtMkfrec;
    Texto Cmbfck;
    Texto TxtDia;
    bool ChkCemento = false;
    Texto Txtfckj;
    Texto Txtvsup;
    Texto Txtvinf;
    Texto Txtcsup;
    Texto Txtcinf;
    Texto TxtInerc;
    Texto Txte0;
    // Whether Txtfckj was typed by hand rather than worked out; unknown for a design saved
    // before this was recorded.
    std::optional<bool> FckjAMano = {};
    Texto CmbTesado = Texto(Definir(Entrada::CmbTesado).Defecto.data());
    Texto TxtFactorVacio = Texto(Definir(Entrada::TxtFactorVacio).Defecto.data());
    Texto TxtFactorServicio = Texto(Definir(Entrada::TxtFactorServicio).Defecto.data());
    Texto CmbLeyFckj = Texto(Definir(Entrada::CmbLeyFckj).Defecto.data());

    bool operator==(const TextosFormulario&) const = default;
};

// Where each entry is held in the records, indexed by Entrada; null where it has no such place
// (the box is a bool, and only the numbers read into single precision have a value).
template <typename Texto>
inline constexpr Texto TextosFormulario<Texto>::*TextoFormulario[NumeroEntradas] = {
    &TextosFormulario<Texto>::TxtM1,
    &TextosFormulario<Texto>::TxtMkfrec,
    &TextosFormulario<Texto>::Cmbfck,
    &TextosFormulario<Texto>::TxtDia,
    nullptr,
    &TextosFormulario<Texto>::Txtfckj,
    &TextosFormulario<Texto>::Txtvsup,
    &TextosFormulario<Texto>::Txtvinf,
    &TextosFormulario<Texto>::Txtcsup,
    &TextosFormulario<Texto>::Txtcinf,
    &TextosFormulario<Texto>::TxtInerc,
    &TextosFormulario<Texto>::Txte0,
    &TextosFormulario<Texto>::CmbTesado,
    &TextosFormulario<Texto>::TxtFactorVacio,
    &TextosFormulario<Texto>::TxtFactorServicio,
    &TextosFormulario<Texto>::CmbLeyFckj,
};

struct LugarEntrada {
    std::string TextosDatos::*Texto;
    float DatosDiseno::*Valor;
};
inline constexpr LugarEntrada Lugares[NumeroEntradas] = {
    {&TextosDatos::TxtM1, &DatosDiseno::M1},
    {&TextosDatos::TxtMkfrec, &DatosDiseno::Mkfrec},
    {&TextosDatos::Cmbfck, nullptr},
    {&TextosDatos::TxtDia, nullptr},
    {nullptr, nullptr},
    {&TextosDatos::Txtfckj, &DatosDiseno::fckj},
    {&TextosDatos::Txtvsup, &DatosDiseno::vsup},
    {&TextosDatos::Txtvinf, &DatosDiseno::vinf},
    {&TextosDatos::Txtcsup, &DatosDiseno::csup},
    {&TextosDatos::Txtcinf, &DatosDiseno::cinf},
    {&TextosDatos::TxtInerc, &DatosDiseno::Inerc},
    {&TextosDatos::Txte0, &DatosDiseno::e0},
    {&TextosDatos::CmbTesado, nullptr},
    {&TextosDatos::TxtFactorVacio, nullptr},
    {&TextosDatos::TxtFactorServicio, nullptr},
    {&TextosDatos::CmbLeyFckj, nullptr},
};

constexpr const LugarEntrada& Lugar(Entrada e) {
    return Lugares[static_cast<unsigned>(e)];
}

// Reads the texts in the form's order and stops at the first one that is not a number; the
// failure names that field's control and its label.
Esperado<DatosDiseno> LeerDatos(const TextosDatos& textos);

// The strength list's text as a number in MPa, with the decimal comma only; a text that is no
// number is a failure naming the list.
Esperado<double> LeerFck(std::string_view texto);

// The characteristic tensile strength 0.21 · fck^(2/3), in MPa.
double CalcularFctk(double fck);

} // namespace pretensado
