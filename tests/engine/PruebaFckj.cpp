// The strength on the tensioning day.
#include "engine/Calculos.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace pretensado {
namespace {

struct CasoFckj {
    const char* nombre;
    const char* fck;
    const char* dia;
    bool rapido;
    const char* texto;
    bool advertencia;
    LeyFckj ley = LeyFckj::Tabla;
    friend void PrintTo(const CasoFckj& c, std::ostream* os) { *os << c.nombre; }
};

class Fckj : public testing::TestWithParam<CasoFckj> {};

TEST_P(Fckj, TextoMostrado) {
    const CasoFckj& caso = GetParam();
    const ResultadoFckj r = CalcularFckj(caso.fck, caso.dia, caso.rapido, caso.ley);
    ASSERT_FALSE(r.Error) << r.Error->Mensaje;
    EXPECT_EQ(r.fck, caso.fck);
    EXPECT_EQ(r.TextoFckj, caso.texto);
    EXPECT_EQ(r.Advertencia, caso.advertencia);
    // Only a day out of range is corrected, always to day 9.
    EXPECT_EQ(r.TextoDia, caso.advertencia ? std::optional<std::string>("9") : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Fckj,
    testing::Values(
        CasoFckj{"PorDefecto", "40", "8", true, "30,48", false},
        // (fck + 8)·exp(s·(1 − √(28/j))) − 8, s 0,20 or 0,25.
        CasoFckj{"Ec2Dia8Rapido", "40", "8", true, "32,33", false, LeyFckj::CodigoEstructural},
        CasoFckj{"Ec2Dia3Rapido", "40", "3", true, "23,82", false, LeyFckj::CodigoEstructural},
        CasoFckj{"Ec2Dia3Normal", "40", "3", false, "20,72", false, LeyFckj::CodigoEstructural},
        CasoFckj{"Ec2Dia28", "40", "28", false, "40", false, LeyFckj::CodigoEstructural},
        CasoFckj{"Ec2DiaFuera", "40", "30", true, "33,2", true, LeyFckj::CodigoEstructural},
        CasoFckj{"Dia3", "40", "3", true, "22", false},
        CasoFckj{"Dia28", "40", "28", false, "40", false},
        CasoFckj{"Dia7Normal", "30", "7", false, "19,5", false},
        CasoFckj{"Dia7Rapido", "40", "7", true, "30", false},
        CasoFckj{"DiaFraccionario", "40", "7.5", false, "26,33", false},
        CasoFckj{"DiaConComa", "40", "7,5", false, "26,33", false},
        // 17.625 exactly, rounded half to even.
        CasoFckj{"MitadAlPar", "30", "6", false, "17,62", false},
        CasoFckj{"Dia2_99", "40", "2.99", true, "30,95", true},
        CasoFckj{"Dia28_01", "40", "28.01", true, "30,95", true},
        CasoFckj{"Dia0", "40", "0", true, "30,95", true},
        CasoFckj{"DiaNegativo", "40", "-5", true, "30,95", true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Fckj, ValorSinRedondear) {
    const ResultadoFckj r = CalcularFckj("40", "8", true);
    ASSERT_TRUE(r.fckj);
    EXPECT_NEAR(*r.fckj, 30.476190476, 1e-8);
}

TEST(Fckj, DiaQueNoEsNumero) {
    for (const char* dia : {"", "ocho", "8.5.1"}) {
        const ResultadoFckj r = CalcularFckj("40", dia, true);
        ASSERT_TRUE(r.Error) << dia;
        EXPECT_EQ(r.Error->Control, "TxtDia");
        EXPECT_FALSE(r.Advertencia);
        EXPECT_FALSE(r.TextoFckj);
        EXPECT_EQ(r.fck, "40");
    }
}

// The day field's refusals with their messages; each names the day field, which takes the focus.
TEST(Fckj, MensajesDelDia) {
    const std::pair<std::string, const char*> casos[] = {
        {"ocho", "El valor de «Día j para tesar» no es un número."},
        {"", "El valor de «Día j para tesar» no es un número."},
        {"8\n5",
         "El valor de «Día j para tesar» no es un número: tiene un salto de línea en medio."},
        {"1 000", "El valor de «Día j para tesar» no es un número: lleva separación de miles. "
                  "Escríbalo sin ella, como 1000."},
        {std::string(40, '9'),
         "El valor de «Día j para tesar» está fuera de rango (entre -3,4·10³⁸ y 3,4·10³⁸)."},
    };
    for (const auto& [dia, mensaje] : casos) {
        const ResultadoFckj r = CalcularFckj("40", dia, true);
        ASSERT_TRUE(r.Error) << dia;
        EXPECT_EQ(r.Error->Mensaje, mensaje);
        EXPECT_EQ(r.Error->Control, "TxtDia");
    }
}

// A day pasted with a line break, a no-break space or a typographic minus is the day it shows.
TEST(Fckj, DiaPegado) {
    EXPECT_EQ(CalcularFckj("40", "8\r\n", true).TextoFckj, "30,48");
    EXPECT_EQ(CalcularFckj("40", "\u00A08", true).TextoFckj, "30,48");
    const ResultadoFckj negativo = CalcularFckj("40", "\u22125", true);
    EXPECT_TRUE(negativo.Advertencia);
    EXPECT_EQ(negativo.TextoFckj, "30,95");
}

TEST(Fckj, ResistenciaQueNoEsNumero) {
    const ResultadoFckj r = CalcularFckj("cuarenta", "8", true);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->Control, "Cmbfck");
    EXPECT_FALSE(r.TextoFckj);

    // The warning comes first, then the strength fails on the corrected day.
    const ResultadoFckj fuera = CalcularFckj("", "40", true);
    EXPECT_TRUE(fuera.Advertencia);
    EXPECT_EQ(fuera.TextoDia, "9");
    ASSERT_TRUE(fuera.Error);
    EXPECT_EQ(fuera.Error->Control, "Cmbfck");
}

} // namespace
} // namespace pretensado
