// The header's names, the cement box's cell and the columns of the output.
#include "Columnas.h"

#include <gtest/gtest.h>

using namespace pretensado::lote;

namespace {

struct CasoCabecera {
    const char* nombre;
    std::optional<Campo> campo;
};

class CampoDeCabeceraPrueba : public testing::TestWithParam<CasoCabecera> {};

TEST_P(CampoDeCabeceraPrueba, PorNombreORotuloSinMayusculasNiAcentos) {
    EXPECT_EQ(CampoDeCabecera(GetParam().nombre), GetParam().campo) << GetParam().nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, CampoDeCabeceraPrueba,
    testing::Values(
        CasoCabecera{"TxtM1", Campo::TxtM1}, CasoCabecera{"txtm1", Campo::TxtM1},
        CasoCabecera{"M1 (KN·m)", Campo::TxtM1}, CasoCabecera{"m1 (kn·m)", Campo::TxtM1},
        CasoCabecera{"Mk,frec (KN·m)", Campo::TxtMkfrec}, CasoCabecera{"fck(MPa)", Campo::Cmbfck},
        CasoCabecera{"Día j para tesar", Campo::TxtDia},
        CasoCabecera{"DIA J PARA TESAR", Campo::TxtDia},
        CasoCabecera{"DÍA J PARA TESAR", Campo::TxtDia}, CasoCabecera{"  TxtDia\t", Campo::TxtDia},
        CasoCabecera{"Cemento de endurecimiento RÁPIDO", Campo::ChkCemento},
        CasoCabecera{"Inerc.", Campo::TxtInerc}, CasoCabecera{"Inerc", std::nullopt},
        CasoCabecera{"e0", Campo::Txte0}, CasoCabecera{"E0", Campo::Txte0},
        CasoCabecera{"Txtfckj", std::nullopt}, CasoCabecera{"fck,j(MPa)", std::nullopt},
        CasoCabecera{"M1 (KN m)", std::nullopt}, CasoCabecera{"", std::nullopt},
        CasoCabecera{"Pieza", std::nullopt}));

TEST(MapearCabecera, ColumnasConocidasYDesconocidas) {
    const auto r = MapearCabecera({"Pieza", "e0", "TxtM1", "Nota"});
    ASSERT_TRUE(r) << r.error().Mensaje;
    EXPECT_EQ(r->Celdas, 4u);
    EXPECT_EQ(r->Columna[static_cast<std::size_t>(Campo::Txte0)], 1u);
    EXPECT_EQ(r->Columna[static_cast<std::size_t>(Campo::TxtM1)], 2u);
    EXPECT_FALSE(r->Columna[static_cast<std::size_t>(Campo::TxtDia)]);
}

TEST(MapearCabecera, DosColumnasParaElMismoCampoEsUnError) {
    const auto r = MapearCabecera({"TxtM1", "Nota", "m1 (kn·m)"});
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().Mensaje.find("columnas 1 y 3"), std::string::npos) << r.error().Mensaje;
    EXPECT_NE(r.error().Mensaje.find("«M1 (KN·m)»"), std::string::npos) << r.error().Mensaje;
}

TEST(LeerCasilla, SiYNo) {
    for (const char* si : {"sí", "si", "SÍ", "Si", "1", "true", "TRUE", "verdadero", "VERDADERO"})
        EXPECT_EQ(LeerCasilla(si), true) << si;
    for (const char* no : {"no", "NO", "0", "false", "falso", "FALSO"})
        EXPECT_EQ(LeerCasilla(no), false) << no;
    for (const char* otro : {"", "s", "2", "yes", "quizá", "sí sí"})
        EXPECT_FALSE(LeerCasilla(otro)) << otro;
}

TEST(Plegar, LetrasLatinasSinAcentoYSinBlancosAlrededor) {
    EXPECT_EQ(Plegar(" ÁÉÍÓÚÜÑ áéíóúüñ Ç "), "aeiouun aeiouun c");
    // Anything that is no Latin letter stays as it is, invalid bytes included.
    EXPECT_EQ(Plegar("KN·m €\xC3"), "kn·m €\xC3");
}

} // namespace
