// One design through the data form's path.
#include "Fila.h"

#include "DatosDiseno.h"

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
        salida.Mensaje = "El valor de «" + std::string(Definicion(Campo::ChkCemento).Rotulo) +
                         "» ha de ser sí o no (también 1 o 0, verdadero o falso, true o false).";
        return salida;
    }

    // The strength as the form computes it on leaving the day field.
    const ResultadoFckj fckj = CalcularFckj(Texto(t, Campo::Cmbfck), salida.TxtDia, *cemento);
    if (fckj.Advertencia)
        salida.Advertencia = TextoAdvertenciaDia;
    if (fckj.TextoDia)
        salida.TxtDia = *fckj.TextoDia;
    if (fckj.Error) {
        // The form clears the strength field and says why.
        salida.Mensaje = fckj.Error->Mensaje;
        return salida;
    }
    salida.Txtfckj = fckj.TextoFckj.value_or(std::string());

    // Calculate: the form's texts, the strength field as it was just written.
    TextosDatos datos;
    datos.TxtM1 = Texto(t, Campo::TxtM1);
    datos.TxtMkfrec = Texto(t, Campo::TxtMkfrec);
    datos.Txtfckj = salida.Txtfckj;
    datos.Cmbfck = Texto(t, Campo::Cmbfck);
    datos.Txtvsup = Texto(t, Campo::Txtvsup);
    datos.Txtvinf = Texto(t, Campo::Txtvinf);
    datos.Txtcsup = Texto(t, Campo::Txtcsup);
    datos.Txtcinf = Texto(t, Campo::Txtcinf);
    datos.TxtInerc = Texto(t, Campo::TxtInerc);
    datos.Txte0 = Texto(t, Campo::Txte0);
    const Esperado<DatosDiseno> leidos = LeerDatos(datos);
    if (!leidos) {
        salida.Mensaje = leidos.error().Mensaje;
        return salida;
    }
    const Esperado<Calculo> calculo = CalcularResultados(*leidos);
    if (!calculo) {
        salida.Mensaje = calculo.error().Mensaje;
        return salida;
    }
    salida.Resultado = calculo->Textos;
    return salida;
}

} // namespace pretensado::lote
