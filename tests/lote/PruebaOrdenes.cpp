// The command line: options, help and version, and every error in Spanish.
#include "Ordenes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pretensado::lote;

namespace {

Ordenes Leer(std::vector<const char*> argumentos) {
    argumentos.insert(argumentos.begin(), "pretensado-lote");
    return LeerOrdenes(static_cast<int>(argumentos.size()), argumentos.data());
}

TEST(Ordenes, SinNadaLeeYEscribeLaConsola) {
    const Ordenes o = Leer({});
    ASSERT_TRUE(o.Valor);
    EXPECT_EQ(o.Valor->Entrada, "-");
    EXPECT_EQ(o.Valor->Salida, "-");
    EXPECT_EQ(o.Valor->Hilos, 0);
    EXPECT_FALSE(o.Valor->Separador);
}

TEST(Ordenes, TodasLasOpciones) {
    const Ordenes o = Leer({"vigas.csv", "-o", "salida.csv", "-j", "8", "--separador", "tab"});
    ASSERT_TRUE(o.Valor) << o.Texto;
    EXPECT_EQ(o.Valor->Entrada, "vigas.csv");
    EXPECT_EQ(o.Valor->Salida, "salida.csv");
    EXPECT_EQ(o.Valor->Hilos, 8);
    EXPECT_EQ(o.Valor->Separador, '\t');
    EXPECT_EQ(Leer({"--separador", ","}).Valor->Separador, ',');
    EXPECT_EQ(Leer({"--salida=x.csv"}).Valor->Salida, "x.csv");
}

TEST(Ordenes, AyudaYVersionEnCastellano) {
    const Ordenes ayuda = Leer({"--help"});
    EXPECT_FALSE(ayuda.Valor);
    EXPECT_EQ(ayuda.Estado, 0);
    for (const char* parte : {"Uso: pretensado-lote [OPCIONES] [ENTRADA]", "Muestra esta ayuda",
                              "-o,--salida ARCHIVO", "-j,--hilos N", "Estado de salida: 0"})
        EXPECT_NE(ayuda.Texto.find(parte), std::string::npos) << parte << "\n" << ayuda.Texto;
    for (const char* ingles : {"Usage", "OPTIONS", "TEXT", "Print this", "Positionals"})
        EXPECT_EQ(ayuda.Texto.find(ingles), std::string::npos) << ingles << "\n" << ayuda.Texto;

    const Ordenes version = Leer({"--version"});
    EXPECT_FALSE(version.Valor);
    EXPECT_EQ(version.Estado, 0);
    EXPECT_EQ(version.Texto.rfind("pretensado-lote ", 0), 0u) << version.Texto;
}

struct CasoError {
    std::vector<const char*> argumentos;
    const char* mensaje;
};

class ErrorDeOrdenes : public testing::TestWithParam<CasoError> {};

TEST_P(ErrorDeOrdenes, EnCastellanoConEstado2) {
    const Ordenes o = Leer(GetParam().argumentos);
    EXPECT_FALSE(o.Valor);
    EXPECT_EQ(o.Estado, 2);
    EXPECT_NE(o.Texto.find(GetParam().mensaje), std::string::npos) << o.Texto;
    EXPECT_NE(o.Texto.find("Pruebe «pretensado-lote --help»"), std::string::npos) << o.Texto;
}

INSTANTIATE_TEST_SUITE_P(
    Errores, ErrorDeOrdenes,
    testing::Values(CasoError{{"-j", "0"}, "«0» no es un número de núcleos entre 1 y 1024"},
                    CasoError{{"-j", "ocho"}, "«ocho» no es un número de núcleos"},
                    CasoError{{"-j", "2000"}, "«2000» no es un número de núcleos"},
                    CasoError{{"--separador", "|"}, "«|» no es un separador: use «;», «,» o «tab»"},
                    CasoError{{"a.csv", "b.csv"}, "Sobra el argumento «b.csv»"},
                    CasoError{{"--rapido"}, "La opción «--rapido» no existe."},
                    CasoError{{"-o"}, "A la opción «--salida» le falta su valor"}));

} // namespace
