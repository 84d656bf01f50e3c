// The header's names, the section's columns, the cement box's cell and the columns of the output.
#include "lote/Columnas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace pretensado;
using namespace pretensado::lote;

namespace {

// One heading as an input file may write it, with the entry it should feed. nullopt is an
// expectation in its own right: the heading must match no entry, so its column feeds nothing.
struct CasoCabecera {
    const char* nombre;
    std::optional<Campo> campo;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct; elsewhere it would be passed over and a failure would show the raw bytes of the case.
// The quotes make blanks at either end visible, as in the case with two spaces before TxtDia.
void PrintTo(const CasoCabecera& c, std::ostream* os) {
    *os << "«" << c.nombre << "»";
}

// The fixture holds no state: it ties the test to the type of its cases. Two instantiations below
// feed it, so the single test body runs over both lists.
class CampoDeCabeceraPrueba : public testing::TestWithParam<CasoCabecera> {};

// Both sides are optionals, so one comparison covers three failures: the wrong entry, no entry
// where one is expected, and an entry where none is.
TEST_P(CampoDeCabeceraPrueba, PorNombreORotuloSinMayusculasNiAcentos) {
    EXPECT_EQ(CampoDeCabecera(GetParam().nombre), GetParam().campo) << GetParam().nombre;
}

// There is no name generator here, so the cases are numbered by position and one put in the middle
// renumbers those after it. «M1 (KN m)» still gives TxtM1 without the dot of the unit, whereas
// «fck,j(MPa)» must not be taken for «fck(MPa)»: the strength at day j is not an input.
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
        CasoCabecera{"Inerc.", Campo::TxtInerc}, CasoCabecera{"Inerc", Campo::TxtInerc},
        CasoCabecera{"e0", Campo::Txte0}, CasoCabecera{"E0", Campo::Txte0},
        CasoCabecera{"Txtfckj", std::nullopt}, CasoCabecera{"fck,j(MPa)", std::nullopt},
        CasoCabecera{"M1 (KN m)", Campo::TxtM1}, CasoCabecera{"", std::nullopt},
        CasoCabecera{"Pieza", std::nullopt}, CasoCabecera{"Tesado", Campo::CmbTesado},
        CasoCabecera{"Tipo de tesado", Campo::CmbTesado},
        CasoCabecera{"Ley fck,j", Campo::CmbLeyFckj},
        CasoCabecera{"LEY DE FCK,J", Campo::CmbLeyFckj},
        CasoCabecera{"Factor en vacio", Campo::TxtFactorVacio},
        CasoCabecera{"TxtFactorServicio", Campo::TxtFactorServicio}));

// Symbols, synonyms and headings with units, blanks and accents as spreadsheets write them.
INSTANTIATE_TEST_SUITE_P(
    SimbolosYSinonimos, CampoDeCabeceraPrueba,
    testing::Values(
        CasoCabecera{"e0 (m)", Campo::Txte0}, CasoCabecera{"e0 [m]", Campo::Txte0},
        CasoCabecera{"fck", Campo::Cmbfck}, CasoCabecera{"fck (MPa)", Campo::Cmbfck},
        CasoCabecera{"M1", Campo::TxtM1}, CasoCabecera{"Inercia", Campo::TxtInerc},
        CasoCabecera{"Inerc", Campo::TxtInerc}, CasoCabecera{"Inerc. (m⁴)", Campo::TxtInerc},
        CasoCabecera{"vsup (m)", Campo::Txtvsup}, CasoCabecera{"Cemento", Campo::ChkCemento},
        CasoCabecera{"Día j", Campo::TxtDia}, CasoCabecera{"Dia j", Campo::TxtDia},
        CasoCabecera{"DÍA", Campo::TxtDia}, CasoCabecera{"Día de tesado", Campo::TxtDia},
        CasoCabecera{"Día j para tesar (días)", Campo::TxtDia},
        CasoCabecera{"Mk, frec", Campo::TxtMkfrec}, CasoCabecera{"Mk frec", Campo::TxtMkfrec},
        CasoCabecera{"Mk,frec", Campo::TxtMkfrec}, CasoCabecera{"MK,FREC [kN·m]", Campo::TxtMkfrec},
        CasoCabecera{"e0\xC2\xA0(m)", Campo::Txte0}, CasoCabecera{"Txt M1", Campo::TxtM1},
        // The output's own columns, read again, and other near misses feed nothing.
        CasoCabecera{"Día j usado", std::nullopt}, CasoCabecera{"fck,j (MPa)", std::nullopt},
        CasoCabecera{"fck,j", std::nullopt}, CasoCabecera{"(m)", std::nullopt},
        CasoCabecera{"e", std::nullopt}, CasoCabecera{"e0 (m) x", std::nullopt},
        CasoCabecera{"Cemento (sí/no) rápido", std::nullopt}));

