// One design through the data form's path: the strength, the day as it ends, the warning, the
// results or the first message, and a field's own cell against the row's section.
#include "engine/AvisoMiles.h"
#include "lote/Fila.h"

#include <gtest/gtest.h>

#include <map>

using namespace pretensado;
using namespace pretensado::lote;

namespace {

// One row given as its differences from the form's starting texts, with what should come out: the
// strength, the day as it ends, whether the day is warned about, and the results or part of a
// message.
struct CasoFila {
    const char* nombre;
    std::map<Campo, std::string> cambios; // over the form's starting texts
    // Empty when the strength itself cannot be calculated, for instance because the day or the
    // cement cell is unreadable. A row that fails later, on its geometry, still has it.
    std::string Txtfckj;
    std::string TxtDia;
    bool advertencia;
    std::optional<std::array<std::string, 8>> resultado; // none: calculated, not checked here
    std::string enMensaje;                               // empty: calculated
};

// In the order that the test body collects them: Pmax, Pmin, their difference, that difference as
// a percentage of Pmax, and then two pairs of P and e. Here 2718,21 - 2222,14 = 496,07, which is
// 18,25 % of 2718,21.
const std::array<std::string, 8> ConDefectos = {"2718,21", "2222,14", "496,07",   "18,25",
                                                "5987,39", "0,336",   "12761,16", "0,052"};
// Eight empty texts, equal to what the test body builds from an empty TextosResultado when the row
// fails.
const std::array<std::string, 8> SinResultado = {};

void PrintTo(const CasoFila& c, std::ostream* os) {
    *os << c.nombre;
}

class CalcularFilaPrueba : public testing::TestWithParam<CasoFila> {};

// The checks run in the order of the calculation, strength and day first, because those are also
// filled in when the row ends in an error. They are EXPECT, not ASSERT, so one failing row shows
// everything that differs.
TEST_P(CalcularFilaPrueba, ComoLosFormularios) {
    const CasoFila& caso = GetParam();
    TextosFila textos;
    // The starting texts are the defaults in the table of entries, so a case states just what it
    // changes and a new default may alter the expected numbers.
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    // The value of a Campo serves as its position in TextosFila. The same order is assumed by the
    // loop above, which fills the array by number.
    for (const auto& [campo, texto] : caso.cambios)
        textos[static_cast<std::size_t>(campo)] = texto;

    const SalidaFila s = CalcularFila(textos);
    EXPECT_EQ(s.Txtfckj, caso.Txtfckj);
    EXPECT_EQ(s.TxtDia, caso.TxtDia);
    // The warning is compared whole: a row expected to have the day's warning must not carry
    // another note beside it, and a row without one must have an empty text.
    EXPECT_EQ(s.Advertencia, caso.advertencia ? std::string(TextoAdvertenciaDia) : "");
    // A failed row has no results to dereference, so an empty set takes their place and the
    // comparison below works for both outcomes.
    const TextosResultado r = s.Resultado ? *s.Resultado : TextosResultado{};
    const std::array<std::string, 8> textosResultado = {r.TxtPmax,    r.TxtPmin, r.TxtDiferencia,
                                                        r.TxtDifPorc, r.TxtP12,  r.Txte12,
                                                        r.TxtP23,     r.Txte23};
    // Without expected numbers the row must still have been calculated: an error would leave
    // TxtPmax empty and fail here.
    if (caso.resultado)
        EXPECT_EQ(textosResultado, *caso.resultado);
    else
        EXPECT_NE(r.TxtPmax, "");
    const std::string mensaje = s.Resultado ? std::string() : s.Resultado.error().Mensaje;
    // An empty text is found inside any string, so find alone would accept a row that failed
    // unexpectedly. That is why the empty case is compared for equality.
    if (caso.enMensaje.empty())
        EXPECT_EQ(mensaje, "");
    else
        EXPECT_NE(mensaje.find(caso.enMensaje), std::string::npos) << mensaje;
}

// With e0 = 0.8 the words «No corta» stand in the place of Pmax and the row counts as calculated,
// not as an error; the last four texts do not change with e0. A day of 2.99 or 0 becomes 9 with a
// warning, even when fck then stops the row. An empty inertia or a zero core fails after the
// strength, so 30,48 is still given.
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
    // Only two cells change from the defaults: the moment, whose point is read as a decimal sign
    // (1.75, not 1750), and the day, 30, which brings its own warning.
    TextosFila textos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    textos[static_cast<std::size_t>(Campo::TxtMkfrec)] = "1.750";
    textos[static_cast<std::size_t>(Campo::TxtDia)] = "30";
    const SalidaFila s = CalcularFila(textos);
    // Fixes the order and the separator of the two notes: the day's first, then «; », then the
    // moment's. The optional is dereferenced because a note is expected for this text.
    EXPECT_EQ(s.Advertencia,
              std::string(TextoAdvertenciaDia) + "; " + *AvisoMiles(Entrada::TxtMkfrec, "1.750"));
    EXPECT_NE(s.Advertencia.find("se lee como 1,75"), std::string::npos) << s.Advertencia;
    // With day 8 the first warning disappears and the other must stand alone, without a leading
    // separator. The rest of the row is the one used above.
    textos[static_cast<std::size_t>(Campo::TxtDia)] = "8";
    EXPECT_EQ(CalcularFila(textos).Advertencia, *AvisoMiles(Entrada::TxtMkfrec, "1.750"));
}

} // namespace

