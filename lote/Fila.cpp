// One design through the data form's path, its geometry from its section.
#include "Fila.h"

#include "engine/AvisoMiles.h"
#include "engine/NumeroTexto.h"
#include "engine/Seccion.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace pretensado::lote {

namespace {

std::string_view Texto(const TextosFila& t, Campo c) {
    return t[static_cast<std::size_t>(c)];
}

SalidaFila Rechazar(const TextosFila& t, Campo c, const std::string& queLePasa) {
    const DefinicionEntrada& d = Definir(c);
    return {
        {},
        std::string(Texto(t, Campo::TxtDia)),
        {},
        Fallo{"El valor de «" + std::string(d.Rotulo) + "» " + queLePasa, std::string(d.Control)}};
}

// "«a», «b» u «c»".
std::string ListaTesados() {
    std::string lista;
    for (std::size_t i = 0; i < std::size(TablaTesados); ++i)
        lista += std::string(i == 0                             ? ""
                             : i + 1 == std::size(TablaTesados) ? " u "
                                                                : ", ") +
                 "«" + std::string(TablaTesados[i].Texto) + "»";
    return lista;
}

// The prestressing cells as the form's lists hold them; a cell that is none of their entries is
// the row's refusal.
std::optional<SalidaFila> NormalizarPretensado(const TextosFila& t, TextosDatos& datos,
                                               bool& factoresDeTesado) {
    const auto tesado = LeerTesado(Texto(t, Campo::CmbTesado));
    if (!tesado)
        return Rechazar(t, Campo::CmbTesado,
                        "ha de ser " + ListaTesados() +
                            " (también sin el paréntesis), o los dos factores de «Otros», el de "
                            "vacío primero, como «1,05 / 0,95».");
    datos.CmbTesado = TablaTesados[tesado->Tipo].Texto;
    factoresDeTesado = tesado->Factores.has_value();
    if (tesado->Factores) {
        datos.TxtFactorVacio = (*tesado->Factores)[0];
        datos.TxtFactorServicio = (*tesado->Factores)[1];
    }
    const auto ley = LeerLey(Texto(t, Campo::CmbLeyFckj));
    if (!ley)
        return Rechazar(t, Campo::CmbLeyFckj,
                        "ha de ser «" + std::string(TextosLeyFckj[0]) + "» o «" +
                            std::string(TextosLeyFckj[1]) +
                            "» (también «Código Estructural» o «EC2»).");
    datos.CmbLeyFckj = TextosLeyFckj[static_cast<std::size_t>(*ley)];
    return std::nullopt;
}

bool EstaVacia(std::string_view celda) {
    const std::optional<std::string> texto = TextoNormalizado(celda);
    return texto && texto->empty();
}

using TextosGeometriaFila = std::array<std::string, NumeroColumnasGeometria>;

// The row's section and cover into `geometria` and, as the section window writes them into the
// data form, into the geometry fields' texts, which then point into `geometria`. Refused: a cell
// that cannot be read, a cover without a section, a field's own cell that gives another value.
std::optional<Fallo> AplicarSeccion(const CeldasAdicionales& celdas, TextosFila& t,
                                    TextosGeometriaFila& geometria) {
    const std::string seccion(Definir(ColumnaSeccion::Seccion).Nombre);
    const std::string recubrimiento(Definir(ColumnaSeccion::Recubrimiento).Nombre);
    const bool conRecubrimiento = celdas.Recubrimiento && !EstaVacia(*celdas.Recubrimiento);
    if (!celdas.Seccion || EstaVacia(*celdas.Seccion)) {
        if (conRecubrimiento)
            return Fallo{"La celda de «" + recubrimiento + "» da e0 desde la sección, y la de «" +
                             seccion + "» está vacía.",
                         {}};
        return std::nullopt; // the geometry of the row's own columns
    }
    const Esperado<Contorno> contorno = LeerSeccion(*celdas.Seccion);
    if (!contorno)
        return Fallo{"En la columna «" + seccion + "»: " + contorno.error().Mensaje, {}};
    const Esperado<PropiedadesSeccion> p = CalcularSeccion(*contorno);
    if (!p)
        return Fallo{"En la columna «" + seccion + "»: " + p.error().Mensaje, {}};
    std::optional<double> e0;
    if (conRecubrimiento) {
        // Read as the section window reads it, so that both give the same e0.
        const std::optional<double> r = LeerLongitud(*celdas.Recubrimiento);
        if (!r)
            return Fallo{"El valor de «" + recubrimiento + "» no es un número.", {}};
        const Esperado<double> e = ExcentricidadMaxima(*p, *r);
        if (!e)
            return Fallo{"En la columna «" + recubrimiento + "»: " + e.error().Mensaje, {}};
        e0 = *e;
    }
    const auto lugar = [](std::optional<Campo> dato) {
        std::size_t k = 0;
        while (ColumnasGeometria[k].Dato != dato)
            ++k;
        return k;
    };
    geometria[lugar(std::nullopt)] = TextoMasCorto(static_cast<float>(p->A));
    for (const TextoGeometria& g : TextosGeometria(*p, e0))
        geometria[lugar(g.Campo)] = g.Texto;

    for (std::size_t k = 0; k < NumeroColumnasGeometria; ++k) {
        const std::optional<Campo> dato = ColumnasGeometria[k].Dato;
        if (!dato || geometria[k].empty())
            continue;
        std::string_view& texto = t[static_cast<std::size_t>(*dato)];
        // The same value: the float the number entry reads from the cell is the one it reads
        // from the section's text, which is the section's value rounded to single precision as
        // the calculation takes it.
        if ((celdas.ConColumna & Bit(*dato)) && !EstaVacia(texto) &&
            LeerNumero(texto) != LeerNumero(geometria[k])) {
            const DefinicionEntrada& d = Definir(*dato);
            return Fallo{"La columna «" + std::string(d.Rotulo) + "» da " +
                             TextoNormalizado(texto).value_or(std::string(texto)) +
                             " y la sección " + geometria[k] +
                             ": deje la celda vacía o escriba el valor de la sección.",
                         std::string(d.Control)};
        }
        texto = geometria[k];
    }
    return std::nullopt;
}

// The entries that may have the thousands warning, worked out once rather than for each row.
constexpr Conjunto Momentos = [] {
    Conjunto c = 0;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (EsMomento(EntradaNumero(i)))
            c |= Bit(EntradaNumero(i));
    return c;
}();

// The design from the form's texts, with the strand's answers for that strand.
SalidaFila CalcularTextos(const TextosFila& t, std::size_t cordon) {
    const auto cemento = LeerCasilla(Texto(t, Campo::ChkCemento));
    if (!cemento) {
        const DefinicionEntrada& casilla = Definir(Campo::ChkCemento);
        return {{},
                std::string(Texto(t, Campo::TxtDia)),
                {},
                Fallo{"El valor de «" + std::string(casilla.Rotulo) +
                          "» ha de ser sí o no (también 1 o 0, verdadero o falso, true o false).",
                      std::string(casilla.Control)}};
    }

    // The form's run from a fresh form: the strength as leaving the day field computes it.
    TextosDatos datos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (const auto texto = Lugar(EntradaNumero(i)).Texto)
            datos.*texto = t[i];
    datos.ChkCemento = *cemento;
    bool factoresDeTesado = false;
    if (auto rechazo = NormalizarPretensado(t, datos, factoresDeTesado))
        return std::move(*rechazo);
    EjecucionCalculo e = Ejecutar(std::move(datos), ModoFckj::Calcular);
    // The day's warning, then each moment written like thousands, as the form warns of them.
    std::string advertencia;
    const auto avisar = [&advertencia](std::string_view aviso) {
        if (!advertencia.empty())
            advertencia += "; ";
        advertencia += aviso;
    };
    if (e.Advertencia)
        avisar(TextoAdvertenciaDia);
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (Momentos & Bit(EntradaNumero(i)))
            if (const auto aviso = AvisoMiles(EntradaNumero(i), t[i]))
                avisar(*aviso);
    if (!e.Resultado) {
        // A factor of the tensioning cell is refused under the column that gave it.
        const Fallo& fallo = e.Resultado.error();
        if (factoresDeTesado && (fallo.Control == Definir(Campo::TxtFactorVacio).Control ||
                                 fallo.Control == Definir(Campo::TxtFactorServicio).Control))
            return {std::move(e.Txtfckj), std::move(e.TxtDia), std::move(advertencia),
                    Fallo{"En la columna «" + std::string(Definir(Campo::CmbTesado).Rotulo) +
                              "»: " + fallo.Mensaje,
                          std::string(Definir(Campo::CmbTesado).Control)}};
        return {std::move(e.Txtfckj), std::move(e.TxtDia), std::move(advertencia), fallo};
    }
    // Built in the return, the texts moved rather than copied.
    TextosRespuestas respuestas;
    if (auto r =
            CalcularRespuestas(*e.Datos, e.Resultado->Resultado, cordon, AlcanceRespuestas::Lote))
        respuestas = std::move(*r);
    return {std::move(e.Txtfckj),
            std::move(e.TxtDia),
            std::move(advertencia),
            std::move(e.Resultado->Textos),
            {},
            std::move(respuestas)};
}

} // namespace