// Every name of every entry, compared as headings are; a name that gave the key of another entry
// would feed the wrong one.
TEST(ClaveCabecera, NingunNombreDeUnDatoEsElDeOtro) {
    // The map lives across the whole loop over the entries, so a name is compared with those of
    // the entries before it, and a clash between two entries shows when the later one is reached.
    std::map<std::string, std::string_view> duenos; // key → the entry that has it
    for (std::size_t i = 0; i < NumeroCampos; ++i) {
        const DefinicionEntrada& d = Campos[i];
        std::vector<std::string_view> nombres = {d.Control, d.Rotulo, d.Nombre};
        // Empty synonyms are left out before the keys are made, because the check below refuses an
        // empty key. The control name, the label and the short name go in without that filter and
        // are held to the check as they stand.
        for (std::string_view s : d.Sinonimos)
            if (!s.empty())
                nombres.push_back(s);
        for (std::string_view n : nombres) {
            const std::string clave = ClaveCabecera(n);
            EXPECT_FALSE(clave.empty()) << n;
            // emplace does not replace a key that is already there: nuevo is then false and lugar
            // points to the entry that took the key first, which lets the message name both
            // owners.
            const auto [lugar, nuevo] = duenos.emplace(clave, d.Control);
            // Two names of the same entry may share a key, as spellings that differ in case or
            // accents do. The failure is a key already held by another control. The views are
            // compared by their text, not by address.
            EXPECT_TRUE(nuevo || lugar->second == d.Control)
                << "«" << n << "» de " << d.Control << " y un nombre de " << lugar->second
                << " dan la clave «" << clave << "»";
            // Each name of a column's entry is a heading for it.
            if (EsColumna(EntradaNumero(i))) {
                // Entries that are not columns take part in the search for shared keys but are not
                // looked up as headings. This check ties the two functions together: a name that
                // ClaveCabecera keeps apart must also be found by CampoDeCabecera, under the right
                // entry.
                EXPECT_EQ(CampoDeCabecera(n), EntradaNumero(i)) << n;
            }
        }
    }
}

// An output file may be given back as input. If one of these titles matched an entry, a calculated
// column would be read as data. The loop goes over the table itself, so a title added there is
// covered without touching the test.
TEST(ColumnasSalida, NingunaEsUnDato) {
    for (std::string_view columna : ColumnasSalida)
        EXPECT_EQ(CampoDeCabecera(columna), std::nullopt) << columna;
}

