// The command line: options, help and version, and every error in Spanish.
#include "lote/Ordenes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pretensado::lote;

namespace {

pretensado::Esperado<Opciones> Leer(std::vector<const char*> argumentos) {
    argumentos.insert(argumentos.begin(), "pretensado-lote");
    return LeerOrdenes(static_cast<int>(argumentos.size()), argumentos.data());
}

TEST(Ordenes, SinNadaLeeYEscribeLaConsola) {
    const auto o = Leer({});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Entrada, "-");
    EXPECT_EQ(o->Salida, "-");
    EXPECT_EQ(o->Hilos, 0);
    EXPECT_FALSE(o->Separador);
    EXPECT_FALSE(o->Mostrar);
}

TEST(Ordenes, TodasLasOpciones) {
    const auto o = Leer({"vigas.csv", "-o", "salida.csv", "-j", "8", "--separador", "tab"});
    ASSERT_TRUE(o) << o.error().Mensaje;
    EXPECT_EQ(o->Entrada, "vigas.csv");
    EXPECT_EQ(o->Salida, "salida.csv");
    EXPECT_EQ(o->Hilos, 8);
    EXPECT_EQ(o->Separador, '\t');
    EXPECT_EQ(Leer({"--separador", ","})->Separador, ',');
    EXPECT_EQ(Leer({"--salida=x.csv"})->Salida, "x.csv");
}

TEST(Ordenes, EstrictoConColumnasCopiadas) {
    const auto o = Leer({"--estricto", "--copiar", "Pieza", "--copiar=Nota", "vigas.csv"});
    ASSERT_TRUE(o) << o.error().Mensaje;
    EXPECT_TRUE(o->Estricto);
    EXPECT_EQ(o->Copiar, (std::vector<std::string>{"Pieza", "Nota"}));
    EXPECT_EQ(o->Entrada, "vigas.csv");
    EXPECT_FALSE(Leer({})->Estricto);
}

TEST(Ordenes, AyudaYVersionEnCastellano) {
    const auto ayuda = Leer({"--help"});
    ASSERT_TRUE(ayuda && ayuda->Mostrar);
    const std::string& texto = *ayuda->Mostrar;
    for (const char* parte : {"Uso: pretensado-lote [OPCIONES] [ENTRADA]", "Muestra esta ayuda",
                              "-o,--salida ARCHIVO", "-j,--hilos N", "Estado de salida: 0"})
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
    for (const char* ingles : {"Usage", "OPTIONS", "TEXT", "Print this", "Positionals"})
        EXPECT_EQ(texto.find(ingles), std::string::npos) << ingles << "\n" << texto;

    const auto version = Leer({"--version"});
    ASSERT_TRUE(version && version->Mostrar);
    EXPECT_EQ(version->Mostrar->rfind("pretensado-lote ", 0), 0u) << *version->Mostrar;
}

struct CasoError {
    std::vector<const char*> argumentos;
    const char* mensaje;
};

class ErrorDeOrdenes : public testing::TestWithParam<CasoError> {};

TEST_P(ErrorDeOrdenes, EnCastellanoConEstado2) {
    const auto o = Leer(GetParam().argumentos);
    ASSERT_FALSE(o);
    const std::string& texto = o.error().Mensaje;
    EXPECT_NE(texto.find(GetParam().mensaje), std::string::npos) << texto;
    EXPECT_NE(texto.find("Pruebe «pretensado-lote --help»"), std::string::npos) << texto;
}

INSTANTIATE_TEST_SUITE_P(
    Errores, ErrorDeOrdenes,
    testing::Values(
        CasoError{{"-j", "0"}, "«0» no es un número de núcleos entre 1 y 1024"},
        CasoError{{"-j", "ocho"}, "«ocho» no es un número de núcleos"},
        CasoError{{"-j", "2000"}, "«2000» no es un número de núcleos"},
        CasoError{{"--separador", "|"}, "«|» no es un separador: use «;», «,» o «tab»"},
        CasoError{{"a.csv", "b.csv"}, "Sobra el argumento «b.csv»"},
        CasoError{{"--rapido"}, "La opción «--rapido» no existe."},
        CasoError{{"-o"}, "A la opción «--salida» le falta su valor"},
        CasoError{{"--copiar", "Pieza"}, "La opción «--copiar» solo vale con «--estricto»."},
        CasoError{{"--estricto", "--copiar"}, "A la opción «--copiar» le falta su valor"}));

} // namespace
