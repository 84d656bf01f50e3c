// One design through the data form's path.
#include "Fila.h"

namespace pretensado::lote {

namespace {

std::string_view Texto(const TextosFila& t, Campo c) {
    return t[static_cast<std::size_t>(c)];
}

} // namespace

SalidaFila CalcularFila(const TextosFila& t) {
    SalidaFila salida;
    salida.TxtDia = Texto(t, Campo::TxtDia);
    const auto cemento = LeerCasilla(Texto(t, Campo::ChkCemento));
    if (!cemento) {
        salida.Mensaje = "El valor de «" + std::string(Definir(Campo::ChkCemento).Rotulo) +
                         "» ha de ser sí o no (también 1 o 0, verdadero o falso, true o false).";
        return salida;
    }

    // The form's run from a fresh form: the strength as leaving the day field computes it.
    TextosDatos datos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (const auto texto = Lugar(EntradaNumero(i)).Texto)
            datos.*texto = t[i];
    datos.ChkCemento = *cemento;
    const EjecucionCalculo e = Ejecutar(datos, ModoFckj::Calcular);
    salida.TxtDia = e.TxtDia;
    salida.Txtfckj = e.Txtfckj;
    if (e.Advertencia)
        salida.Advertencia = TextoAdvertenciaDia;
    if (!e.Resultado)
        salida.Mensaje = e.Resultado.error().Mensaje;
    else
        salida.Resultado = e.Resultado->Textos;
    return salida;
}

} // namespace pretensado::lote