// The section's columns by name or synonym, compared as headings are; none of their names is an
// entry's, and each geometry column of the output, read again, names the entry it gives.
TEST(ColumnasSeccion, PorNombreOSinonimoYNingunaEsUnDato) {
    // «poligono (m)» shows a synonym without its accent and with a unit. «Secciones» shows that a
    // longer word beginning like a name is not enough, and «vsup» that the heading of an ordinary
    // entry is not a section column.
    const std::pair<const char*, std::optional<ColumnaSeccion>> casos[] = {
        {"Sección", ColumnaSeccion::Seccion},
        {" SECCION ", ColumnaSeccion::Seccion},
        {"Polígono", ColumnaSeccion::Seccion},
        {"poligono (m)", ColumnaSeccion::Seccion},
        {"Recubrimiento (m)", ColumnaSeccion::Recubrimiento},
        {"recubrimiento del tendon", ColumnaSeccion::Recubrimiento},
        {"Secciones", std::nullopt},
        {"vsup", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [nombre, columna] : casos)
        EXPECT_EQ(ColumnaSeccionDeCabecera(nombre), columna) << nombre;
    // The opposite direction of the cases above: a section column that also named an entry would
    // have two meanings in the same header, so both the name and the synonyms must be unknown to
    // CampoDeCabecera.
    for (const DefinicionColumnaSeccion& d : TablaColumnasSeccion) {
        EXPECT_EQ(CampoDeCabecera(d.Nombre), std::nullopt) << d.Nombre;
        // Empty synonyms need no skipping here: an empty heading gives nullopt too, as the first
        // list of cases checks.
        for (std::string_view s : d.Sinonimos)
            EXPECT_EQ(CampoDeCabecera(s), std::nullopt) << s;
    }
    // These titles do name entries, unlike those of ColumnasSalida: «vsup (m)» read again has to
    // give Txtvsup. A title with no entry behind it, such as the area's «A (m²)», has to give
    // nullopt, and the same comparison with Dato covers both.
    for (const ColumnaGeometria& g : ColumnasGeometria) {
        EXPECT_EQ(CampoDeCabecera(g.Titulo), g.Dato) << g.Titulo;
        // A geometry title must not be taken for the section itself, or an output read again would
        // seem to bring a polygon in a column of plain numbers.
        EXPECT_EQ(ColumnaSeccionDeCabecera(g.Titulo), std::nullopt) << g.Titulo;
    }
}

// The name also becomes part of the test's name, through the generator at the end of the
// instantiation. GoogleTest asks for it to be unique and made of letters, digits and underscores.
struct CasoInforme {
    const char* nombre;
    // The views point to string literals, which last as long as the program, so copying a case
    // leaves them valid. A view of a temporary string would not survive.
    std::vector<std::string_view> cabecera;
    std::string informe;
};

void PrintTo(const CasoInforme& c, std::ostream* os) {
    *os << c.nombre;
}

class InformePrueba : public testing::TestWithParam<CasoInforme> {};

// The report needs both the header and its map: the first has the headings as they were typed, the
// second what became of them. The map is asserted before it is dereferenced.
TEST_P(InformePrueba, CadaDatoSuColumnaOSuDefecto) {
    const auto mapa = MapearCabecera(GetParam().cabecera);
    ASSERT_TRUE(mapa) << mapa.error().Mensaje;
    EXPECT_EQ(InformeColumnas(GetParam().cabecera, *mapa), GetParam().informe);
}

// The texts are compared whole, line ends included. Columns come in the order of the header,
// defaults in a fixed order of the entries. In the first case 10 entries have a column and 5 take
// a default, 15 in total, the number that the second case lists with no data column. In the third,
// the section gives 5 and the cover e0, so 9 defaults remain.
INSTANTIATE_TEST_SUITE_P(
    Cabeceras, InformePrueba,
    testing::Values(
        CasoInforme{"unidades_y_copiadas",
                    {"Pieza", "e0 (m)", "M1", "Día j usado", "fck (MPa)", "Mk,frec", "Día",
                     "Cemento", "vsup", "vinf", "csup", "cinf"},
                    "Columnas: «e0 (m)» → e0 (Txte0); «M1» → M1 (TxtM1); «fck (MPa)» → fck "
                    "(Cmbfck); «Mk,frec» → Mk,frec (TxtMkfrec); «Día» → Día j para tesar "
                    "(TxtDia); «Cemento» → Cemento (ChkCemento); «vsup» → vsup (Txtvsup); «vinf» "
                    "→ vinf (Txtvinf); «csup» → csup (Txtcsup); «cinf» → cinf (Txtcinf).\n"
                    "Por defecto: Inerc. = 0.086 m⁴; Tesado = Postesado adherente (1,10 / 0,90); "
                    "Factor en vacío = 1.1; Factor en servicio = 0.9; Ley de fck,j = Tabla.\n"
                    "Copiadas sin usar: «Pieza»; «Día j usado».\n"},
        CasoInforme{"ninguna_columna_de_datos",
                    {"Nota"},
                    "Columnas: ninguna.\n"
                    "Por defecto: M1 = 900 KN·m; Mk,frec = 1750 KN·m; fck = 40 MPa; Día j para "
                    "tesar = 8 días; Cemento = sí; vsup = 0.6 m; vinf = 0.6 m; csup = 0.199 m; "
                    "cinf = 0.199 m; Inerc. = 0.086 m⁴; e0 = 0.5 m; Tesado = Postesado adherente "
                    "(1,10 / 0,90); Factor en vacío = 1.1; Factor en servicio = 0.9; Ley de fck,j "
                    "= Tabla.\n"
                    "Copiadas sin usar: «Nota».\n"},
        // The section gives the geometry and the cover e0: none takes its default.
        CasoInforme{"seccion_y_recubrimiento",
                    {"Pieza", "Sección", "vsup", "Recubrimiento (m)"},
                    "Columnas: «Sección» → vsup (Txtvsup), vinf (Txtvinf), csup (Txtcsup), cinf "
                    "(Txtcinf) y Inerc. (TxtInerc); «vsup» → vsup (Txtvsup); «Recubrimiento (m)» "
                    "→ e0 (Txte0).\n"
                    "Por defecto: M1 = 900 KN·m; Mk,frec = 1750 KN·m; fck = 40 MPa; Día j para "
                    "tesar = 8 días; Cemento = sí; Tesado = Postesado adherente (1,10 / 0,90); "
                    "Factor en vacío = 1.1; Factor en servicio = 0.9; Ley de fck,j = Tabla.\n"
                    "Copiadas sin usar: «Pieza».\n"},
        CasoInforme{"seccion_sin_recubrimiento",
                    {"Polígono", "e0"},
                    "Columnas: «Polígono» → vsup (Txtvsup), vinf (Txtvinf), csup (Txtcsup), cinf "
                    "(Txtcinf) y Inerc. (TxtInerc); «e0» → e0 (Txte0).\n"
                    "Por defecto: M1 = 900 KN·m; Mk,frec = 1750 KN·m; fck = 40 MPa; Día j para "
                    "tesar = 8 días; Cemento = sí; Tesado = Postesado adherente (1,10 / 0,90); "
                    "Factor en vacío = 1.1; Factor en servicio = 0.9; Ley de fck,j = Tabla.\n"
                    "Copiadas sin usar: ninguna.\n"}),
    [](const testing::TestParamInfo<CasoInforme>& i) { return std::string(i.param.nombre); });

// A header, the names given to --copiar and the full text expected. The header must be one that
// MapearCabecera accepts, since the strict check works on its map.
struct CasoEstricto {
    const char* nombre;
    std::vector<std::string_view> cabecera;
    std::vector<std::string> copiar;
    std::string mensaje; // empty: no failure
};

void PrintTo(const CasoEstricto& c, std::ostream* os) {
    *os << c.nombre;
}

class EstrictoPrueba : public testing::TestWithParam<CasoEstricto> {};

TEST_P(EstrictoPrueba, FaltaODesconocida) {
    const auto mapa = MapearCabecera(GetParam().cabecera);
    ASSERT_TRUE(mapa) << mapa.error().Mensaje;
    const auto fallo = ComprobarEstricto(GetParam().cabecera, *mapa, GetParam().copiar);
    // The conditional gives an empty text when there is no failure, so accepted and refused
    // headers share one comparison and an unexpected refusal prints its reason.
    EXPECT_EQ(fallo ? fallo->Mensaje : "", GetParam().mensaje);
}

// One heading for each of the 11 entries that the strict check asks for. The 4 prestressing
// entries are left out, and the case «completa» depends on that.
const std::vector<std::string_view> Completa = {
    "M1", "Mk,frec", "fck", "Día", "Cemento", "vsup", "vinf", "csup", "cinf", "Inercia", "e0 (m)"};

// Takes its vector by value, so the caller's list and Completa stay as they are. The extra
// headings go first, which moves the required ones away from their usual positions.
std::vector<std::string_view> Con(std::vector<std::string_view> otras) {
    otras.insert(otras.end(), Completa.begin(), Completa.end());
    return otras;
}

// «Sección» stands for 5 entries and «Recubrimiento» for e0, so with 5 other columns the 11 are
// covered. « PIEZA (x)» and «pieza» agree because names are compared as headings are. Naming
// «Nota», which the header lacks, is no failure by itself. The last case puts both complaints in
// one message, each in its plural form: 10 missing entries and 2 unknown columns.
INSTANTIATE_TEST_SUITE_P(
    Casos, EstrictoPrueba,
    testing::Values(
        CasoEstricto{"completa", Completa, {}, ""},
        // The prestressing choices may be missing: their defaults are the batch's former ones.
        CasoEstricto{"completa_con_pretensado",
                     Con({"Tesado", "Ley fck,j", "Factor en vacío", "TxtFactorServicio"}),
                     {},
                     ""},
        CasoEstricto{"copiada_nombrada", Con({"Pieza"}), {"Pieza"}, ""},
        CasoEstricto{"seccion_en_lugar_de_la_geometria",
                     {"M1", "Mk,frec", "fck", "Día", "Cemento", "Sección", "Recubrimiento"},
                     {},
                     ""},
        CasoEstricto{"copiada_nombrada_como_se_comparan", Con({" PIEZA (x)"}), {"pieza"}, ""},
        CasoEstricto{"copiada_sin_nombrar",
                     Con({"Pieza"}),
                     {"Nota"},
                     "Con --estricto no se calcula: la columna «Pieza» no es ningún dato: "
                     "nómbrela con --copiar si se copia sin usar."},
        CasoEstricto{"falta_una",
                     {"M1", "Mk,frec", "fck (MPa)", "Día", "Cemento", "vsup", "vinf", "csup",
                      "cinf", "Inercia"},
                     {},
                     "Con --estricto no se calcula: falta la columna de e0 (Txte0), que tomaría su "
                     "valor por defecto."},
        CasoEstricto{"faltan_y_desconocidas",
                     {"e0 (m)", "Pieza", "fck,j (MPa)"},
                     {},
                     "Con --estricto no se calcula: faltan las columnas de M1 (TxtM1), Mk,frec "
                     "(TxtMkfrec), fck (Cmbfck), Día j para tesar (TxtDia), Cemento (ChkCemento), "
                     "vsup (Txtvsup), vinf (Txtvinf), csup (Txtcsup), cinf (Txtcinf) y Inerc. "
                     "(TxtInerc), que tomarían su valor por defecto; las columnas «Pieza» y "
                     "«fck,j (MPa)» no son ningún dato: nómbrelas con --copiar si se copian sin "
                     "usar."}),
    [](const testing::TestParamInfo<CasoEstricto>& i) { return std::string(i.param.nombre); });

// Celdas counts the unknown columns too, 4 here, while the positions start at 0: «e0» is 1 and
// «TxtM1» is 2. As 0 is a valid position, an entry without a column is an empty optional, not a
// zero.
TEST(MapearCabecera, ColumnasConocidasYDesconocidas) {
    const auto r = MapearCabecera({"Pieza", "e0", "TxtM1", "Nota"});
    ASSERT_TRUE(r) << r.error().Mensaje;
    EXPECT_EQ(r->Celdas, 4u);
    EXPECT_EQ(r->Columna[static_cast<std::size_t>(Campo::Txte0)], 1u);
    EXPECT_EQ(r->Columna[static_cast<std::size_t>(Campo::TxtM1)], 2u);
    EXPECT_FALSE(r->Columna[static_cast<std::size_t>(Campo::TxtDia)]);
}

// Two different spellings meet in the same entry. Their positions are 0 and 2 inside the map but
// the message counts from 1, hence «columnas 1 y 3», and it names the entry by its label, not by
// either heading.
TEST(MapearCabecera, DosColumnasParaElMismoCampoEsUnError) {
    const auto r = MapearCabecera({"TxtM1", "Nota", "m1 (kn·m)"});
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().Mensaje.find("columnas 1 y 3"), std::string::npos) << r.error().Mensaje;
    EXPECT_NE(r.error().Mensaje.find("«M1 (KN·m)»"), std::string::npos) << r.error().Mensaje;
}

