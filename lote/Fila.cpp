// One design through the data form's path.
#include "Fila.h"

#include "engine/AvisoMiles.h"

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

} // namespace

SalidaFila CalcularFila(const TextosFila& t, std::optional<std::string_view> celdaCordon) {
    std::size_t cordon = CordonPorDefecto;
    if (celdaCordon) {
        const auto leido = LeerCordon(*celdaCordon);
        if (!leido)
            return {{},
                    std::string(Texto(t, Campo::TxtDia)),
                    {},
                    Fallo{"El valor de «" + std::string(TituloCordon) +
                              "» ha de ser el diámetro de un cordón " +
                              std::string(DesignacionCordones) + " en mm: 13,0, 15,2 o 15,7.",
                          {}}};
        cordon = *leido;
    }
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
    const EjecucionCalculo e = Ejecutar(datos, ModoFckj::Calcular);
    SalidaFila salida{e.Txtfckj, e.TxtDia, {}};
    // The day's warning, then each moment written like thousands, as the form warns of them.
    std::vector<std::string> avisos;
    if (e.Advertencia)
        avisos.emplace_back(TextoAdvertenciaDia);
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (const auto aviso = AvisoMiles(EntradaNumero(i), t[i]))
            avisos.push_back(*aviso);
    for (const std::string& aviso : avisos)
        salida.Advertencia += (salida.Advertencia.empty() ? "" : "; ") + aviso;
    if (!e.Resultado) {
        salida.Resultado = e.Resultado.error();
        // A factor of the tensioning cell is refused under the column that gave it.
        const Fallo& fallo = e.Resultado.error();
        if (factoresDeTesado && (fallo.Control == Definir(Campo::TxtFactorVacio).Control ||
                                 fallo.Control == Definir(Campo::TxtFactorServicio).Control))
            salida.Resultado =
                Fallo{"En la columna «" + std::string(Definir(Campo::CmbTesado).Rotulo) +
                          "»: " + fallo.Mensaje,
                      std::string(Definir(Campo::CmbTesado).Control)};
    } else {
        salida.Resultado = e.Resultado->Textos;
        if (const auto r = CalcularRespuestas(*e.Datos, e.Resultado->Resultado, cordon))
            salida.Respuestas = *r;
    }
    return salida;
}

} // namespace pretensado::lote
