// The data form's texts at start and the record they give, and the drawing area's size: the
// fixture of the engine and diagram tests and the defaults of the calculation fuzz targets.
#pragma once

#include "engine/DatosDiseno.h"

#include <stdexcept>

namespace pretensado::prueba {

// The drawing area's inner size in twips, as the results form gives it.
inline constexpr double AnchoGrafico = 5130;
inline constexpr double AltoGrafico = 4410;

inline TextosDatos TextosPorDefecto() {
    return TextosDatos{.TxtM1 = "900",
                       .TxtMkfrec = "1750",
                       .Txtfckj = "30,48",
                       .Cmbfck = "40",
                       .Txtvsup = "0.6",
                       .Txtvinf = "0.6",
                       .Txtcsup = "0.199",
                       .Txtcinf = "0.199",
                       .TxtInerc = "0.086",
                       .Txte0 = "0.5"};
}

// The record read from those texts, as a calculation gets it.
inline DatosDiseno DatosPorDefecto() {
    const Esperado<DatosDiseno> d = LeerDatos(TextosPorDefecto());
    if (!d)
        throw std::runtime_error(d.error().Mensaje);
    return *d;
}

} // namespace pretensado::prueba