// The columns a section adds to the output, or why the header is refused.
struct CasoMapaSeccion {
    const char* nombre;
    std::vector<std::string_view> cabecera;
    std::vector<std::string_view> anadidas; // the titles of Mapa::Geometria
    std::string mensaje = {};               // not empty: the header is refused
};

void PrintTo(const CasoMapaSeccion& c, std::ostream* os) {
    *os << c.nombre;
}

class MapaSeccionPrueba : public testing::TestWithParam<CasoMapaSeccion> {};

TEST_P(MapaSeccionPrueba, ColumnasAnadidasOCabeceraRechazada) {
    const auto mapa = MapearCabecera(GetParam().cabecera);
    // A refused header has no map to look at, so this branch returns before the code that
    // dereferences it.
    if (!GetParam().mensaje.empty()) {
        ASSERT_FALSE(mapa);
        EXPECT_EQ(mapa.error().Mensaje, GetParam().mensaje);
        return;
    }
    ASSERT_TRUE(mapa) << mapa.error().Mensaje;
    std::vector<std::string_view> anadidas;
    // Geometria holds positions in ColumnasGeometria. They are turned into titles so that a
    // failure shows readable names, and the order is compared as well.
    for (const std::size_t g : mapa->Geometria)
        anadidas.push_back(ColumnasGeometria[g].Titulo);
    EXPECT_EQ(anadidas, GetParam().anadidas);
}