CeldasAdicionales CeldasAdicionalesDe(const Mapa& mapa,
                                      const std::function<std::string_view(std::size_t)>& celda) {
    CeldasAdicionales celdas;
    if (mapa.Cordon)
        celdas.Cordon = celda(*mapa.Cordon);
    if (std::none_of(mapa.DeSeccion.begin(), mapa.DeSeccion.end(),
                     [](const auto& columna) { return columna.has_value(); }))
        return celdas;
    for (std::size_t c = 0; c < NumeroCampos; ++c)
        if (mapa.Columna[c])
            celdas.ConColumna |= Bit(EntradaNumero(c));
    const auto de = [&](ColumnaSeccion c) -> std::optional<std::string_view> {
        if (const auto& i = mapa.DeSeccion[static_cast<std::size_t>(c)])
            return celda(*i);
        return std::nullopt;
    };
    celdas.Seccion = de(ColumnaSeccion::Seccion);
    celdas.Recubrimiento = de(ColumnaSeccion::Recubrimiento);
    return celdas;
}

SalidaFila CalcularFila(const TextosFila& textos, const CeldasAdicionales& celdas) {
    std::size_t cordon = CordonPorDefecto;
    if (celdas.Cordon) {
        const auto leido = LeerCordon(*celdas.Cordon);
        if (!leido)
            return {{},
                    std::string(Texto(textos, Campo::TxtDia)),
                    {},
                    Fallo{"El valor de «" + std::string(TituloCordon) +
                              "» ha de ser el diámetro de un cordón " +
                              std::string(DesignacionCordones) + " en mm: 13,0, 15,2 o 15,7.",
                          {}}};
        cordon = *leido;
    }
    if (!celdas.Seccion && !celdas.Recubrimiento)
        return CalcularTextos(textos, cordon); // without the section's columns, as before them
    TextosFila t = textos;
    TextosGeometriaFila geometria;
    SalidaFila salida;
    if (std::optional<Fallo> fallo = AplicarSeccion(celdas, t, geometria))
        salida = {{}, std::string(t[static_cast<std::size_t>(Campo::TxtDia)]), {}, *fallo};
    else
        salida = CalcularTextos(t, cordon);
    if (std::any_of(geometria.begin(), geometria.end(),
                    [](const std::string& texto) { return !texto.empty(); }))
        salida.Geometria.assign(std::make_move_iterator(geometria.begin()),
                                std::make_move_iterator(geometria.end()));
    return salida;
}

} // namespace pretensado::lote
