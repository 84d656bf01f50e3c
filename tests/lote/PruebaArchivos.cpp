// Odd files through the whole batch: each gives its exact output and status, whatever the block
// size (every place of a cut in the short ones) and the number of threads; sections against
// their columns written by hand.
#include "lote/Lote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace pretensado::lote;

namespace {

// The vertex 1-4, the band at Pmáx and the strands come after the first eight results.
const std::string Columnas = ";fck,j (MPa);Día j usado;Advertencia;Pmáx (KN);Pmín (KN);Incr. (KN);"
                             "Incr. (%);P1_2 (KN);e1_2 (m);P2_3 (KN);e2_3 (m);P1_4 (KN);e1_4 (m);"
                             "e mín en Pmáx (m);e máx en Pmáx (m);Cordones;Mensaje";
// The columns added to a design with the form's starting texts.
const std::string Calculada = ";30,48;8;;2718,21;2222,14;496,07;18,25;5987,39;0,336;12761,16;0,052;"
                              "1846,97;0,642;0,372;0,5;12;";
// With e0 0,8: no range, the strands for P1_4.
const std::string NoCorta =
    ";30,48;8;;No corta;;;;5987,39;0,336;12761,16;0,052;1846,97;0,642;;;10;";

std::string Rechazada(const std::string& mensaje) {
    return std::string(17, ';') + mensaje;
}

// A row refused with the day of the form's starting texts.
std::string RechazadaDia8(const std::string& mensaje) {
    return ";;8" + std::string(15, ';') + mensaje;
}

// The columns a section adds, and its texts for a rectangle 0,6 × 1,2 with the design that has
// e0 = 0,5 (the form's, or from a cover of 0,1) calculated.
const std::string Geometria = ";A (m²);vsup (m);vinf (m);csup (m);cinf (m);Inerc. (m⁴)";
const std::string Rectangulo = ";0.72;0.6;0.6;0.2;0.2;0.0864";
const std::string CalculadaRectangulo = ";30,48;8;;2727,27;2216,37;510,91;18,73;5985,16;0,337;"
                                        "12769,51;0,052;1833,19;0,646;0,369;0,5;12;";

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
     "Pieza;e0;Nota" + Columnas + "\nP1;0.8;x" + NoCorta + "\n"},
    {"titulo_con_unidad", "Pieza;e0 (m)\nP1;0,8\n", TodasCalculadas,
     "Pieza;e0 (m)" + Columnas + "\nP1;0,8" + NoCorta + "\n"},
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
     "Incr. (%),P1_2 (KN),e1_2 (m),P2_3 (KN),e2_3 (m),P1_4 (KN),e1_4 (m),e mín en Pmáx (m),e máx "
     "en Pmáx (m),Cordones,Mensaje\nA,1750,\"30,48\",8,,\"2718,21\","
     "\"2222,14\",\"496,07\",\"18,25\",\"5987,39\",\"0,336\",\"12761,16\",\"0,052\",\"1846,97\","
     "\"0,642\",\"0,372\",\"0,5\",12,\n"},
    {"separador_tabulador", "Mk,frec (KN·m)\tNota\n1750\t\"a\tb\"\n", TodasCalculadas,
     "Mk,frec (KN·m)\tNota\tfck,j (MPa)\tDía j usado\tAdvertencia\tPmáx (KN)\tPmín (KN)\tIncr. "
     "(KN)\t"
     "Incr. (%)\tP1_2 (KN)\te1_2 (m)\tP2_3 (KN)\te2_3 (m)\tP1_4 (KN)\te1_4 (m)\te mín en Pmáx "
     "(m)\te máx en Pmáx (m)\tCordones\tMensaje\n1750\t\"a\tb\"\t30,48\t8\t\t"
     "2718,21\t2222,14\t496,07\t18,25\t5987,39\t0,336\t12761,16\t0,052\t1846,97\t0,642\t0,372\t"
     "0,5\t12\t\n"},
    {"seccion_con_recubrimiento",
     "Pieza;Sección;Recubrimiento\nA;0 0 / 0,6 0 / 0,6 1,2 / 0 1,2;0,1\n", TodasCalculadas,
     "Pieza;Sección;Recubrimiento" + Geometria + ";e0 (m)" + Columnas +
         "\nA;0 0 / 0,6 0 / 0,6 1,2 / 0 1,2;0,1" + Rectangulo + ";0.5" + CalculadaRectangulo +
         "\n"},
    // vsup agrees with the section, Inerc. is empty and takes the section's: both stay where
    // they are and are not added again.
    {"columnas_que_coinciden_quedan_en_su_sitio", "vsup;Sección;Inerc.\n0,6;rectángulo 0,6 1,2;\n",
     TodasCalculadas,
     "vsup;Sección;Inerc.;A (m²);vinf (m);csup (m);cinf (m)" + Columnas +
         "\n0,6;rectángulo 0,6 1,2;;0.72;0.6;0.2;0.2" + CalculadaRectangulo + "\n"},
    {"columna_que_no_coincide", "Sección;vsup\nrectángulo 0,6 1,2;0,599\n", AlgunaRechazada,
     "Sección;vsup;A (m²);vinf (m);csup (m);cinf (m);Inerc. (m⁴)" + Columnas +
         "\nrectángulo 0,6 1,2;0,599;0.72;0.6;0.2;0.2;0.0864" +
         RechazadaDia8("La columna «vsup» da 0,599 y la sección 0.6: deje la celda vacía o "
                       "escriba el valor de la sección.") +
         "\n"},
    // The row without a section takes its geometry from its own columns, here their defaults.
    {"celda_de_seccion_mala_rechaza_solo_su_fila",
     "Pieza;Sección\nA;rectángulo 0,6 1,2\nB;0 0 / 1 0\nC;\n", AlgunaRechazada,
     "Pieza;Sección" + Geometria + Columnas + "\nA;rectángulo 0,6 1,2" + Rectangulo +
         CalculadaRectangulo + "\nB;0 0 / 1 0;;;;;;" +
         RechazadaDia8("En la columna «Sección»: El contorno tiene menos de tres vértices "
                       "distintos: no encierra ninguna área.") +
         "\nC;;;;;;;" + Calculada + "\n"},
    {"recubrimiento_en_una_fila_sin_seccion", "Sección;Recubrimiento\n;0,1\n", AlgunaRechazada,
     "Sección;Recubrimiento" + Geometria + ";e0 (m)" + Columnas + "\n;0,1;;;;;;;" +
         RechazadaDia8("La celda de «Recubrimiento» da e0 desde la sección, y la de «Sección» "
                       "está vacía.") +
         "\n"},
    {"recubrimiento_sin_columna_de_seccion", "Pieza;Recubrimiento\nA;0,1\n", EntradaIlegible, "",
     "La columna «Recubrimiento» (la 2 de la cabecera) da e0 desde la sección"},
    // The strand by its diameter, with comma or point: 2222,14 kN over 139,128 and 208,692 kN.
    {"cordon_por_diametro", "Cordón;TxtM1\n13,0;900\n15.7;900\n", TodasCalculadas,
     "Cordón;TxtM1" + Columnas + "\n13,0;900" + Calculada.substr(0, Calculada.size() - 3) +
         "16;\n15.7;900" + Calculada.substr(0, Calculada.size() - 3) + "11;\n"},
    {"cordon_sin_tilde_con_unidad", "Cordon (mm)\n15,2\n", TodasCalculadas,
     "Cordon (mm)" + Columnas + "\n15,2" + Calculada + "\n"},
    {"cordon_que_no_es_de_la_lista", "Cordón\n12,7\n", AlgunaRechazada,
     "Cordón" + Columnas + "\n12,7;;8" + std::string(15, ';') +
         "El valor de «Cordón» ha de ser el diámetro de un cordón Y1860S7 en mm: 13,0, 15,2 o "
         "15,7.\n"},
    {"cordon_repetido", "Cordón;cordon\n13;13\n", EntradaIlegible, "",
     "Las columnas 1 y 2 de la cabecera nombran las dos «Cordón»"},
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
         "\nquizá;0.6;;8;;;;;;;;;;;;;;;El valor de «Cemento de "
         "endurecimiento rápido» ha de ser sí o no (también 1 o 0, verdadero o falso, true o "
         "false).\nno;;26,67;8;;;;;;;;;;;;;;;El valor de «vsup» no es un número.\n"},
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
              "«P1_4 (KN)»; «e1_4 (m)»; «e mín en Pmáx (m)»; «e máx en Pmáx (m)»; «Cordones»; "
              "«Mensaje».\n");
    // The same added cells after the first run's.
    const std::string filaPrimera = primera.substr(primera.find('\n') + 1);
    const std::string filaSegunda = segunda.substr(segunda.find('\n') + 1);
    const std::string anadidas = filaPrimera.substr(std::string("2;no").size());
    EXPECT_EQ(filaSegunda, filaPrimera.substr(0, filaPrimera.size() - 1) + anadidas);
}

