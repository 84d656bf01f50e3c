// The tensioning type's factors on the force and the user's own, through the whole calculation.
#include "engine/Calculos.h"
#include "tests/soporte/Defectos.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pretensado {
namespace {

struct CasoTesado {
    const char* nombre;
    std::string_view tesado;
    const char* vacio;
    const char* servicio;
    std::array<const char*, 8> resultados; // empty: refused
    const char* control;                   // the field a refusal names
    const char* enMensaje;
    friend void PrintTo(const CasoTesado& c, std::ostream* os) { *os << c.nombre; }
};

constexpr std::array<const char*, 8> Postesado = {"2718,21", "2222,14", "496,07",   "18,25",
                                                  "5987,39", "0,336",   "12761,16", "0,052"};
constexpr std::array<const char*, 8> Pretesado = {"2847,65", "2105,19", "742,47",   "26,07",
                                                  "6272,51", "0,336",   "12895,85", "0,061"};
constexpr std::array<const char*, 8> Rechazado = {};

class Tesado : public testing::TestWithParam<CasoTesado> {};

TEST_P(Tesado, FactoresDelTipo) {
    const CasoTesado& caso = GetParam();
    TextosDatos t = prueba::TextosPorDefecto();
    t.CmbTesado = std::string(caso.tesado);
    t.TxtFactorVacio = caso.vacio;
    t.TxtFactorServicio = caso.servicio;
    const Esperado<DatosDiseno> d = LeerDatos(t);
    if (caso.resultados == Rechazado) {
        ASSERT_FALSE(d);
        EXPECT_EQ(d.error().Control, caso.control);
        EXPECT_NE(d.error().Mensaje.find(caso.enMensaje), std::string::npos) << d.error().Mensaje;
        return;
    }
    ASSERT_TRUE(d) << d.error().Mensaje;
    const Esperado<Calculo> c = CalcularResultados(*d);
    ASSERT_TRUE(c) << c.error().Mensaje;
    std::array<std::string, 8> textos;
    for (std::size_t i = 0; i < textos.size(); ++i)
        textos[i] = c->Textos.*TablaResultados[i].Texto;
    for (std::size_t i = 0; i < textos.size(); ++i)
        EXPECT_EQ(textos[i], caso.resultados[i]) << TablaResultados[i].Rotulo;
}

constexpr std::string_view Otros = TablaTesados[TesadoOtros].Texto;

INSTANTIATE_TEST_SUITE_P(
    Tabla, Tesado,
    testing::Values(
        // The list's types take their own factors, whatever the fields hold.
        CasoTesado{"Postesado", TablaTesados[0].Texto, "abc", "", Postesado, "", ""},
        CasoTesado{"Pretesado", TablaTesados[1].Texto, "abc", "", Pretesado, "", ""},
        // The user's own: the same figures give the same results, in double precision in service.
        CasoTesado{"OtrosComoPretesado", Otros, "1.05", "0,95", Pretesado, "", ""},
        CasoTesado{
            "OtrosEnElLimite",
            Otros,
            "1",
            "1",
            {"2990,03", "1999,93", "990,11", "33,11", "6586,13", "0,336", "13093,67", "0,07"},
            "",
            ""},
        CasoTesado{"VacioMenorQueUno", Otros, "0,99", "0.9", Rechazado, "TxtFactorVacio",
                   "no puede ser menor que 1"},
        CasoTesado{"ServicioMayorQueUno", Otros, "1.1", "1,01", Rechazado, "TxtFactorServicio",
                   "no puede ser mayor que 1"},
        CasoTesado{"VacioCero", Otros, "0", "0.9", Rechazado, "TxtFactorVacio",
                   "ha de ser positivo"},
        CasoTesado{"ServicioNegativo", Otros, "1.1", "-0.9", Rechazado, "TxtFactorServicio",
                   "ha de ser positivo"},
        CasoTesado{"VacioNoEsNumero", Otros, "uno", "0.9", Rechazado, "TxtFactorVacio",
                   "«Factor en vacío»"},
        CasoTesado{"ServicioVacio", Otros, "1.1", "", Rechazado, "TxtFactorServicio",
                   "«Factor en servicio»"},
        CasoTesado{"TipoDesconocido", "Postensado", "1.1", "0.9", Rechazado, "CmbTesado",
                   "no es ninguno de los tipos"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Tesado, LeyDesconocida) {
    TextosDatos t = prueba::TextosPorDefecto();
    t.CmbLeyFckj = "EHE";
    const Esperado<DatosDiseno> d = LeerDatos(t);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().Control, "CmbLeyFckj");
}

} // namespace
} // namespace pretensado
