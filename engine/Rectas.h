// The four stress-limit lines in the plane P (kN) against P·e (kN·m).
#pragma once

#include "DatosDiseno.h"
#include "Esperado.h"

namespace pretensado {

// Each returns the P·e of its line at the force P. A zero fibre distance or a value beyond float
// range is a failure, never a number.
Esperado<float> Recta1(const DatosDiseno& d, double P); // top fibre at transfer, upper bound
Esperado<float> Recta2(const DatosDiseno& d, double P); // bottom fibre at transfer, upper bound
Esperado<float> Recta3(const DatosDiseno& d, double P); // top fibre in service, lower bound
Esperado<float> Recta4(const DatosDiseno& d, double P); // bottom fibre in service, lower bound

using FuncionRecta = Esperado<float> (*)(const DatosDiseno& d, double P);

} // namespace pretensado