namespace {

// The prestressing cells as a batch file may write them, each against the texts the data form's
// lists and fields would hold for it, or refused with the column it names.
struct CasoPretensado {
    // The same design written twice: as a batch file may have it and as the form would hold it.
    // Comparing two calculations spares the expected numbers, which would change with the
    // defaults.
    const char* nombre;
    std::map<Campo, std::string> celdas;
    // Since empty marks a refusal, an accepted case has to write at least one cell here, even when
    // it equals the default.
    std::map<Campo, std::string> formulario; // empty: the row is refused
    std::string enMensaje = {};
    // The control that the error must point to. Factors written inside the «Tesado» cell blame
    // CmbTesado, which is why it is the default; the two cases on other columns set their own.
    Campo control = Campo::CmbTesado;
};

void PrintTo(const CasoPretensado& c, std::ostream* os) {
    *os << c.nombre;
}

// Runs one row with the given cells over the defaults. Both sides of a comparison go through it,
// so they differ in nothing but those cells.
SalidaFila Calcular(const std::map<Campo, std::string>& cambios) {
    TextosFila textos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    for (const auto& [campo, texto] : cambios)
        textos[static_cast<std::size_t>(campo)] = texto;
    return CalcularFila(textos);
}

class CeldasPretensadoPrueba : public testing::TestWithParam<CasoPretensado> {};

TEST_P(CeldasPretensadoPrueba, ComoLasListasDelFormulario) {
    const CasoPretensado& caso = GetParam();
    const SalidaFila s = Calcular(caso.celdas);
    // The error must both say the right thing and point to the right control. Returning here keeps
    // the code below from reading results that a refused row does not have.
    if (caso.formulario.empty()) {
        ASSERT_FALSE(s.Resultado);
        EXPECT_NE(s.Resultado.error().Mensaje.find(caso.enMensaje), std::string::npos)
            << s.Resultado.error().Mensaje;
        EXPECT_EQ(s.Resultado.error().Control, Definir(caso.control).Control);
        return;
    }
    // The form's row is asserted as well: if both rows failed, their equal strengths would say
    // nothing about the prestressing cells.
    const SalidaFila f = Calcular(caso.formulario);
    ASSERT_TRUE(s.Resultado) << s.Resultado.error().Mensaje;
    ASSERT_TRUE(f.Resultado) << f.Resultado.error().Mensaje;
    EXPECT_EQ(s.Txtfckj, f.Txtfckj);
    EXPECT_EQ(s.Resultado->TxtPmax, f.Resultado->TxtPmax);
    EXPECT_EQ(s.Resultado->TxtPmin, f.Resultado->TxtPmin);
    EXPECT_EQ(s.Resultado->TxtP12, f.Resultado->TxtP12);
    EXPECT_EQ(s.Resultado->TxtP23, f.Resultado->TxtP23);
}

// Taken from the tables, so a change in the wording reaches the cases by itself. The positions
// matter, though: reordering either table would give these constants another option's text.
const std::string Postesado(TablaTesados[0].Texto);
const std::string Pretesado(TablaTesados[1].Texto);
const std::string Ec2(TextosLeyFckj[1]);

// «1.3  0.7» wins over the 9 in the factor's own column. Both limits are inclusive: 1/1 passes,
// 0,99 and 1,01 do not. Zero is reported as not positive instead of as under its limit, so that
// check comes first. «Postesado» alone is refused because the part before the parenthesis has to
// be complete, and an empty cell does not fall back to the default.
INSTANTIATE_TEST_SUITE_P(
    Celdas, CeldasPretensadoPrueba,
    testing::Values(
        CasoPretensado{"postesado_sin_parentesis_en_mayusculas",
                       {{Campo::CmbTesado, "POSTESADO ADHERENTE"}},
                       {{Campo::CmbTesado, Postesado}}},
        CasoPretensado{"pretesado_entero_sin_blancos_ni_tildes",
                       {{Campo::CmbTesado, "pretesado o no adherente (1,05/0,95)"}},
                       {{Campo::CmbTesado, Pretesado}}},
        CasoPretensado{"pretesado_sin_parentesis",
                       {{Campo::CmbTesado, "  Pretesado o no adherente "}},
                       {{Campo::CmbTesado, Pretesado}}},
        CasoPretensado{"otros_con_sus_columnas",
                       {{Campo::CmbTesado, "otros"},
                        {Campo::TxtFactorVacio, "1,2"},
                        {Campo::TxtFactorServicio, "0.8"}},
                       {{Campo::CmbTesado, "Otros"},
                        {Campo::TxtFactorVacio, "1,2"},
                        {Campo::TxtFactorServicio, "0.8"}}},
        CasoPretensado{"dos_factores_con_barra",
                       {{Campo::CmbTesado, "1,05 / 0,95"}},
                       {{Campo::CmbTesado, "Otros"},
                        {Campo::TxtFactorVacio, "1,05"},
                        {Campo::TxtFactorServicio, "0,95"}}},
        CasoPretensado{"dos_factores_con_blancos_ganan_a_sus_columnas",
                       {{Campo::CmbTesado, "1.3  0.7"}, {Campo::TxtFactorVacio, "9"}},
                       {{Campo::CmbTesado, "Otros"},
                        {Campo::TxtFactorVacio, "1.3"},
                        {Campo::TxtFactorServicio, "0.7"}}},
        CasoPretensado{"factores_en_sus_limites",
                       {{Campo::CmbTesado, "1/1"}},
                       {{Campo::CmbTesado, "Otros"},
                        {Campo::TxtFactorVacio, "1"},
                        {Campo::TxtFactorServicio, "1"}}},
        CasoPretensado{"ley_tabla_en_minusculas",
                       {{Campo::CmbLeyFckj, "tabla"}},
                       {{Campo::CmbLeyFckj, "Tabla"}}},
        CasoPretensado{"ley_entera_sin_tildes",
                       {{Campo::CmbLeyFckj, "codigo estructural (ec2)"}},
                       {{Campo::CmbLeyFckj, Ec2}}},
        CasoPretensado{"ley_ec2", {{Campo::CmbLeyFckj, "EC2"}}, {{Campo::CmbLeyFckj, Ec2}}},
        CasoPretensado{"ley_codigo_estructural",
                       {{Campo::CmbLeyFckj, "Código Estructural"}},
                       {{Campo::CmbLeyFckj, Ec2}}},
        CasoPretensado{"tesado_desconocido",
                       {{Campo::CmbTesado, "Postesado"}},
                       {},
                       "El valor de «Tesado» ha de ser «Postesado adherente (1,10 / 0,90)», "
                       "«Pretesado o no adherente (1,05 / 0,95)» u «Otros»"},
        CasoPretensado{"tres_numeros", {{Campo::CmbTesado, "1 1 1"}}, {}, "«Tesado» ha de ser"},
        CasoPretensado{"tesado_vacio", {{Campo::CmbTesado, ""}}, {}, "«Tesado» ha de ser"},
        CasoPretensado{"vacio_bajo_su_limite",
                       {{Campo::CmbTesado, "0,99 / 0,9"}},
                       {},
                       "En la columna «Tesado»: El valor de «Factor en vacío» no puede ser menor "
                       "que 1"},
        CasoPretensado{"servicio_sobre_su_limite",
                       {{Campo::CmbTesado, "1 1,01"}},
                       {},
                       "En la columna «Tesado»: El valor de «Factor en servicio» no puede ser "
                       "mayor que 1"},
        CasoPretensado{"vacio_cero",
                       {{Campo::CmbTesado, "0 / 0,9"}},
                       {},
                       "En la columna «Tesado»: El valor de «Factor en vacío» ha de ser positivo"},
        CasoPretensado{"servicio_cero",
                       {{Campo::CmbTesado, "1,1 / 0"}},
                       {},
                       "En la columna «Tesado»: El valor de «Factor en servicio» ha de ser "
                       "positivo"},
        CasoPretensado{"factor_que_no_es_numero",
                       {{Campo::CmbTesado, "1,1 / x"}},
                       {},
                       "En la columna «Tesado»: El valor de «Factor en servicio»"},
        CasoPretensado{"columna_de_factor_que_no_es_numero",
                       {{Campo::CmbTesado, "Otros"}, {Campo::TxtFactorVacio, "uno"}},
                       {},
                       "«Factor en vacío»",
                       Campo::TxtFactorVacio},
        CasoPretensado{"ley_desconocida",
                       {{Campo::CmbLeyFckj, "EC3"}},
                       {},
                       "El valor de «Ley de fck,j» ha de ser «Tabla» o «Código Estructural (EC2)»",
                       Campo::CmbLeyFckj}),
    [](const testing::TestParamInfo<CasoPretensado>& i) { return std::string(i.param.nombre); });

} // namespace

