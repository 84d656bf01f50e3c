// The save question and the window's title follow the design's file and its changes.
#include "ImprimirQt.h"
#include "archivo/CambiosDiseno.h"

#include <functional>
#include <gtest/gtest.h>

namespace pretensado {
namespace {

struct CasoCambios {
    const char* nombre;
    std::optional<DisenoEnArchivo> archivo;
    TextosDiseno actuales;
    bool preguntar;
    const char* titulo;
    friend void PrintTo(const CasoCambios& c, std::ostream* os) { *os << c.nombre; }
};

TextosDiseno Cambiado(const std::function<void(TextosDiseno&)>& cambio) {
    TextosDiseno t = DisenoPorDefecto();
    cambio(t);
    return t;
}

const DisenoEnArchivo Viga{"/home/ana/vigas/viga 1.pretensado", DisenoPorDefecto()};

class Cambios : public testing::TestWithParam<CasoCambios> {};

TEST_P(Cambios, PreguntaYTitulo) {
    const CasoCambios& c = GetParam();
    EXPECT_EQ(HayCambiosSinGuardar(c.archivo, DisenoPorDefecto(), c.actuales), c.preguntar);
    EXPECT_EQ(
        TituloConArchivo("Optimización de Pretensado", c.archivo, DisenoPorDefecto(), c.actuales),
        QString::fromUtf8(c.titulo));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Cambios,
    testing::Values(
        CasoCambios{"NuncaGuardado", std::nullopt, DisenoPorDefecto(), false,
                    "Optimización de Pretensado"},
        // Never saved, changed from the start: the changes would be lost.
        CasoCambios{"NuncaGuardadoYCambiado", std::nullopt,
                    Cambiado([](TextosDiseno& t) { t.TxtM1 = "1"; }), true,
                    "Optimización de Pretensado — Sin título*"},
        CasoCambios{"NuncaGuardadoSoloLaCaja", std::nullopt,
                    Cambiado([](TextosDiseno& t) { t.ChkCemento = false; }), true,
                    "Optimización de Pretensado — Sin título*"},
        CasoCambios{"ComoEnElArchivo", Viga, DisenoPorDefecto(), false,
                    "Optimización de Pretensado — viga 1.pretensado"},
        CasoCambios{"UnTexto", Viga, Cambiado([](TextosDiseno& t) { t.Txte0 = "0.51"; }), true,
                    "Optimización de Pretensado — viga 1.pretensado*"},
        CasoCambios{"SoloLaCaja", Viga, Cambiado([](TextosDiseno& t) { t.ChkCemento = false; }),
                    true, "Optimización de Pretensado — viga 1.pretensado*"},
        // The same number written otherwise is another text, and the file keeps texts.
        CasoCambios{"ComaEnVezDePunto", Viga, Cambiado([](TextosDiseno& t) { t.Txtvsup = "0,6"; }),
                    true, "Optimización de Pretensado — viga 1.pretensado*"},
        CasoCambios{"FckjAMano", Viga, Cambiado([](TextosDiseno& t) { t.Txtfckj = "30"; }), true,
                    "Optimización de Pretensado — viga 1.pretensado*"}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace pretensado
