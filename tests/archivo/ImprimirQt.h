// Readable failure output for Qt strings and design texts in GoogleTest.
#pragma once

#include "ArchivoDiseno.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace pretensado {

inline void PrintTo(const TextosDiseno& t, std::ostream* os) {
    for (const QString* texto :
         {&t.TxtM1, &t.TxtMkfrec, &t.Cmbfck, &t.TxtDia, &t.Txtfckj, &t.Txtvsup, &t.Txtvinf,
          &t.Txtcsup, &t.Txtcinf, &t.TxtInerc, &t.Txte0}) {
        ::PrintTo(texto->left(40), os);
        *os << ' ';
    }
    *os << (t.ChkCemento ? "ChkCemento" : "sin ChkCemento");
}

// The data form's entries at start.
inline TextosDiseno DisenoPorDefecto() {
    return TextosDiseno{.TxtM1 = "900",
                        .TxtMkfrec = "1750",
                        .Cmbfck = "40",
                        .TxtDia = "8",
                        .ChkCemento = true,
                        .Txtfckj = "30,48",
                        .Txtvsup = "0.6",
                        .Txtvinf = "0.6",
                        .Txtcsup = "0.199",
                        .Txtcinf = "0.199",
                        .TxtInerc = "0.086",
                        .Txte0 = "0.5"};
}

} // namespace pretensado
