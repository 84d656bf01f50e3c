// The named rows of a report, shared by the page and the clipboard text.
#include "FilasInforme.h"

#include "NumeroTexto.h"

#include <string>

namespace pretensado {

namespace {

QString DeUtf8(const std::string& texto) {
    return QString::fromStdString(texto);
}

QString Coma(float valor) {
    return DeUtf8(TextoPantalla(valor));
}

// The day is no field of the design record: its text, with the decimal comma when it is a number.
QString ValorDia(const QString& texto) {
    const std::optional<float> dia = LeerNumero(texto.toStdString());
    return dia ? Coma(*dia) : texto;
}

// A result as its field shows it; "No corta" and the empty text take no unit.
FilaInforme Resultado(const QString& nombre, const std::string& texto, const QString& unidad) {
    const bool numero = LeerNumero(texto).has_value();
    return {nombre, DeUtf8(texto), DeUtf8(texto), numero ? unidad : QString()};
}

} // namespace

std::vector<SeccionInforme> SeccionesDatos(const DatosInforme& d) {
    const DatosDiseno& r = d.Diseno;
    const QString cemento = d.Textos.ChkCemento ? QStringLiteral("Endurecimiento rápido")
                                                : QStringLiteral("Endurecimiento normal");
    return {
        {"Momentos",
         {
             {"M1", d.Textos.TxtM1, Coma(r.M1), "KN·m"},
             {"Mk,frec", d.Textos.TxtMkfrec, Coma(r.Mkfrec), "KN·m"},
         }},
        {"Material",
         {
             {"fck", d.Textos.Cmbfck, DeUtf8(r.fck), "MPa"},
             {"Día j para tesar", d.Textos.TxtDia, ValorDia(d.Textos.TxtDia), "días"},
             {"Cemento", cemento, cemento, ""},
             {"fck,j", d.Textos.Txtfckj, Coma(r.fckj), "MPa"},
         }},
        {"Geometría",
         {
             {"vsup", d.Textos.Txtvsup, Coma(r.vsup), "m"},
             {"vinf", d.Textos.Txtvinf, Coma(r.vinf), "m"},
             {"csup", d.Textos.Txtcsup, Coma(r.csup), "m"},
             {"cinf", d.Textos.Txtcinf, Coma(r.cinf), "m"},
             {"Inerc.", d.Textos.TxtInerc, Coma(r.Inerc), "m⁴"},
             {"e0", d.Textos.Txte0, Coma(r.e0), "m"},
         }},
    };
}

SeccionInforme SeccionCalculo(const DatosInforme& d) {
    const DatosDiseno& r = d.Diseno;
    // Three decimals, as a strength is quoted; the calculation keeps every digit.
    const QString fctk = DeUtf8(TextoPantalla(Redondear(r.fctk, 3)));
    return {"Valores del cálculo",
            {
                {"fctk", fctk, fctk, "MPa"},
                {"Factor en vacío", Coma(r.FactorVacio), Coma(r.FactorVacio), ""},
                {"Factor en servicio", DeUtf8(TextoPantalla(r.FactorServicio)),
                 DeUtf8(TextoPantalla(r.FactorServicio)), ""},
            }};
}

std::vector<SeccionInforme> SeccionesResultados(const DatosInforme& d) {
    const TextosResultado& t = d.Resultados;
    return {
        {"Pretensado posible",
         {
             Resultado("Pmáx", t.TxtPmax, "KN"),
             Resultado("Pmín", t.TxtPmin, "KN"),
             Resultado("Incr.", t.TxtDiferencia, "KN"),
             Resultado("Incr. relativo", t.TxtDifPorc, "%"),
         }},
        {"Vértices",
         {
             Resultado("P1_2", t.TxtP12, "KN"),
             Resultado("e1_2", t.Txte12, "m"),
             Resultado("P2_3", t.TxtP23, "KN"),
             Resultado("e2_3", t.Txte23, "m"),
         }},
    };
}

} // namespace pretensado
