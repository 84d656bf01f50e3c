// One design through the data form's path: the strength, the day as it ends, the warning, the
// results or the first message.
#include "engine/AvisoMiles.h"
#include "lote/Fila.h"

#include <gtest/gtest.h>

#include <map>

using namespace pretensado;
using namespace pretensado::lote;

namespace {

struct CasoFila {
    const char* nombre;
    std::map<Campo, std::string> cambios; // over the form's starting texts
    std::string Txtfckj;
    std::string TxtDia;
    bool advertencia;
    std::optional<std::array<std::string, 8>> resultado; // none: calculated, not checked here
    std::string enMensaje;                               // empty: calculated
};

const std::array<std::string, 8> ConDefectos = {"2718,21", "2222,14", "496,07",   "18,25",
                                                "5987,39", "0,336",   "12761,16", "0,052"};
const std::array<std::string, 8> SinResultado = {};

void PrintTo(const CasoFila& c, std::ostream* os) {
    *os << c.nombre;
}

class CalcularFilaPrueba : public testing::TestWithParam<CasoFila> {};

TEST_P(CalcularFilaPrueba, ComoLosFormularios) {
    const CasoFila& caso = GetParam();
    TextosFila textos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    for (const auto& [campo, texto] : caso.cambios)
        textos[static_cast<std::size_t>(campo)] = texto;

    const SalidaFila s = CalcularFila(textos);
    EXPECT_EQ(s.Txtfckj, caso.Txtfckj);
    EXPECT_EQ(s.TxtDia, caso.TxtDia);
    EXPECT_EQ(s.Advertencia, caso.advertencia ? std::string(TextoAdvertenciaDia) : "");
    const TextosResultado r = s.Resultado ? *s.Resultado : TextosResultado{};
    const std::array<std::string, 8> textosResultado = {r.TxtPmax,    r.TxtPmin, r.TxtDiferencia,
                                                        r.TxtDifPorc, r.TxtP12,  r.Txte12,
                                                        r.TxtP23,     r.Txte23};
    if (caso.resultado)
        EXPECT_EQ(textosResultado, *caso.resultado);
    else
        EXPECT_NE(r.TxtPmax, "");
    const std::string mensaje = s.Resultado ? std::string() : s.Resultado.error().Mensaje;
    if (caso.enMensaje.empty())
        EXPECT_EQ(mensaje, "");
    else
        EXPECT_NE(mensaje.find(caso.enMensaje), std::string::npos) << mensaje;
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, CalcularFilaPrueba,
    testing::Values(CasoFila{"defectos", {}, "30,48", "8", false, ConDefectos, ""},
                    CasoFila{"no_corta",
                             {{Campo::Txte0, "0.8"}},
                             "30,48",
                             "8",
                             false,
                             std::array<std::string, 8>{"No corta", "", "", "", "5987,39", "0,336",
                                                        "12761,16", "0,052"},
                             ""},
                    CasoFila{"e0_005",
                             {{Campo::Txte0, "0,05"}},
                             "30,48",
                             "8",
                             false,
                             std::array<std::string, 8>{"12602,54", "6238,06", "6364,48", "50,5",
                                                        "5987,39", "0,336", "12761,16", "0,052"},
                             ""},
                    CasoFila{"dia_fuera_de_rango_pasa_a_9",
                             {{Campo::TxtDia, "2.99"}},
                             "30,95",
                             "9",
                             true,
                             std::nullopt,
                             ""},
                    CasoFila{
                        "cemento_normal_mitades_al_par",
                        {{Campo::ChkCemento, "no"}, {Campo::TxtDia, "6"}, {Campo::Cmbfck, "30"}},
                        "17,62",
                        "6",
                        false,
                        std::nullopt,
                        ""},
                    CasoFila{"dia_que_no_es_numero",
                             {{Campo::TxtDia, "ocho"}},
                             "",
                             "ocho",
                             false,
                             SinResultado,
                             "«Día j para tesar»"},
                    CasoFila{"dia_cero_y_fck_que_no_es_numero",
                             {{Campo::TxtDia, "0"}, {Campo::Cmbfck, "C40"}},
                             "",
                             "9",
                             true,
                             SinResultado,
                             "«fck(MPa)»"},
                    CasoFila{"inercia_vacia",
                             {{Campo::TxtInerc, ""}},
                             "30,48",
                             "8",
                             false,
                             SinResultado,
                             "«Inerc.»"},
                    CasoFila{"nucleo_cero",
                             {{Campo::Txtcsup, "0"}, {Campo::Txtcinf, "0"}},
                             "30,48",
                             "8",
                             false,
                             SinResultado,
                             "cinf + csup"},
                    CasoFila{"casilla_ilegible",
                             {{Campo::ChkCemento, "quizá"}},
                             "",
                             "8",
                             false,
                             SinResultado,
                             "«Cemento de endurecimiento rápido»"}),
    [](const testing::TestParamInfo<CasoFila>& i) { return std::string(i.param.nombre); });

} // namespace

namespace {

// A moment written like thousands is read as the rule says and noted beside the day's warning.
TEST(CalcularFila, MilesEnUnMomentoSeAdvierten) {
    TextosFila textos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    textos[static_cast<std::size_t>(Campo::TxtMkfrec)] = "1.750";
    textos[static_cast<std::size_t>(Campo::TxtDia)] = "30";
    const SalidaFila s = CalcularFila(textos);
    EXPECT_EQ(s.Advertencia,
              std::string(TextoAdvertenciaDia) + "; " + *AvisoMiles(Entrada::TxtMkfrec, "1.750"));
    EXPECT_NE(s.Advertencia.find("se lee como 1,75"), std::string::npos) << s.Advertencia;
    textos[static_cast<std::size_t>(Campo::TxtDia)] = "8";
    EXPECT_EQ(CalcularFila(textos).Advertencia, *AvisoMiles(Entrada::TxtMkfrec, "1.750"));
}

} // namespace
