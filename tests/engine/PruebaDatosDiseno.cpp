// Reading the design record from the data form's texts.
#include "engine/DatosDiseno.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pretensado {
namespace {

using prueba::TextosPorDefecto;

TEST(LeerDatos, ConLosValoresPorDefecto) {
    const auto d = LeerDatos(TextosPorDefecto());
    ASSERT_TRUE(d) << d.error().Mensaje;
    EXPECT_EQ(d->M1, 900.0f);
    EXPECT_EQ(d->Mkfrec, 1750.0f);
    // The shown two-decimal text, not the unrounded 30.476190...
    EXPECT_EQ(d->fckj, 30.48f);
    EXPECT_EQ(d->fck, "40");
    EXPECT_NEAR(d->fctk, 2.45617, 5e-6);
    EXPECT_EQ(d->fctk, 0.21 * std::pow(40.0, 2.0 / 3.0));
    EXPECT_EQ(d->FactorServicio, 0.9);
    EXPECT_EQ(d->FactorVacio, 1.1f);
    EXPECT_EQ(d->vsup, 0.6f);
    EXPECT_EQ(d->vinf, 0.6f);
    EXPECT_EQ(d->csup, 0.199f);
    EXPECT_EQ(d->cinf, 0.199f);
    EXPECT_EQ(d->Inerc, 0.086f);
    EXPECT_EQ(d->e0, 0.5f);
}

TEST(LeerDatos, ResistenciaATraccion) {
    const std::pair<const char*, double> casos[] = {
        {"30", 2.02753}, {"35", 2.24697}, {"40", 2.45617}, {"45", 2.65681}};
    for (const auto& [fck, fctk] : casos) {
        auto textos = TextosPorDefecto();
        textos.Cmbfck = fck;
        const auto d = LeerDatos(textos);
        ASSERT_TRUE(d);
        EXPECT_NEAR(d->fctk, fctk, 5e-6) << fck;
    }
}

TEST(LeerDatos, CerosYNegativosSeGuardanComoVienen) {
    auto textos = TextosPorDefecto();
    textos.TxtM1 = "0";
    textos.Txtvinf = "-0,3";
    const auto d = LeerDatos(textos);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->M1, 0.0f);
    EXPECT_EQ(d->vinf, -0.3f);
}

// Each field that does not convert stops the reading and is named by its control and label.
struct CasoCampo {
    std::string TextosDatos::*campo;
    const char* control;
    const char* etiqueta;
    friend void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.control; }
};

class CampoQueNoConvierte : public testing::TestWithParam<CasoCampo> {};

TEST_P(CampoQueNoConvierte, DetieneLaLectura) {
    const CasoCampo& caso = GetParam();
    for (const char* malo : {"", "abc", "1.2.3"}) {
        auto textos = TextosPorDefecto();
        textos.*caso.campo = malo;
        const auto d = LeerDatos(textos);
        ASSERT_FALSE(d) << caso.control << " con \"" << malo << "\"";
        EXPECT_EQ(d.error().Control, caso.control);
        EXPECT_NE(d.error().Mensaje.find(caso.etiqueta), std::string::npos) << d.error().Mensaje;
    }
}

INSTANTIATE_TEST_SUITE_P(EnElOrdenDelFormulario, CampoQueNoConvierte,
                         testing::Values(CasoCampo{&TextosDatos::TxtM1, "TxtM1", "M1 (KN·m)"},
                                         CasoCampo{&TextosDatos::TxtMkfrec, "TxtMkfrec",
                                                   "Mk,frec (KN·m)"},
                                         CasoCampo{&TextosDatos::Txtfckj, "Txtfckj", "fck,j(MPa)"},
                                         CasoCampo{&TextosDatos::Cmbfck, "Cmbfck", "fck(MPa)"},
                                         CasoCampo{&TextosDatos::Txtvsup, "Txtvsup", "vsup"},
                                         CasoCampo{&TextosDatos::Txtvinf, "Txtvinf", "vinf"},
                                         CasoCampo{&TextosDatos::Txtcsup, "Txtcsup", "csup"},
                                         CasoCampo{&TextosDatos::Txtcinf, "Txtcinf", "cinf"},
                                         CasoCampo{&TextosDatos::TxtInerc, "TxtInerc", "Inerc."},
                                         CasoCampo{&TextosDatos::Txte0, "Txte0", "e0"}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST(LeerDatos, NombraElPrimerCampoQueFalla) {
    auto textos = TextosPorDefecto();
    textos.Txte0 = "x";
    textos.Txtcsup = "";
    textos.Cmbfck = "cuarenta";
    EXPECT_EQ(LeerDatos(textos).error().Control, "Cmbfck");
}

TEST(LeerDatos, ResistenciaNegativa) {
    auto textos = TextosPorDefecto();
    textos.Cmbfck = "-40";
    const auto d = LeerDatos(textos);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().Control, "Cmbfck");
}

} // namespace
} // namespace pretensado
