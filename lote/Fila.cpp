// One design through the data form's path.
#include "Fila.h"

#include "engine/AvisoMiles.h"

#include <vector>

namespace pretensado::lote {

namespace {

std::string_view Texto(const TextosFila& t, Campo c) {
    return t[static_cast<std::size_t>(c)];
}

} // namespace

SalidaFila CalcularFila(const TextosFila& t) {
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
    if (!e.Resultado)
        salida.Resultado = e.Resultado.error();
    else
        salida.Resultado = e.Resultado->Textos;
    return salida;
}

} // namespace pretensado::lote