std::string Lote(const std::string& texto, EstadoSalida estado = TodasCalculadas) {
    std::istringstream entrada(texto);
    std::ostringstream salida;
    const auto r = Procesar(entrada, salida, {});
    EXPECT_EQ(Estado(r), estado) << (r ? std::string() : r.error().Mensaje);
    return salida.str();
}

std::vector<std::string> Partir(const std::string& linea) {
    std::vector<std::string> celdas(1);
    for (const char c : linea)
        if (c == ';')
            celdas.emplace_back();
        else
            celdas.back() += c;
    return celdas;
}

// The section's geometry and the same texts typed in their columns give the same results.
struct CasoEquivalente {
    const char* nombre;
    const char* seccion;
    const char* recubrimiento;
};

void PrintTo(const CasoEquivalente& c, std::ostream* os) {
    *os << c.nombre;
}

class SeccionEquivalentePrueba : public testing::TestWithParam<CasoEquivalente> {};

TEST_P(SeccionEquivalentePrueba, ComoSusColumnasEscritas) {
    const CasoEquivalente& caso = GetParam();
    const std::string conSeccion = Lote("Sección;Recubrimiento\n" + std::string(caso.seccion) +
                                        ";" + caso.recubrimiento + "\n");
    const auto filas = conSeccion.substr(conSeccion.find('\n') + 1);
    const std::vector<std::string> celdas = Partir(filas.substr(0, filas.size() - 1));
    // Sección, Recubrimiento, A, the five fields, e0 and the added columns.
    ASSERT_EQ(celdas.size(), 2 + 7 + ColumnasSalida.size()) << filas;
    const std::string escritas = celdas[3] + ";" + celdas[4] + ";" + celdas[5] + ";" + celdas[6] +
                                 ";" + celdas[7] + ";" + (celdas[8].empty() ? "0.5" : celdas[8]);
    const std::string aMano =
        Lote("Txtvsup;Txtvinf;Txtcsup;Txtcinf;TxtInerc;Txte0\n" + escritas + "\n");
    const std::string resultados = aMano.substr(aMano.find('\n') + 1 + escritas.size());
    EXPECT_EQ(filas.substr(filas.size() - resultados.size()), resultados);
    EXPECT_EQ(celdas.back(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Secciones, SeccionEquivalentePrueba,
    testing::Values(
        CasoEquivalente{"poligono_con_hueco",
                        "0 0 / 2 0 / 2 1,5 / 0 1,5 | 0,5 0,5 / 1,5 0,5 / 1,5 1 / 0,5 1", ""},
        CasoEquivalente{"t_invertida_con_recubrimiento", "T invertida 1,2 0,2 0,3 1", "0,08"},
        CasoEquivalente{"cajon", "cajón 2 1,5 0,2 0,25 0,2", "0.1"},
        CasoEquivalente{"viga_aashto_iv", "AASHTO IV", "0,1"},
        CasoEquivalente{"viga_bt_72", "bt-72", ""}),
    [](const testing::TestParamInfo<CasoEquivalente>& i) { return std::string(i.param.nombre); });

// An output with a section read again: its geometry columns now feed their fields and agree with
// the section; the area is copied and added again.
TEST(SalidaLeidaDeNuevo, ConSeccionSusColumnasCoinciden) {
    const std::string primera = Lote("Pieza;Sección;Recubrimiento\nA;AASHTO IV;0,1\n");
    const std::string segunda = Lote(primera);
    const std::string cabecera = primera.substr(0, primera.find('\n'));
    EXPECT_EQ(segunda.substr(0, segunda.find('\n')), cabecera + ";A (m²)" + Columnas);
    const std::string fila = primera.substr(primera.find('\n') + 1);
    const std::string anadidas = fila.substr(fila.find(";0.50903"));
    const std::string area = anadidas.substr(0, anadidas.find(';', 1));
    const std::string resultados = fila.substr(fila.find(";30,48"));
    EXPECT_EQ(segunda.substr(segunda.find('\n') + 1),
              fila.substr(0, fila.size() - 1) + area + resultados);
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