// A section adds 6 columns, and a cover makes them 7 with e0. In «con_columnas_propias» the input
// already has the inertia, vinf and e0, so 7 - 3 = 4 are added. A cover without a section is
// refused, because e0 cannot be worked out from it alone.
INSTANTIATE_TEST_SUITE_P(
    Cabeceras, MapaSeccionPrueba,
    testing::Values(
        CasoMapaSeccion{"sin_seccion", {"Pieza", "vsup", "e0"}, {}},
        CasoMapaSeccion{"seccion",
                        {"Pieza", "Sección"},
                        {"A (m²)", "vsup (m)", "vinf (m)", "csup (m)", "cinf (m)", "Inerc. (m⁴)"}},
        CasoMapaSeccion{
            "con_recubrimiento",
            {"Recubrimiento", "Sección"},
            {"A (m²)", "vsup (m)", "vinf (m)", "csup (m)", "cinf (m)", "Inerc. (m⁴)", "e0 (m)"}},
        // A field the input gives keeps its own column.
        CasoMapaSeccion{"con_columnas_propias",
                        {"Inercia", "Sección", "vinf (m)", "Recubrimiento", "e0"},
                        {"A (m²)", "vsup (m)", "csup (m)", "cinf (m)"}},
        CasoMapaSeccion{"recubrimiento_sin_seccion",
                        {"Pieza", "Recubrimiento (m)"},
                        {},
                        "La columna «Recubrimiento (m)» (la 2 de la cabecera) da e0 desde la "
                        "sección, y ninguna columna da la «Sección»: añádala o quite el "
                        "recubrimiento."},
        CasoMapaSeccion{"dos_secciones",
                        {"Sección", "Nota", "Polígono"},
                        {},
                        "Las columnas 1 y 3 de la cabecera nombran las dos «Sección»."}),
    [](const testing::TestParamInfo<CasoMapaSeccion>& i) { return std::string(i.param.nombre); });

