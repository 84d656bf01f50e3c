// Writes the calculation's frozen records, the table that the reference test and the reference
// fuzz target replay, to standard output. Not run by the tests: regenerate the table only when
// the program's texts change on purpose, and read the diff before committing it:
//   build/w/tests/soporte/generar_calculos > tests/soporte/datos/calculos.tsv
// The designs: the batch benchmark's generated ones (a thousand times larger now and then), each
// field of the data form's defaults replaced in turn by texts at the edges of the number entry,
// the designs that found faults, and generated designs with edge texts put in at random.
#include "CalculosCongelados.h"
#include "Defectos.h"
#include "Disenos.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::prueba {
namespace {

using bench::Mezclar;

// Texts at the edges of the number entry and of float and double range (the entry takes no
// exponent: those texts are no numbers).
const std::vector<std::string> TextosBorde = [] {
    const std::string ceros38(38, '0'), ceros44(44, '0'), ceros323(323, '0');
    return std::vector<std::string>{
        "0", "-0", "1", "-1", "0,5", ".5", "5.", "-,5", "0,1", "0.1", "16777217", "9999999",
        "0.19900002", "1e5", "2E-3", "1e", "", " ", "abc", "1\n2", "1\r", "1.750", "1.750,5",
        "1 750,5", "1,750.5", "nan", "inf", "-inf", "∞", "+1", " 1", "1 ", "0x10", "1,5,5", "-",
        "٣", "½",
        // The largest float, halfway above it (which rounds beyond) and just under halfway.
        "340282346638528859811704183484516925440", "340282356779733661637539395458142568448",
        "340282356779733661637539395458142568447", "-340282356779733661637539395458142568448",
        "1" + ceros38 + "0", "10000000000000000000000000000", "1" + ceros38.substr(0, 20),
        "0," + ceros38.substr(0, 20) + "1",
        // The smallest float, under half of it (which rounds to zero), and 1e-38.
        "0," + ceros44 + "1", "0," + ceros44 + "07", "-0," + ceros44 + "07",
        "0," + ceros38.substr(1) + "1", "0,000000000000000000000000000000000000000000001401298",
        // Beyond double range and under half of its smallest value.
        "1" + ceros323.substr(0, 309), "0," + ceros323 + "1"};
}();
// Days at the ends of the two ranges of the strength coefficient, and beyond them.
const char* const DiasBorde[] = {"2",     "2,99", "3",     "3.01", "6,99", "7",    "7.01", "7,5",
                                 "27.99", "28",   "28,01", "29",   "-3",   "0.08", "40",   "1e2"};

struct CampoTexto {
    const char* nombre;
    std::string TextosDatos::*campo;
};
const CampoTexto CamposNumero[] = {
    {"TxtM1", &TextosDatos::TxtM1},     {"TxtMkfrec", &TextosDatos::TxtMkfrec},
    {"Cmbfck", &TextosDatos::Cmbfck},   {"Txtvsup", &TextosDatos::Txtvsup},
    {"Txtvinf", &TextosDatos::Txtvinf}, {"Txtcsup", &TextosDatos::Txtcsup},
    {"Txtcinf", &TextosDatos::Txtcinf}, {"TxtInerc", &TextosDatos::TxtInerc},
    {"Txte0", &TextosDatos::Txte0}};

// The strength field as the data form fills it: the strength on the day, or the default where
// there is none.
void LlenarFckj(DisenoCongelado& d) {
    d.textos.Txtfckj =
        CalcularFckj(d.textos.Cmbfck, d.dia, d.cementoRapido).TextoFckj.value_or("30,48");
}

DisenoCongelado PorDefecto(std::string nombre) {
    DisenoCongelado d{std::move(nombre), true, "8", TextosPorDefecto(), {}};
    LlenarFckj(d);
    return d;
}

// A design in the batch's generated columns:
// TxtM1;TxtMkfrec;Cmbfck;TxtDia;ChkCemento;Txtvsup;Txtvinf;Txtcsup;Txtcinf;TxtInerc;Txte0.
DisenoCongelado Generado(std::uint64_t i) {
    std::vector<std::string> c;
    std::string fila = bench::FilaDiseno(i);
    fila.pop_back();
    for (std::size_t inicio = 0;;) {
        const std::size_t fin = fila.find(';', inicio);
        c.push_back(fila.substr(inicio, fin - inicio));
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    DisenoCongelado d;
    d.nombre = "generado " + std::to_string(i);
    d.textos = TextosDatos{.TxtM1 = c[0],
                           .TxtMkfrec = c[1],
                           .Txtfckj = "",
                           .Cmbfck = c[2],
                           .Txtvsup = c[5],
                           .Txtvinf = c[6],
                           .Txtcsup = c[7],
                           .Txtcinf = c[8],
                           .TxtInerc = c[9],
                           .Txte0 = c[10]};
    d.dia = c[3];
    d.cementoRapido = c[4] == "sí";
    // Now and then a beam a thousand times larger (moments and inertia), whose forces of millions
    // of kN take the long way to their texts.
    if (i % 7 == 3) {
        d.nombre += " ×1000";
        d.textos.TxtM1 += "000";
        d.textos.TxtMkfrec += "000";
        d.textos.TxtInerc = d.textos.TxtInerc.substr(2); // "0.086" gives "086"
    }
    LlenarFckj(d);
    return d;
}

// A design as the calculation fuzz targets take it: the cement box ("0" for normal), TxtM1,
// TxtMkfrec, Cmbfck, TxtDia, Txtvsup, Txtvinf, Txtcsup, Txtcinf, TxtInerc, Txte0 and a text typed
// over Txtfckj, one a line, each missing one the default.
DisenoCongelado DeLineas(std::string nombre, std::string_view texto) {
    std::vector<std::string> l;
    for (;;) {
        const std::size_t fin = texto.find('\n');
        l.emplace_back(texto.substr(0, fin));
        if (fin == std::string_view::npos)
            break;
        texto.remove_prefix(fin + 1);
    }
    DisenoCongelado d = PorDefecto(std::move(nombre));
    const auto linea = [&](std::size_t i, std::string& destino) {
        if (i < l.size())
            destino = l[i];
    };
    d.cementoRapido = l[0] != "0";
    linea(1, d.textos.TxtM1);
    linea(2, d.textos.TxtMkfrec);
    linea(3, d.textos.Cmbfck);
    linea(4, d.dia);
    linea(5, d.textos.Txtvsup);
    linea(6, d.textos.Txtvinf);
    linea(7, d.textos.Txtcsup);
    linea(8, d.textos.Txtcinf);
    linea(9, d.textos.TxtInerc);
    linea(10, d.textos.Txte0);
    LlenarFckj(d);
    linea(11, d.textos.Txtfckj);
    return d;
}

// The designs that found faults or stand at a turn of the rules.
const std::pair<const char*, const char*> Escogidos[] = {
    {"e0 en cinf: paralela a las rectas 1 y 3",
     "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.199"},
    {"e0 en -csup: paralela a las rectas 2 y 4",
     "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n-0.199"},
    {"e0 en cinf, al otro lado de la recta 1",
     "1\n3e4\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.199"},
    {"e0 en -csup, al otro lado de la recta 4",
     "1\n900\n1e5\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n-0.199"},
    {"cinf + csup cero", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n-0.199\n0.086\n0.5"},
    {"cinf + csup fuera de rango", "1\n900\n1750\n40\n8\n0.6\n0.6\n3e38\n3e38\n0.086\n0.5"},
    {"vinf fuera de rango en vacío", "1\n900\n1750\n40\n8\n0.6\n3.3e38\n0.199\n0.199\n0.086\n0.5"},
    {"todo cero", "1\n0\n0\n40\n8\n0\n0\n0\n0\n0\n0"},
    {"fuerzas diminutas", "1\n0.009\n0.0175\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.00000086\n0.5"},
    {"fuerzas enormes", "1\n900000\n1750000\n40\n8\n0.6\n0.6\n0.199\n0.199\n86000\n0.5"},
    {"fuerzas grandes", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n86\n0.5"},
    {"fuerzas más allá de float", "1\n1e37\n2e37\n40\n8\n0.6\n0.6\n0.199\n0.199\n3e36\n0.5"},
    {"fck,j escrito y día 28", "0\n900\n1750\n45\n28\n0.6\n0.7\n0.21\n0.18\n0.086\n0.5\n31,5"},
    {"fck,j escrito cero", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5\n0"},
    {"fck,j escrito con exponente", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5\n1e5"},
    {"fck,j escrito enorme", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5\n3e38"},
    {"porcentaje más allá de float",
     "\n0\n90\n4\n\n9\n-2\n8\n-48400070418387845840704183811737845840"},
    {"paralela bajo la recta 3", "1\n900\n300\n40\n.08\n6199\n0.199\n0.086\n0.5"},
    {"e0 bajo cinf sobre la recta 3",
     "1\n900\n1750\n086\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.8"},
    {"e0 0,05: máximo en P3e", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.05"},
    {"e0 0,8: no corta", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.8"},
    {"Mk,frec 300: Pmín 0", "1\n900\n300\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5"},
    {"Mk,frec 400: P2_3 entero", "1\n900\n400\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5"},
    {"día 6, cemento normal, fck 30: empate",
     "0\n900\n1750\n30\n6\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5"},
    {"día 7, cemento normal, fck 30", "0\n900\n1750\n30\n7\n0.6\n0.6\n0.199\n0.199\n0.086\n0.5"},
    {"e0 de mil cifras", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n0.086\n1e-1000"},
    {"secciones invertidas", "1\n900\n1750\n40\n8\n-0.6\n-0.6\n-0.199\n-0.199\n0.086\n0.5"},
    {"inercia negativa", "1\n900\n1750\n40\n8\n0.6\n0.6\n0.199\n0.199\n-0.086\n0.5"},
};

// The edge texts put one at a time into each field of the defaults, and the days into both
// cements.
void Bordes(std::vector<DisenoCongelado>& disenos) {
    for (const CampoTexto& c : CamposNumero)
        for (const std::string& t : TextosBorde) {
            DisenoCongelado d = PorDefecto(std::string("borde ") + c.nombre);
            d.textos.*c.campo = t;
            LlenarFckj(d);
            disenos.push_back(d);
        }
    for (const std::string& t : TextosBorde) {
        DisenoCongelado d = PorDefecto("borde Txtfckj");
        d.textos.Txtfckj = t;
        disenos.push_back(d);
    }
    for (bool rapido : {true, false}) {
        for (const char* t : DiasBorde) {
            DisenoCongelado d =
                PorDefecto(rapido ? "borde TxtDia" : "borde TxtDia, cemento normal");
            d.cementoRapido = rapido;
            d.dia = t;
            LlenarFckj(d);
            disenos.push_back(d);
        }
        for (const std::string& t : TextosBorde) {
            DisenoCongelado d =
                PorDefecto(rapido ? "borde TxtDia" : "borde TxtDia, cemento normal");
            d.cementoRapido = rapido;
            d.dia = t;
            LlenarFckj(d);
            disenos.push_back(d);
        }
    }
}

// Generated designs with edge texts put in at random, e0 now and then on a limit line.
DisenoCongelado Mezclado(std::uint64_t i) {
    DisenoCongelado d = Generado(100000 + i);
    d.nombre = "mezclado " + std::to_string(i);
    std::uint64_t h = Mezclar(i ^ 0xC0FFEEull);
    const auto tomar = [&h](std::uint64_t n) {
        const std::uint64_t v = h % n;
        h = h / n ^ Mezclar(h);
        return v;
    };
    const std::size_t NumBordes = TextosBorde.size();
    for (const CampoTexto& c : CamposNumero)
        if (tomar(6) == 0)
            d.textos.*c.campo = TextosBorde[tomar(NumBordes)];
    if (tomar(5) == 0)
        d.dia = tomar(2) ? DiasBorde[tomar(std::size(DiasBorde))] : TextosBorde[tomar(NumBordes)];
    switch (tomar(8)) {
    case 0:
        d.textos.Txte0 = d.textos.Txtcinf;
        break;
    case 1:
        d.textos.Txte0 = "-" + d.textos.Txtcsup;
        break;
    default:
        break;
    }
    LlenarFckj(d);
    if (tomar(10) == 0)
        d.textos.Txtfckj = TextosBorde[tomar(NumBordes)];
    return d;
}

// What kind of outcome a record has: its failures without their numbers and field names, and
// whether a range was found.
std::string Clase(const SalidasCongeladas& s) {
    std::string t = s.FalloFckj + "|" + s.Fallo + "|" + s.Textos.TxtPmax.substr(0, 2) + "|" +
                    s.Textos.TxtPmin.substr(0, 1);
    for (std::size_t a; (a = t.find("«")) != std::string::npos;)
        t.erase(a, t.find("»", a) + std::string_view("»").size() - a);
    std::erase_if(t, [](char ch) { return ch >= '0' && ch <= '9'; });
    return t;
}

// Two cursor positions for each record: one of the form's steps over the area and a little
// beyond it, and one of the places the fuzz targets look at.
std::vector<double> Posiciones(std::uint64_t fila) {
    const std::uint64_t h = Mezclar(fila ^ 0x51EDull);
    const double fijas[] = {0, 1, 7.5, AnchoGrafico / 3, AnchoGrafico / 2, AnchoGrafico};
    return {15.0 * static_cast<double>(h % 345) - 15, fijas[(h >> 32) % std::size(fijas)]};
}

} // namespace
} // namespace pretensado::prueba

int main(int argc, char**) {
    using namespace pretensado;
    using namespace pretensado::prueba;
    if (argc != 1) {
        std::fputs("Uso: generar_calculos > calculos.tsv\n", stderr);
        return 2;
    }
    std::vector<DisenoCongelado> disenos;
    for (std::uint64_t i = 0; i < 3000; ++i)
        disenos.push_back(Generado(i));
    Bordes(disenos);
    for (const auto& [nombre, lineas] : Escogidos)
        disenos.push_back(DeLineas(nombre, lineas));
    for (std::uint64_t i = 0; i < 1000; ++i)
        disenos.push_back(Mezclado(i));
    // Then, of many more such designs, the first few of each kind of outcome not yet seen so often:
    // every failure that edge texts reach.
    std::map<std::string, int> clases;
    for (const DisenoCongelado& d : disenos)
        ++clases[Clase(CalcularCongelado(d))];
    for (std::uint64_t i = 1000; i < 300000; ++i) {
        const DisenoCongelado d = Mezclado(i);
        int& vistos = clases[Clase(CalcularCongelado(d))];
        if (vistos < 3) {
            ++vistos;
            disenos.push_back(d);
        }
    }

    std::string salida =
        "# Designs with the texts the program gives for them, written by generar_calculos\n"
        "# (tests/soporte/GenerarCalculos.cpp): regenerated, never edited by hand.\n";
    salida += CabeceraCongelados() + "\n";
    for (std::size_t i = 0; i < disenos.size(); ++i) {
        disenos[i].lecturas = Posiciones(i);
        const SalidasCongeladas s = CalcularCongelado(disenos[i]);
        salida += LineaCongelada({disenos[i], s}) + "\n";
    }
    return std::fwrite(salida.data(), 1, salida.size(), stdout) == salida.size() ? 0 : 1;
}
