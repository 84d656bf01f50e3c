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
    std::vector<SeccionInforme> secciones;
    for (const std::string_view titulo : TitulosMarcos)
        secciones.push_back({DeUtf8(std::string(titulo)), {}});
    for (std::size_t i = 0; i < NumeroEntradas; ++i) {
        const Entrada e = EntradaNumero(i);
        const DefinicionEntrada& def = Definir(e);
        FilaInforme fila{DeUtf8(std::string(def.Nombre)), {}, {}, DeUtf8(std::string(def.Unidad))};
        switch (def.Tipo) {
        case TipoEntrada::Casilla:
            fila.Texto = fila.Valor = d.Textos.ChkCemento ? QStringLiteral("Endurecimiento rápido")
                                                          : QStringLiteral("Endurecimiento normal");
            break;
        case TipoEntrada::Dia:
            fila.Texto = d.Textos.*TextoFormulario<QString>[i];
            fila.Valor = ValorDia(fila.Texto);
            if (!d.DiaPedido.isEmpty())
                fila.Nota = QStringLiteral("día %1 corregido a %2").arg(d.DiaPedido, fila.Valor);
            break;
        case TipoEntrada::Lista:
            fila.Texto = d.Textos.*TextoFormulario<QString>[i];
            fila.Valor = DeUtf8(r.fck);
            break;
        case TipoEntrada::Numero:
        case TipoEntrada::Resistencia:
            fila.Texto = d.Textos.*TextoFormulario<QString>[i];
            fila.Valor = Coma(r.*Lugar(e).Valor);
            break;
        }
        secciones[static_cast<std::size_t>(def.EnMarco)].Filas.push_back(fila);
    }
    return secciones;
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
    std::vector<SeccionInforme> secciones;
    for (const DefinicionResultado& r : TablaResultados) {
        const QString grupo = DeUtf8(std::string(r.Grupo));
        if (secciones.empty() || secciones.back().Titulo != grupo)
            secciones.push_back({grupo, {}});
        secciones.back().Filas.push_back(Resultado(
            DeUtf8(std::string(r.Nombre)), d.Resultados.*r.Texto, DeUtf8(std::string(r.Unidad))));
    }
    return secciones;
}

} // namespace pretensado