// The result is an optional bool. Comparing it with true or false also fails when it is empty, so
// a word that is not understood cannot pass for «no».
TEST(LeerCasilla, SiYNo) {
    for (const char* si : {"sí", "si", "SÍ", "Si", "1", "true", "TRUE", "verdadero", "VERDADERO"})
        EXPECT_EQ(LeerCasilla(si), true) << si;
    for (const char* no : {"no", "NO", "0", "false", "falso", "FALSO"})
        EXPECT_EQ(LeerCasilla(no), false) << no;
    // EXPECT_FALSE on the optional asks whether it has a value. A text read as «no» would hold
    // false, yet count as true here and fail.
    for (const char* otro : {"", "s", "2", "yes", "quizá", "sí sí"})
        EXPECT_FALSE(LeerCasilla(otro)) << otro;
}

// Blanks at the ends go, the one between the two words stays. The final \xC3 is the first byte of
// a two-byte UTF-8 letter with nothing after it: it must be copied, not dropped or joined with
// what follows.
TEST(Plegar, LetrasLatinasSinAcentoYSinBlancosAlrededor) {
    EXPECT_EQ(Plegar(" ÁÉÍÓÚÜÑ áéíóúüñ Ç "), "aeiouun aeiouun c");
    // Anything that is no Latin letter stays as it is, invalid bytes included.
    EXPECT_EQ(Plegar("KN·m €\xC3"), "kn·m €\xC3");
}

} // namespace
