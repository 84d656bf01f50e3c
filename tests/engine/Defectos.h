// The data form's texts at start, the fixture of most engine tests.
#pragma once

#include "DatosDiseno.h"

namespace pretensado::prueba {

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

} // namespace pretensado::prueba
