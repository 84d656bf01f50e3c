// The sentences that make the report a calculation note.
#include "NotaCalculo.h"

#include "RectasInforme.h"
#include "TextosInforme.h"
#include "engine/Calculos.h"
#include "engine/NumeroTexto.h"

namespace pretensado {

namespace {

QString Coma(double valor, int decimales) {
    return DeUtf8(TextoPantallaRedondeado(valor, decimales));
}

// A coefficient of the strength law as the engine holds it, with the decimal comma.
QString Decimal(double valor) {
    return DeUtf8(TextoMasCorto(valor)).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A stretch of the table's law: "0,55 + 0,2·(j − 3)/4".
QString Tramo(const TramoFckj& t) {
    return QStringLiteral("%1 + %2·(j − %3)/%4")
        .arg(Decimal(t.Base), Decimal(t.Crecimiento), Decimal(t.Desde), Decimal(t.Hasta - t.Desde));
}

} // namespace

QString Conclusion(const DatosInforme& d) {
    const TextosResultado& r = d.Resultados;
    const QString e0 = Coma(d.Diseno.e0);
    if (r.TxtPmax == TextoNoCorta)
        return QStringLiteral(
                   "No corta: con el tendón en la excentricidad máxima e0 = %1 m no hay "
                   "pretensado posible. La recta de excentricidad pasa por encima de la región "
                   "admisible, de modo que ninguna fuerza cumple a la vez los cuatro límites de "
                   "tensión. Ayudan una excentricidad e0 menor, una sección de más canto (más "
                   "núcleo central e inercia) o un hormigón más resistente.")
            .arg(e0);
    return QStringLiteral("Con el tendón en la excentricidad máxima e0 = %1 m, la fuerza de "
                          "pretensado admisible va de Pmín = %2 kN a Pmáx = %3 kN: un margen de "
                          "%4 kN, el %5 % de Pmáx.")
        .arg(e0, DeUtf8(r.TxtPmin), DeUtf8(r.TxtPmax), DeUtf8(r.TxtDiferencia),
             DeUtf8(r.TxtDifPorc));
}

QStringList Hipotesis(const DatosInforme& d) {
    const DatosDiseno& r = d.Diseno;
    const std::optional<double> fck = LeerNumeroComa(r.fck);
    const QString limiteVacio = Coma(0.6 * double(r.fckj), 2);
    const QString limiteServicio = fck ? Coma(0.6 * *fck, 2) : QStringLiteral("0,6·fck");
    const QString fctk = Coma(r.fctk, 3);
    const std::optional<float> j = LeerNumero(d.Textos.TxtDia.toStdString());
    const QString dia = j ? Coma(*j) : d.Textos.TxtDia;
    const bool rapido = d.Textos.ChkCemento;
    const QString cemento = rapido ? QStringLiteral("rápido") : QStringLiteral("normal");
    const CrecimientoCemento& crecimiento = CrecimientoFckj[rapido];
    return {
        QStringLiteral("Límites de tensión, con las compresiones positivas: en vacío, sin "
                       "tracción en la fibra superior, σsup ≥ 0 (recta 1), y σinf ≤ 0,6·fck,j = "
                       "%1 MPa en la inferior (recta 2); en servicio, σsup ≤ 0,6·fck = %2 MPa en "
                       "la fibra superior (recta 3) y σinf ≥ −fctk = −%3 MPa en la inferior "
                       "(recta 4), con fctk = 0,21·fck^(2/3).")
            .arg(limiteVacio, limiteServicio, fctk),
        r.Ley == LeyFckj::CodigoEstructural
            ? QStringLiteral("Resistencia el día j de tesado por el Código Estructural (EN "
                             "1992-1-1, 3.1.2), cemento de endurecimiento %1: fck,j = (fck + 8)·"
                             "exp(%2·(1 − √(28/j))) − 8 de los días 3 a 28; el día %3, fck,j = "
                             "%4 MPa.")
                  .arg(cemento, Decimal(crecimiento.s), dia, Coma(r.fckj))
            : QStringLiteral(
                  "Resistencia el día j de tesado, cemento de endurecimiento %1: fck,j = "
                  "fck·(%2) de los días 3 a 7 y fck·(%3) de los días 7 a 28; el día "
                  "%4, fck,j = %5 MPa.")
                  .arg(cemento, Tramo(crecimiento.Tramos[0]), Tramo(crecimiento.Tramos[1]), dia,
                       Coma(r.fckj)),
        QStringLiteral("Factores de la fuerza de pretensado: en vacío se toma %1·P, el valor "
                       "característico superior de la fuerza al tesar, y en servicio %2·P, el "
                       "inferior tras las pérdidas; en cada recta dividen los términos de "
                       "momento y de tensión (%3).")
            .arg(Coma(r.FactorVacio), DeUtf8(TextoPantalla(r.FactorServicio)),
                 DeUtf8(std::string(TablaTesados[TesadoDeTexto(r.Tesado).value_or(0)].Norma))),
        QStringLiteral("Convenios: P es la fuerza de pretensado y e su excentricidad, positiva "
                       "por debajo del centro de gravedad; los momentos son positivos cuando "
                       "comprimen la fibra superior; vsup y vinf son las distancias del centro "
                       "de gravedad a las fibras superior e inferior, csup y cinf las del "
                       "núcleo central."),
    };
}

QString ComoSeObtiene() {
    return QStringLiteral(
        "Cada límite es una recta en el plano P – P·e; la región admisible queda por debajo de "
        "las rectas 1 y 2 y por encima de las 3 y 4. El intervalo de pretensado es el tramo de "
        "la recta de excentricidad máxima P·e = e0·P dentro de esa región: Pmín donde corta la "
        "recta 4 (0 si la corta con fuerza negativa) y Pmáx donde sale de la región por la "
        "recta 1, la 3 o la 2. Los vértices 1_2 y 2_3 son los cruces de la recta 2 con las "
        "rectas 1 y 3, con su fuerza y su excentricidad e = P·e/P.");
}

SeccionInforme SeccionRectas(const DatosInforme& d) {
    SeccionInforme s{QStringLiteral("Rectas límite (P en kN, P·e en kN·m)"), {}};
    const auto rectas = CoeficientesRectas(d.Diseno);
    if (!rectas)
        return s;
    for (std::size_t i = 0; i < rectas->size(); ++i) {
        const QString formula = DeUtf8(TextoRecta((*rectas)[i]));
        s.Filas.push_back({QStringLiteral("Recta %1").arg(i + 1), formula, formula, {}});
    }
    return s;
}

} // namespace pretensado
