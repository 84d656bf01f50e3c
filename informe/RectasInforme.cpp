// The four stress-limit lines written out with their values.
#include "RectasInforme.h"

#include "engine/NumeroTexto.h"
#include "engine/Rectas.h"

namespace pretensado {

namespace {

constexpr char Menos[] = "\u2212";

// A value without its sign, in display form.
std::string SinSigno(float valor) {
    return TextoPantalla(valor < 0 ? -valor : valor);
}

} // namespace

Esperado<std::array<CoeficientesRecta, 4>> CoeficientesRectas(const DatosDiseno& d) {
    struct Recta {
        FuncionRecta f;
        double pendiente;
        bool superior;
    };
    const Recta rectas[] = {
        {Recta1, d.cinf, true},
        {Recta2, -double(d.csup), true},
        {Recta3, d.cinf, false},
        {Recta4, -double(d.csup), false},
    };
    std::array<CoeficientesRecta, 4> c;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Esperado<float> ordenada = rectas[i].f(d, 0);
        if (!ordenada)
            return ordenada.error();
        c[i] = {rectas[i].pendiente, *ordenada, rectas[i].superior};
    }
    return c;
}

std::string TextoRecta(const CoeficientesRecta& c) {
    std::string texto = c.CotaSuperior ? "P·e ≤ " : "P·e ≥ ";
    const float pendiente = static_cast<float>(c.Pendiente);
    if (pendiente < 0)
        texto += Menos;
    texto += SinSigno(pendiente) + "·P";
    const std::string ordenada = TextoPantallaRedondeado(c.Ordenada, 2);
    if (ordenada == "0")
        return texto;
    if (ordenada.front() == '-')
        return texto + " " + Menos + " " + ordenada.substr(1);
    return texto + " + " + ordenada;
}

} // namespace pretensado