namespace {

// With a section, a field's own cell is the same value when the number entry reads it as the
// float the calculation takes from the section's text; empty, it takes the section's.
struct CasoCoincidencia {
    // One field that has its own column beside the section, with the text of its cell. The
    // message, when there is one, is compared whole, unlike in the suites above.
    const char* nombre;
    Campo campo;
    const char* celda;
    std::string mensaje; // empty: the row is calculated as with the section alone
};

void PrintTo(const CasoCoincidencia& c, std::ostream* os) {
    *os << c.nombre;
}

class CoincidenciaPrueba : public testing::TestWithParam<CasoCoincidencia> {};

// A rectangle 0,6 × 1,2 with its tendon 0,1 above the bottom: vsup = vinf = 0,6, csup = cinf =
// 0,2, Inerc. = 0,0864, e0 = 0,5.
SalidaFila ConSeccion(std::optional<Campo> campo, std::string_view celda) {
    TextosFila textos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        textos[i] = Campos[i].Defecto;
    // The values follow from the rectangle: the area is 0,72 and the inertia 0,6 · 1,2³ / 12 =
    // 0,0864, so csup = cinf = 0,0864 / (0,72 · 0,6) = 0,2. The tendon lies 0,6 - 0,1 = 0,5 below
    // the centroid.
    CeldasAdicionales seccion{"rectángulo 0,6 1,2", "0,1"};
    if (campo) {
        textos[static_cast<std::size_t>(*campo)] = celda;
        // Tells a cell the input really has from a default left in the array. The default inertia,
        // 0.086, differs from the section's 0.0864: it is ignored when the bit is unset, and the
        // same value in a marked column is refused.
        seccion.ConColumna = Bit(*campo);
    }
    return CalcularFila(textos, seccion);
}

// Compares the row with the same section on its own, so an accepted cell must leave the results
// untouched. The lone section is asserted first, since the comparison rests on it.
TEST_P(CoincidenciaPrueba, MismoFloatOCeldaVacia) {
    const CasoCoincidencia& caso = GetParam();
    const SalidaFila s = ConSeccion(caso.campo, caso.celda);
    const SalidaFila sola = ConSeccion(std::nullopt, "");
    ASSERT_TRUE(sola.Resultado) << sola.Resultado.error().Mensaje;
    // Checked before the two outcomes part: the geometry comes from the section even when the
    // field's own cell disagrees and the row is refused.
    EXPECT_EQ(s.Geometria, sola.Geometria);
    if (caso.mensaje.empty()) {
        ASSERT_TRUE(s.Resultado) << s.Resultado.error().Mensaje;
        EXPECT_EQ(s.Resultado->TxtPmax, sola.Resultado->TxtPmax);
        EXPECT_EQ(s.Resultado->TxtP23, sola.Resultado->TxtP23);
    } else {
        ASSERT_FALSE(s.Resultado);
        EXPECT_EQ(s.Resultado.error().Mensaje, caso.mensaje);
        // The error points to the field whose cell disagrees, not to the section's column.
        EXPECT_EQ(s.Resultado.error().Control, Definir(caso.campo).Control);
    }
}

// Floats near 0.6 lie about 0.00000006 apart, so an excess of 0.00000001 rounds back to the same
// one and 0.0000001 does not. No other tolerance applies: 0,086 is refused against 0.0864 although
// it is the same value rounded. The message repeats the cell as typed, comma included, and a text
// that is no number gets this message too.
INSTANTIATE_TEST_SUITE_P(
    Celdas, CoincidenciaPrueba,
    testing::Values(
        CasoCoincidencia{"igual_con_coma", Campo::Txtvsup, "0,6", ""},
        CasoCoincidencia{"igual_con_blancos", Campo::Txtcsup, " 0.2 ", ""},
        CasoCoincidencia{"vacia_toma_la_de_la_seccion", Campo::TxtInerc, "", ""},
        // 0.60000001 rounds to the float of 0.6; 0.6000001 to the next one.
        CasoCoincidencia{"mismo_float", Campo::Txtvsup, "0.60000001", ""},
        CasoCoincidencia{"otro_float", Campo::Txtvsup, "0.6000001",
                         "La columna «vsup» da 0.6000001 y la sección 0.6: deje la celda vacía o "
                         "escriba el valor de la sección."},
        CasoCoincidencia{"inercia_redondeada", Campo::TxtInerc, "0,086",
                         "La columna «Inerc.» da 0,086 y la sección 0.0864: deje la celda vacía o "
                         "escriba el valor de la sección."},
        CasoCoincidencia{"no_es_numero", Campo::Txtcinf, "x",
                         "La columna «cinf» da x y la sección 0.2: deje la celda vacía o escriba "
                         "el valor de la sección."},
        CasoCoincidencia{"e0_del_recubrimiento", Campo::Txte0, "0.5", ""},
        CasoCoincidencia{"e0_distinto", Campo::Txte0, "0,45",
                         "La columna «e0» da 0,45 y la sección 0.5: deje la celda vacía o escriba "
                         "el valor de la sección."}),
    [](const testing::TestParamInfo<CasoCoincidencia>& i) { return std::string(i.param.nombre); });

} // namespace
