// The thousands warning of the moments: which texts get it, and what it says.
#include "engine/AvisoMiles.h"
#include "engine/NumeroTexto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pretensado {
namespace {

struct CasoMiles {
    const char* nombre;
    Entrada entrada;
    const char* texto;
    const char* aviso; // nullptr: no warning
    friend void PrintTo(const CasoMiles& c, std::ostream* os) { *os << c.nombre; }
};

class Miles : public testing::TestWithParam<CasoMiles> {};

TEST_P(Miles, Aviso) {
    const CasoMiles& caso = GetParam();
    const std::optional<std::string> aviso = AvisoMiles(caso.entrada, caso.texto);
    if (!caso.aviso) {
        EXPECT_EQ(aviso, std::nullopt);
        return;
    }
    ASSERT_TRUE(aviso);
    EXPECT_EQ(*aviso, caso.aviso);
    // Only a text the entry reads gets it.
    EXPECT_TRUE(LeerNumero(caso.texto));
}

using enum Entrada;

INSTANTIATE_TEST_SUITE_P(
    Tabla, Miles,
    testing::Values(
        CasoMiles{"MkfrecMilSetecientos", TxtMkfrec, "1.750",
                  "«Mk,frec (KN·m)»: «1.750» se lee como 1,75 (el punto es la coma decimal). "
                  "Para mil setecientos cincuenta escriba 1750."},
        CasoMiles{"M1ConBlancos", TxtM1, " 1.750 ",
                  "«M1 (KN·m)»: «1.750» se lee como 1,75 (el punto es la coma decimal). Para "
                  "mil setecientos cincuenta escriba 1750."},
        CasoMiles{"Negativo", TxtM1, "-12.005",
                  "«M1 (KN·m)»: «-12.005» se lee como -12,005 (el punto es la coma decimal). "
                  "Para menos doce mil cinco escriba -12005."},
        CasoMiles{"SignoMenosPegado", TxtM1, "\u22121.000",
                  "«M1 (KN·m)»: «-1.000» se lee como -1 (el punto es la coma decimal). Para "
                  "menos mil escriba -1000."},
        CasoMiles{"TresCifras", TxtMkfrec, "999.999",
                  "«Mk,frec (KN·m)»: «999.999» se lee como 999,999 (el punto es la coma "
                  "decimal). Para novecientos noventa y nueve mil novecientos noventa y nueve "
                  "escriba 999999."},
        CasoMiles{"VeintiunMil", TxtMkfrec, "21.100",
                  "«Mk,frec (KN·m)»: «21.100» se lee como 21,1 (el punto es la coma decimal). "
                  "Para veintiún mil cien escriba 21100."},
        CasoMiles{"SinPunto", TxtMkfrec, "1750", nullptr},
        CasoMiles{"ConComa", TxtMkfrec, "1,750", nullptr},
        CasoMiles{"DosDecimales", TxtMkfrec, "1.75", nullptr},
        CasoMiles{"CuatroDecimales", TxtMkfrec, "1.7500", nullptr},
        CasoMiles{"CuatroCifras", TxtMkfrec, "1750.500", nullptr},
        CasoMiles{"CeroDelante", TxtMkfrec, "0.750", nullptr},
        CasoMiles{"Agrupado", TxtMkfrec, "1.750,5", nullptr},
        CasoMiles{"SignoMas", TxtMkfrec, "+1.750", nullptr},
        CasoMiles{"Letras", TxtMkfrec, "1.75a", nullptr},
        CasoMiles{"NoEsMomento", Txte0, "1.750", nullptr},
        CasoMiles{"Inercia", TxtInerc, "1.086", nullptr}),
    [](const testing::TestParamInfo<CasoMiles>& info) { return info.param.nombre; });

struct CasoLetras {
    unsigned n;
    const char* letras;
};

TEST(NumeroEnLetras, Tabla) {
    for (const CasoLetras& c :
         {CasoLetras{1000, "mil"}, CasoLetras{1001, "mil uno"},
          CasoLetras{1750, "mil setecientos cincuenta"}, CasoLetras{2016, "dos mil dieciséis"},
          CasoLetras{31000, "treinta y un mil"}, CasoLetras{100000, "cien mil"},
          CasoLetras{101101, "ciento un mil ciento uno"},
          CasoLetras{500555, "quinientos mil quinientos cincuenta y cinco"}})
        EXPECT_EQ(NumeroEnLetras(c.n), c.letras) << c.n;
}

} // namespace
} // namespace pretensado
