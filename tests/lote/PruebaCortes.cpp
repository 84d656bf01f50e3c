// The cut of a batch input into blocks of whole records: where it falls and the line each block
// begins at, as libcsv reads the quotes.
#include "lote/LectorCsv.h"
#include "lote/Lote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

using namespace pretensado::lote;

namespace {

struct CasoCorte {
    const char* nombre;
    char separador;
    std::string cuerpo; // after the header line "h\n"
    std::size_t minimo;
    std::vector<std::pair<std::string, std::uint64_t>> bloques; // each with the line it begins at
};

void PrintTo(const CasoCorte& c, std::ostream* os) {
    *os << c.nombre;
}

const CasoCorte Cortes[] = {
    {"una_fila_por_bloque", ';', "a;b\nc;d\n", 1, {{"a;b\n", 2}, {"c;d\n", 3}}},
    {"al_menos_los_bytes_pedidos", ';', "a\nbb\nccc\n", 3, {{"a\nbb\n", 2}, {"ccc\n", 4}}},
    {"salto_entre_comillas", ';', "\"x\ny\";1\nz\n", 1, {{"\"x\ny\";1\n", 2}, {"z\n", 4}}},
    {"comilla_doble_y_salto_entre_comillas",
     ';',
     "\"a\"\"\nb\";1\nz\n",
     1,
     {{"\"a\"\"\nb\";1\n", 2}, {"z\n", 4}}},
    {"comilla_doble_y_cierre", ';', "\"a\"\"\"\nz\n", 1, {{"\"a\"\"\"\n", 2}, {"z\n", 3}}},
    {"crlf", ';', "a\r\nb\r\n", 1, {{"a\r\n", 2}, {"b\r\n", 3}}},
    {"cierre_antes_de_crlf", ';', "\"a\"\r\nb\r\n", 1, {{"\"a\"\r\n", 2}, {"b\r\n", 3}}},
    {"solo_cr", ';', "a\rb\r", 1, {{"a\r", 2}, {"b\r", 2}}},
    {"ultima_linea_sin_fin", ';', "a\nb", 1, {{"a\n", 2}, {"b", 3}}},
    {"lineas_vacias", ';', "\n\nx\n", 1, {{"\n", 2}, {"\n", 3}, {"x\n", 4}}},
    {"comilla_en_celda_sin_comillas", ';', "a\"b\nc\n", 1, {{"a\"b\n", 2}, {"c\n", 3}}},
    {"comilla_tras_el_separador", ';', "a;\"b\nc\";d\ne\n", 1, {{"a;\"b\nc\";d\n", 2}, {"e\n", 4}}},
    {"texto_tras_la_comilla_que_cierra", ';', "\"a\"b\nc\n", 1, {{"\"a\"b\nc\n", 2}}},
    {"comilla_abierta_hasta_el_final", ';', "x\n\"a\nb\n", 1, {{"x\n", 2}, {"\"a\nb\n", 3}}},
    // The quotes close at the separator of the input, not at another one.
    {"cierre_con_el_separador", ';', "\"a\"\"\";b\nc\n", 1, {{"\"a\"\"\";b\n", 2}, {"c\n", 3}}},
    {"cierre_con_otro_separador", ',', "\"a\"\"\";b\nc\n", 1, {{"\"a\"\"\";b\nc\n", 2}}},
};

class CortePrueba : public testing::TestWithParam<CasoCorte> {};

TEST_P(CortePrueba, BloquesYLineas) {
    const CasoCorte& caso = GetParam();
    std::istringstream entrada("h\n" + caso.cuerpo);
    LectorCsv lector(entrada, caso.separador);
    ASSERT_TRUE(lector.LeerCabecera());
    std::vector<std::pair<std::string, std::uint64_t>> bloques;
    for (auto b = lector.Cortar(caso.minimo); b && *b; b = lector.Cortar(caso.minimo))
        bloques.emplace_back((*b)->Crudo, (*b)->Linea);
    EXPECT_EQ(bloques, caso.bloques);
}

INSTANTIATE_TEST_SUITE_P(Cortes, CortePrueba, testing::ValuesIn(Cortes),
                         [](const testing::TestParamInfo<CasoCorte>& i) {
                             return std::string(i.param.nombre);
                         });

// A cell too long to be read stops the run at the line where it begins, after the rows before it,
// whether the cut finds the record's end (a closed cell) or gives up on it (a field that the input
// never ends, quoted or not).
struct CasoCeldaLarga {
    const char* nombre;
    std::string entrada;
    std::uint64_t linea;
};

void PrintTo(const CasoCeldaLarga& c, std::ostream* os) {
    *os << c.nombre;
}

const std::string Inicio = "Nota;TxtM1\nA;900\n";

const CasoCeldaLarga CeldasLargas[] = {
    {"entre_comillas_y_cerrada",
     Inicio + "\"x\ny" + std::string(LimiteCelda + 1, 'x') + "\";900\nB\n", 3},
    {"sin_comillas_y_sin_fin", Inicio + "\"a\nb\";" + std::string(2 * LimiteCelda + 100, 'x'), 4},
    {"comilla_abierta_con_saltos", Inicio + "C;\"" + std::string(2 * LimiteCelda + 100, '\n'), 3},
};

class CeldaLargaPrueba : public testing::TestWithParam<CasoCeldaLarga> {};

TEST_P(CeldaLargaPrueba, ParaEnSuLinea) {
    const CasoCeldaLarga& caso = GetParam();
    std::string primera;
    for (const auto& [bytes, hilos] :
         {std::pair<std::size_t, int>{Ajustes{}.BytesPorBloque, 1}, {1, 4}, {4096, 2}}) {
        std::istringstream entrada(caso.entrada);
        std::ostringstream salida;
        Ajustes ajustes;
        ajustes.BytesPorBloque = bytes;
        ajustes.Hilos = hilos;
        const auto r = Procesar(entrada, salida, ajustes);
        ASSERT_FALSE(r) << bytes << " bytes por bloque";
        EXPECT_EQ(r.error().Mensaje, "La celda que empieza en la línea " +
                                         std::to_string(caso.linea) +
                                         " pasa de 16 MiB: no se lee más.");
        // The header and the row before it.
        const std::string escrita = salida.str();
        EXPECT_EQ(std::count(escrita.begin(), escrita.end(), '\n'), 2);
        if (primera.empty())
            primera = escrita;
        EXPECT_EQ(escrita, primera) << bytes << " bytes por bloque";
    }
}

INSTANTIATE_TEST_SUITE_P(CeldasLargas, CeldaLargaPrueba, testing::ValuesIn(CeldasLargas),
                         [](const testing::TestParamInfo<CasoCeldaLarga>& i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
