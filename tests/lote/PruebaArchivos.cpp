// Odd files through the whole batch: each gives its exact output and status, whatever the block
// size (every place of a cut in the short ones) and the number of threads.
#include "lote/Lote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace pretensado::lote;

namespace {

const std::string Columnas = ";fck,j (MPa);Día j usado;Advertencia;Pmáx (KN);Pmín (KN);Incr. (KN);"
                             "Incr. (%);P1_2 (KN);e1_2 (m);P2_3 (KN);e2_3 (m);Mensaje";
// The columns added to a design with the form's starting texts.
const std::string Calculada =
    ";30,48;8;;2718,21;2222,14;496,07;18,25;5987,39;0,336;12761,16;0,052;";

std::string Rechazada(const std::string& mensaje) {
    return std::string(12, ';') + mensaje;
}

struct CasoArchivo {
    const char* nombre;
    std::string entrada;
    EstadoSalida estado;
    std::string salida;
    std::string error = {}; // part of the reason, with EntradaIlegible
};

void PrintTo(const CasoArchivo& c, std::ostream* os) {
    *os << c.nombre;
}

const std::string Larga(100000, 'x');
const std::string Utf8Invalido = ": guarde el archivo como «CSV UTF-8».";

const CasoArchivo Casos[] = {
    {"bom", "\xEF\xBB\xBFNota;TxtM1\nA;900\n", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\nA;900" + Calculada + "\n"},
    {"crlf", "Nota;TxtM1\r\nA;900\r\nB;900\r\n", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\r\nA;900" + Calculada + "\r\nB;900" + Calculada + "\r\n"},
    {"comillas_con_separador_y_comillas", "Nota;TxtM1\n\"a;b \"\"c\"\"\";900\n", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\n\"a;b \"\"c\"\"\";900" + Calculada + "\n"},
    {"salto_de_linea_entre_comillas", "Nota;TxtM1\n\"x\r\ny\";900\nB\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"x\r\ny\";900" + Calculada + "\nB;" +
         Rechazada("La fila de la línea 4 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"lineas_vacias", "Nota;TxtM1\n\nA;900\n\n  \n\nC\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA;900" + Calculada + "\nC;" +
         Rechazada("La fila de la línea 7 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"blancos_que_se_conservan", "Nota;TxtM1\n a ; 900\n", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\n a ; 900" + Calculada + "\n"},
    {"columnas_que_faltan", "Nota\nA\n", TodasCalculadas,
     "Nota" + Columnas + "\nA" + Calculada + "\n"},
    {"columnas_de_mas", "Pieza;e0;Nota\nP1;0.8;x\n", TodasCalculadas,
     "Pieza;e0;Nota" + Columnas +
         "\nP1;0.8;x;30,48;8;;No corta;;;;5987,39;0,336;12761,16;0,052;\n"},
    {"titulo_con_unidad", "Pieza;e0 (m)\nP1;0,8\n", TodasCalculadas,
     "Pieza;e0 (m)" + Columnas + "\nP1;0,8;30,48;8;;No corta;;;;5987,39;0,336;12761,16;0,052;\n"},
    {"rotulos_en_la_cabecera", "M1 (KN·m);DÍA J PARA TESAR\n900;8\n", TodasCalculadas,
     "M1 (KN·m);DÍA J PARA TESAR" + Columnas + "\n900;8" + Calculada + "\n"},
    {"fila_con_pocas_celdas", "Nota;TxtM1\nA\nB;900\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA;" +
         Rechazada("La fila de la línea 2 tiene 1 celda y la cabecera 2 celdas.") + "\nB;900" +
         Calculada + "\n"},
    {"fila_con_demasiadas_celdas", "Nota;TxtM1\nA;900;zz\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA;900" +
         Rechazada("La fila de la línea 2 tiene 3 celdas y la cabecera 2 celdas.") + "\n"},
    {"celda_de_100000_caracteres", "Nota;TxtM1\n\"" + Larga + "\";900\n", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\n" + Larga + ";900" + Calculada + "\n"},
    {"utf8_invalido", "Nota;TxtM1\nA\xFF;900\nB;900\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA\xEF\xBF\xBD;900" +
         Rechazada("La celda de la columna 1 en la línea 2 no es texto UTF-8 válido" +
                   Utf8Invalido) +
         "\nB;900" + Calculada + "\n"},
    {"utf8_invalido_en_la_cabecera",
     "D\xED"
     "a j para tesar\n8\n",
     EntradaIlegible, "", "La cabecera no es texto UTF-8 válido (columna 1)"},
    {"archivo_vacio", "", EntradaIlegible, "", "La entrada está vacía"},
    {"solo_lineas_vacias", "\xEF\xBB\xBF\r\n\r\n", EntradaIlegible, "", "La entrada está vacía"},
    {"solo_cabecera", "Nota;TxtM1\n", TodasCalculadas, "Nota;TxtM1" + Columnas + "\n"},
    {"solo_cabecera_sin_fin_de_linea", "Nota;TxtM1", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\n"},
    {"ultima_fila_sin_fin_de_linea", "Nota;TxtM1\nA;900", TodasCalculadas,
     "Nota;TxtM1" + Columnas + "\nA;900" + Calculada + "\n"},
    {"comilla_abierta_al_final", "Nota;TxtM1\nA;900\nB;\"sin cierre\nC;900\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA;900" + Calculada + "\nB;" +
         Rechazada("Falta la comilla que cierra el campo que empieza en la línea 3: el resto de "
                   "la entrada no se lee.") +
         "\n"},
    {"comilla_abierta_en_la_cabecera", "\"Nota;TxtM1\nA;900\n", EntradaIlegible, "",
     "Falta la comilla que cierra un campo de la cabecera (línea 1)"},
    {"separador_coma", "Nota,\"Mk,frec (KN·m)\"\nA,1750\n", TodasCalculadas,
     "Nota,\"Mk,frec (KN·m)\",\"fck,j (MPa)\",Día j usado,Advertencia,Pmáx (KN),Pmín (KN),Incr. "
     "(KN),"
     "Incr. (%),P1_2 (KN),e1_2 (m),P2_3 (KN),e2_3 (m),Mensaje\nA,1750,\"30,48\",8,,\"2718,21\","
     "\"2222,14\",\"496,07\",\"18,25\",\"5987,39\",\"0,336\",\"12761,16\",\"0,052\",\n"},
    {"separador_tabulador", "Mk,frec (KN·m)\tNota\n1750\t\"a\tb\"\n", TodasCalculadas,
     "Mk,frec (KN·m)\tNota\tfck,j (MPa)\tDía j usado\tAdvertencia\tPmáx (KN)\tPmín (KN)\tIncr. "
     "(KN)\t"
     "Incr. (%)\tP1_2 (KN)\te1_2 (m)\tP2_3 (KN)\te2_3 (m)\tMensaje\n1750\t\"a\tb\"\t30,48\t8\t\t"
     "2718,21\t2222,14\t496,07\t18,25\t5987,39\t0,336\t12761,16\t0,052\t\n"},
    {"saltos_entre_comillas_y_lineas_exactas", "Nota;TxtM1\n\"a\nb\nc\";900\nB\n\"x\r\ny\";1;2\n",
     AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"a\nb\nc\";900" + Calculada + "\nB;" +
         Rechazada("La fila de la línea 5 tiene 1 celda y la cabecera 2 celdas.") +
         "\n\"x\r\ny\";1" +
         Rechazada("La fila de la línea 6 tiene 3 celdas y la cabecera 2 celdas.") + "\n"},
    {"comilla_doble_antes_del_salto", "Nota;TxtM1\n\"a\"\"\nb\";900\nC\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"a\"\"\nb\";900" + Calculada + "\nC;" +
         Rechazada("La fila de la línea 4 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"comilla_dentro_de_celda_sin_comillas", "Nota;TxtM1\nA\"b;900\nC\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"A\"\"b\";900" + Calculada + "\nC;" +
         Rechazada("La fila de la línea 3 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    // After a closing quote and a letter the field goes on between quotes, line ends and all.
    {"texto_tras_la_comilla_que_cierra", "Nota;TxtM1\n\"a\"b;c\nD\n\"", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"a\"\"b;c\nD\n\";" +
         Rechazada("La fila de la línea 2 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"crlf_con_linea_vacia", "Nota;TxtM1\r\nA;900\r\n\r\nB\r\n", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\r\nA;900" + Calculada + "\r\nB;" +
         Rechazada("La fila de la línea 4 tiene 1 celda y la cabecera 2 celdas.") + "\r\n"},
    // A lone CR ends a row and not a line.
    {"solo_cr", "Nota;TxtM1\rA;900\rB\r", AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\nA;900" + Calculada + "\nB;" +
         Rechazada("La fila de la línea 1 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"comilla_abierta_tras_un_salto_entre_comillas", "Nota;TxtM1\n\"a\nb\";\"x\ny\n",
     AlgunaRechazada,
     "Nota;TxtM1" + Columnas + "\n\"a\nb\";" +
         Rechazada("Falta la comilla que cierra el campo que empieza en la línea 3: el resto de "
                   "la entrada no se lee.") +
         "\n"},
    {"cabecera_en_dos_lineas", "\"No\nta\";TxtM1\nA;900\nB\n", AlgunaRechazada,
     "\"No\nta\";TxtM1" + Columnas + "\nA;900" + Calculada + "\nB;" +
         Rechazada("La fila de la línea 4 tiene 1 celda y la cabecera 2 celdas.") + "\n"},
    {"campo_repetido", "TxtM1;m1 (kn·m)\n1;2\n", EntradaIlegible, "",
     "Las columnas 1 y 2 de la cabecera nombran las dos «M1 (KN·m)»"},
    {"casilla_y_campo_que_no_es_numero", "ChkCemento;Txtvsup\nquizá;0.6\nno;\n", AlgunaRechazada,
     "ChkCemento;Txtvsup" + Columnas +
         "\nquizá;0.6;;8;;;;;;;;;;El valor de «Cemento de "
         "endurecimiento rápido» ha de ser sí o no (también 1 o 0, verdadero o falso, true o "
         "false).\nno;;26,67;8;;;;;;;;;;El valor de «vsup» no es un número.\n"},
};

class ArchivoRaroPrueba : public testing::TestWithParam<CasoArchivo> {};

// The block sizes of a case: the default one, and in a short input every size up to its length,
// so that a cut falls after each record end in turn, next to quotes and within CR LF.
std::vector<std::size_t> Tamanos(const std::string& entrada) {
    std::vector<std::size_t> tamanos{Ajustes{}.BytesPorBloque};
    for (std::size_t n = 1; n <= std::min<std::size_t>(entrada.size() + 1, 200); ++n)
        tamanos.push_back(n);
    return tamanos;
}

TEST_P(ArchivoRaroPrueba, SalidaYEstado) {
    const CasoArchivo& caso = GetParam();
    for (const std::size_t bytes : Tamanos(caso.entrada)) {
        for (const int hilos : {1, 2, 8}) {
            std::istringstream entrada(caso.entrada);
            std::ostringstream salida;
            Ajustes ajustes;
            ajustes.BytesPorBloque = bytes;
            ajustes.Hilos = hilos;
            const auto r = Procesar(entrada, salida, ajustes);
            const std::string error = r ? std::string() : r.error().Mensaje;
            const std::string donde =
                std::to_string(bytes) + " bytes por bloque, " + std::to_string(hilos) + " hilos";
            EXPECT_EQ(Estado(r), caso.estado) << donde << ": " << error;
            EXPECT_EQ(salida.str(), caso.salida) << donde;
            if (caso.estado == EntradaIlegible) {
                EXPECT_NE(error.find(caso.error), std::string::npos) << error;
            }
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Archivos, ArchivoRaroPrueba, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoArchivo>& i) {
                             return std::string(i.param.nombre);
                         });

// An output read again as an input: its day and strength columns feed nothing, and the day is
// still the input's own.
TEST(SalidaLeidaDeNuevo, SusColumnasSeCopianSinUsar) {
    const auto lote = [](const std::string& texto, std::string& informe) {
        std::istringstream entrada(texto);
        std::ostringstream salida;
        Ajustes ajustes;
        ajustes.Informe = [&](const std::string& i) { informe = i; };
        EXPECT_EQ(Estado(Procesar(entrada, salida, ajustes)), TodasCalculadas);
        return salida.str();
    };
    std::string informe;
    const std::string primera = lote("TxtDia;ChkCemento\n2;no\n", informe);
    ASSERT_EQ(primera.substr(0, primera.find('\n')), "TxtDia;ChkCemento" + Columnas);
    const std::string segunda = lote(primera, informe);
    EXPECT_EQ(informe.substr(informe.find("Copiadas")),
              "Copiadas sin usar: «fck,j (MPa)»; «Día j usado»; «Advertencia»; «Pmáx (KN)»; «Pmín "
              "(KN)»; «Incr. (KN)»; «Incr. (%)»; «P1_2 (KN)»; «e1_2 (m)»; «P2_3 (KN)»; «e2_3 (m)»; "
              "«Mensaje».\n");
    // The same added cells after the first run's.
    const std::string filaPrimera = primera.substr(primera.find('\n') + 1);
    const std::string filaSegunda = segunda.substr(segunda.find('\n') + 1);
    const std::string anadidas = filaPrimera.substr(std::string("2;no").size());
    EXPECT_EQ(filaSegunda, filaPrimera.substr(0, filaPrimera.size() - 1) + anadidas);
}

TEST(ResumenDeRechazadas, CuentaYPrimeraLinea) {
    std::istringstream entrada("TxtM1\n900\nx\n900\n\ny\n");
    std::ostringstream salida;
    const auto r = Procesar(entrada, salida, {});
    EXPECT_EQ(Estado(r), AlgunaRechazada);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Filas, 4u);
    EXPECT_EQ(r->Rechazadas, 2u);
    EXPECT_EQ(r->LineaPrimeraRechazada, 3u);
    EXPECT_EQ(r->PrimerMensaje, "El valor de «M1 (KN·m)» no es un número.");
}

TEST(SeparadorPedido, MandaSobreElDeLaCabecera) {
    // The header has a ';', yet the file is read with ','.
    std::istringstream entrada("Nota;x,TxtM1\na;b,900\n");
    std::ostringstream salida;
    Ajustes ajustes;
    ajustes.Separador = ',';
    EXPECT_EQ(Estado(Procesar(entrada, salida, ajustes)), TodasCalculadas);
    EXPECT_EQ(salida.str().substr(0, 22), "Nota;x,TxtM1,\"fck,j (M");
}

TEST(CeldaDemasiadoLarga, ParaLaLecturaConSuLinea) {
    std::istringstream entrada("Nota;TxtM1\nA;900\n\"" + std::string(LimiteCelda + 10, 'x') +
                               "\";900\n");
    std::ostringstream salida;
    const auto r = Procesar(entrada, salida, {});
    ASSERT_EQ(Estado(r), EntradaIlegible);
    EXPECT_NE(r.error().Mensaje.find("La celda que empieza en la línea 3 pasa de 16 MiB"),
              std::string::npos)
        << r.error().Mensaje;
}

} // namespace
