// Readable failure output for Qt strings and design texts in GoogleTest.
#pragma once

#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"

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

using prueba::DisenoPorDefecto;

} // namespace pretensado
