// A generated batch input for the tests: designs with a refused row now and then and quoted cells
// with line breaks, each row from its number alone.
#pragma once

#include "tests/soporte/Disenos.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pretensado::lote::prueba {

inline const std::string CabeceraCatalogo = std::string("Pieza;") + bench::CabeceraDisenos;

// What a run says on standard error of the catalogue's columns, before anything else.
inline const std::string InformeCatalogo =
    "Columnas: «TxtM1» → M1 (TxtM1); «TxtMkfrec» → Mk,frec (TxtMkfrec); «Cmbfck» → fck (Cmbfck); "
    "«TxtDia» → Día j para tesar (TxtDia); «ChkCemento» → Cemento (ChkCemento); «Txtvsup» → vsup "
    "(Txtvsup); «Txtvinf» → vinf (Txtvinf); «Txtcsup» → csup (Txtcsup); «Txtcinf» → cinf "
    "(Txtcinf); «TxtInerc» → Inerc. (TxtInerc); «Txte0» → e0 (Txte0).\n"
    "Por defecto: Tesado = Postesado adherente (1,10 / 0,90); Factor en vacío = 1.1; Factor en "
    "servicio = 0.9; Ley de fck,j = Tabla.\n"
    "Copiadas sin usar: «Pieza».\n";

// Rows desde to hasta - 1: the piece's name starts with `prefijo`, or is quoted with a line break
// in it every 97 rows; every 1009 rows M1 is not a number.
inline std::string FilasCatalogo(std::uint64_t desde, std::uint64_t hasta,
                                 std::string_view prefijo = "P") {
    std::string texto;
    for (std::uint64_t i = desde; i < hasta; ++i) {
        texto += i % 97 == 0 ? "\"pieza\n" + std::to_string(i) + "\";"
                             : std::string(prefijo) + std::to_string(i) + ";";
        const std::string fila = bench::FilaDiseno(i);
        texto += i % 1009 == 0 ? "x;" + fila.substr(fila.find(';') + 1) : fila;
    }
    return texto;
}

inline std::string Catalogo(std::uint64_t filas, std::string_view prefijo = "P") {
    return CabeceraCatalogo + FilasCatalogo(0, filas, prefijo);
}

} // namespace pretensado::lote::prueba
