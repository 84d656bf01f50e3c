// One calculation run from the entries' texts, for the forms and the batch alike.
#include "Calculos.h"

namespace pretensado {

EjecucionCalculo Ejecutar(TextosDatos textos, ModoFckj modo) {
    EjecucionCalculo e;
    e.TxtDia = textos.TxtDia;
    e.Txtfckj = textos.Txtfckj;
    if (modo != ModoFckj::Conservar) {
        ResultadoFckj fckj;
        if (const std::optional<LeyFckj> ley = LeyDeTexto(textos.CmbLeyFckj))
            fckj = CalcularFckj(textos.Cmbfck, textos.TxtDia, textos.ChkCemento, *ley);
        else
            fckj.Error = Fallo{"El valor de «" + std::string(Definir(Entrada::CmbLeyFckj).Rotulo) +
                                   "» no es ninguna de las leyes de la lista.",
                               std::string(Definir(Entrada::CmbLeyFckj).Control)};
        e.Advertencia = fckj.Advertencia;
        if (fckj.TextoDia)
            e.TxtDia = *fckj.TextoDia;
        if (modo == ModoFckj::Calcular)
            // No strength is shown rather than one for other entries.
            e.Txtfckj = fckj.TextoFckj.value_or(std::string());
        if (fckj.Error)
            e.Resultado = *fckj.Error;
        const bool fallo = fckj.Error.has_value();
        e.Fckj = std::move(fckj);
        if (fallo)
            return e;
    }

    // The texts as they stand after the strength on the day.
    textos.TxtDia = e.TxtDia;
    textos.Txtfckj = e.Txtfckj;
    const Esperado<DatosDiseno> datos = LeerDatos(textos);
    if (!datos) {
        e.Resultado = datos.error();
        return e;
    }
    e.Datos = *datos;
    e.Resultado = CalcularResultados(*datos);
    return e;
}

} // namespace pretensado
