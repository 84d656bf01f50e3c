// Design records for the diagram tests: the results of a record, and a record of simple lines.
#pragma once

#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "tests/soporte/Defectos.h"

#include <stdexcept>

namespace pretensado::prueba {

inline ResultadoDiseno Resultados(const DatosDiseno& d) {
    const Esperado<Calculo> c = CalcularResultados(d);
    if (!c)
        throw std::runtime_error(c.error().Mensaje);
    return c->Resultado;
}

// Lines with no stress terms and unit factors, so that the moments of the fit are chosen exactly:
// line 1 is P + M1, line 2 is M1, line 3 is P and line 4 is 0. The result record is then set by
// hand (P34 is the bottom moment B, M1 the top moment T).
inline DatosDiseno DatosSencillos(float M1) {
    DatosDiseno d;
    d.M1 = M1;
    d.fck = "0";
    d.FactorServicio = 1;
    d.FactorVacio = 1;
    d.vsup = d.vinf = 1;
    d.cinf = 1;
    d.e0 = 0.5f;
    return d;
}

inline ResultadoDiseno ResultadoSencillo(double P14, float P12, double P23, double P34) {
    ResultadoDiseno r;
    r.P14 = P14;
    r.P12 = P12;
    r.P23 = P23;
    r.P34 = P34;
    return r;
}

} // namespace pretensado::prueba
