// The data form's entries at start as a design file's record: the defaults' texts, day "8" and
// the rapid-hardening box ticked, fck,j as worked out.
#pragma once

#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/Defectos.h"

#include <QString>

namespace pretensado::prueba {

inline TextosDiseno DisenoPorDefecto() {
    const TextosDatos t = TextosPorDefecto();
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return TextosDiseno{.TxtM1 = q(t.TxtM1),
                        .TxtMkfrec = q(t.TxtMkfrec),
                        .Cmbfck = q(t.Cmbfck),
                        .TxtDia = "8",
                        .ChkCemento = true,
                        .Txtfckj = q(t.Txtfckj),
                        .Txtvsup = q(t.Txtvsup),
                        .Txtvinf = q(t.Txtvinf),
                        .Txtcsup = q(t.Txtcsup),
                        .Txtcinf = q(t.Txtcinf),
                        .TxtInerc = q(t.TxtInerc),
                        .Txte0 = q(t.Txte0),
                        .FckjAMano = false};
}

} // namespace pretensado::prueba
