// The named rows of a report, shared by the page and the clipboard text.
#include "FilasInforme.h"

#include "TextosInforme.h"
#include "engine/NumeroTexto.h"
#include "engine/Respuestas.h"

#include <string>

namespace pretensado {

namespace {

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
        case TipoEntrada::Eleccion:
        case TipoEntrada::Factor:
            continue; // the prestressing choices stand with the values of the calculation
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
    std::erase_if(secciones, [](const SeccionInforme& s) { return s.Filas.empty(); });
    return secciones;
}

SeccionInforme SeccionCalculo(const DatosInforme& d) {
    const DatosDiseno& r = d.Diseno;
    // Three decimals, as a strength is quoted; the calculation keeps every digit.
    const QString fctk = DeUtf8(TextoPantalla(Redondear(r.fctk, 3)));
    SeccionInforme seccion{"Valores del cálculo",
                           {
                               {"fctk", fctk, fctk, "MPa"},
                               {"Factor en vacío", Coma(r.FactorVacio), Coma(r.FactorVacio), ""},
                               {"Factor en servicio", DeUtf8(TextoPantalla(r.FactorServicio)),
                                DeUtf8(TextoPantalla(r.FactorServicio)), ""},
                           }};
    // The choices of the codes, named with their clause where they are not the starting ones.
    if (const auto tesado = TesadoDeTexto(r.Tesado); tesado && *tesado != 0) {
        const QString texto = DeUtf8(r.Tesado);
        seccion.Filas.push_back(
            {"Tesado", texto, texto + " (" + DeUtf8(std::string(TablaTesados[*tesado].Norma)) + ")",
             ""});
    }
    if (r.Ley == LeyFckj::CodigoEstructural) {
        const QString ley = DeUtf8(std::string(TextosLeyFckj[static_cast<unsigned>(r.Ley)]));
        seccion.Filas.push_back(
            {"Ley de fck,j", ley, ley + " (EN 1992-1-1, 3.1.2: fck,j = (fck + 8)·βcc(j) − 8)", ""});
    }
    return seccion;
}

namespace {

// The least force, the bands and the strands of the design the report is about; empty where the
// calculation cannot give them.
TextosRespuestas Respuestas(const DatosInforme& d) {
    const Esperado<Calculo> c = CalcularResultados(d.Diseno);
    if (!c)
        return {};
    const Esperado<TextosRespuestas> t = CalcularRespuestas(d.Diseno, c->Resultado, d.Cordon);
    return t ? *t : TextosRespuestas{};
}

// A band's two ends in one row, "—" where it is empty.
FilaInforme FilaBanda(const QString& nombre, const std::string& eMin, const std::string& eMax) {
    const QString texto = DeUtf8(TextoBanda(eMin, eMax));
    return {nombre, texto, texto, eMin.empty() ? QString() : QStringLiteral("m")};
}

FilaInforme Cantidad(const QString& nombre, const std::string& texto, const QString& unidad) {
    return {nombre, DeUtf8(texto), DeUtf8(texto), texto.empty() ? QString() : unidad};
}

// The result fields of the table's groups, all but the vertex 1-4's or only it.
std::vector<SeccionInforme> Grupos(const DatosInforme& d, bool vertice14) {
    const QString grupo14 = DeUtf8(std::string(Definir(CampoResultado::P14).Grupo));
    std::vector<SeccionInforme> secciones;
    for (const DefinicionResultado& r : TablaResultados) {
        const QString grupo = DeUtf8(std::string(r.Grupo));
        if ((grupo == grupo14) != vertice14)
            continue;
        if (secciones.empty() || secciones.back().Titulo != grupo)
            secciones.push_back({grupo, {}});
        secciones.back().Filas.push_back(Resultado(
            DeUtf8(std::string(r.Nombre)), d.Resultados.*r.Texto, DeUtf8(std::string(r.Unidad))));
    }
    return secciones;
}

} // namespace

std::vector<SeccionInforme> SeccionesResultados(const DatosInforme& d) {
    return Grupos(d, false);
}

SeccionInforme SeccionRespuestas(const DatosInforme& d) {
    const TextosRespuestas t = Respuestas(d);
    SeccionInforme s{QStringLiteral("Menor fuerza y cordones"), {}};
    for (const SeccionInforme& g : Grupos(d, true))
        s.Filas.insert(s.Filas.end(), g.Filas.begin(), g.Filas.end());
    // The vertex 1-4 says whether it is the least force, as its mark on the form does.
    if (!s.Filas.empty() && t.Vertice != EstadoVertice14::MenorFuerza)
        s.Filas.back().Nota = DeUtf8(std::string(Marcar(t.Vertice).Marca));
    const Cordon& c = TablaCordones[t.Cordon];
    FilaInforme numero = Cantidad(
        DeUtf8("Cordones " + std::string(DesignacionCordones) + " " + std::string(c.Nombre)),
        t.Cordones, QString());
    if (!t.Cordones.empty())
        numero.Nota = t.EnVertice14 ? QStringLiteral("para P1_4, en e1_4; P sin pérdidas")
                                    : QStringLiteral("para Pmín, en e0; P sin pérdidas");
    for (FilaInforme f : {FilaBanda(QStringLiteral("e en Pmín"), t.eMinPmin, t.eMaxPmin),
                          FilaBanda(QStringLiteral("e en Pmáx"), t.eMinPmax, t.eMaxPmax), numero,
                          Cantidad(QStringLiteral("σ en Pmín"), t.TensionPmin, "MPa"),
                          Cantidad(QStringLiteral("σ en Pmáx"), t.TensionPmax, "MPa")})
        s.Filas.push_back(f);
    return s;
}

} // namespace pretensado
