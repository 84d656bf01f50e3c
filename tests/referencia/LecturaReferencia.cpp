// The cursor read-out as it stood before the faster texts.
#include "TextosReferencia.h"

#include "Aritmetica.h"

namespace pretensado::referencia {

LecturaCursor LeerCursor(double x, const EscalaGrafico& escala, std::string_view textoE0) {
    LecturaCursor l{"P:", "P·e:"};
    if (escala.EscalaX == 0)
        return l;
    const double P = x / escala.EscalaX - escala.MargenX;
    if (!aritmetica::Finito(P))
        return l;
    l.TextoP = "P: " + TextoInvariante(Redondear(P, 2));
    const std::optional<float> e = LeerNumero(textoE0);
    if (!e)
        return l;
    const double M = P * static_cast<double>(*e); // from the unrounded force
    if (aritmetica::Finito(M))
        l.TextoPxe = "P·e: " + TextoInvariante(Redondear(M, 2));
    return l;
}

} // namespace pretensado::referencia
