// The frozen records: computing one, and writing and reading the table they are kept in.
#include "CalculosCongelados.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <utility>

#ifndef PRETENSADO_CALCULOS_CONGELADOS
#error "PRETENSADO_CALCULOS_CONGELADOS: la ruta de la tabla"
#endif

namespace pretensado::prueba {
namespace {

// The columns of the table, in order: the inputs, then the outputs.
constexpr std::pair<const char*, std::string TextosDatos::*> CamposDatos[] = {
    {"TxtM1", &TextosDatos::TxtM1},       {"TxtMkfrec", &TextosDatos::TxtMkfrec},
    {"Txtfckj", &TextosDatos::Txtfckj},   {"Cmbfck", &TextosDatos::Cmbfck},
    {"Txtvsup", &TextosDatos::Txtvsup},   {"Txtvinf", &TextosDatos::Txtvinf},
    {"Txtcsup", &TextosDatos::Txtcsup},   {"Txtcinf", &TextosDatos::Txtcinf},
    {"TxtInerc", &TextosDatos::TxtInerc}, {"Txte0", &TextosDatos::Txte0}};
constexpr std::pair<const char*, std::string SalidasCongeladas::*> CamposFckj[] = {
    {"Advertencia", &SalidasCongeladas::Advertencia}, {"TextoDia", &SalidasCongeladas::TextoDia},
    {"TextoFckj", &SalidasCongeladas::TextoFckj},     {"FalloFckj", &SalidasCongeladas::FalloFckj},
    {"ControlFckj", &SalidasCongeladas::ControlFckj}, {"Fallo", &SalidasCongeladas::Fallo},
    {"Control", &SalidasCongeladas::Control}};
constexpr std::pair<const char*, std::string TextosResultado::*> CamposResultado[] = {
    {"TxtPmax", &TextosResultado::TxtPmax},
    {"TxtPmin", &TextosResultado::TxtPmin},
    {"TxtDiferencia", &TextosResultado::TxtDiferencia},
    {"TxtDifPorc", &TextosResultado::TxtDifPorc},
    {"TxtP12", &TextosResultado::TxtP12},
    {"Txte12", &TextosResultado::Txte12},
    {"TxtP23", &TextosResultado::TxtP23},
    {"Txte23", &TextosResultado::Txte23}};

using Celdas = std::vector<std::string>;

Celdas Nombres() {
    Celdas c{"Fila", "ChkCemento", "TxtDia"};
    for (const auto& [nombre, campo] : CamposDatos)
        c.push_back(nombre);
    c.push_back("Cursor");
    for (const auto& [nombre, campo] : CamposFckj)
        c.push_back(nombre);
    for (const auto& [nombre, campo] : CamposResultado)
        c.push_back(nombre);
    c.push_back("Lectura");
    return c;
}

std::string TextoX(double x) {
    char b[32];
    const auto fin = std::to_chars(b, b + sizeof b, x).ptr;
    return std::string(b, fin);
}

std::string Posiciones(const std::vector<double>& xs) {
    std::string t;
    for (double x : xs)
        t += (t.empty() ? "" : " ") + TextoX(x);
    return t;
}

std::optional<std::vector<double>> LeerPosiciones(std::string_view t) {
    std::vector<double> xs;
    while (!t.empty()) {
        double x = 0;
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
        if (ec != std::errc())
            return std::nullopt;
        xs.push_back(x);
        t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
        if (!t.empty()) {
            if (t.front() != ' ')
                return std::nullopt;
            t.remove_prefix(1);
        }
    }
    return xs;
}

Celdas CeldasDe(const RegistroCongelado& r) {
    const DisenoCongelado& d = r.diseno;
    Celdas c{d.nombre, d.cementoRapido ? "sí" : "no", d.dia};
    for (const auto& [nombre, campo] : CamposDatos)
        c.push_back(d.textos.*campo);
    c.push_back(Posiciones(d.lecturas));
    for (const auto& [nombre, campo] : CamposFckj)
        c.push_back(r.salidas.*campo);
    for (const auto& [nombre, campo] : CamposResultado)
        c.push_back(r.salidas.Textos.*campo);
    c.push_back(r.salidas.Lecturas);
    return c;
}

Esperado<RegistroCongelado> RegistroDe(const Celdas& c) {
    RegistroCongelado r;
    DisenoCongelado& d = r.diseno;
    std::size_t i = 0;
    d.nombre = c[i++];
    if (c[i] != "sí" && c[i] != "no")
        return Fallo{"ChkCemento no es «sí» ni «no»", {}};
    d.cementoRapido = c[i++] == "sí";
    d.dia = c[i++];
    for (const auto& [nombre, campo] : CamposDatos)
        d.textos.*campo = c[i++];
    const auto xs = LeerPosiciones(c[i++]);
    if (!xs)
        return Fallo{"Cursor no es una lista de posiciones", {}};
    d.lecturas = *xs;
    for (const auto& [nombre, campo] : CamposFckj)
        r.salidas.*campo = c[i++];
    for (const auto& [nombre, campo] : CamposResultado)
        r.salidas.Textos.*campo = c[i++];
    r.salidas.Lecturas = c[i++];
    return r;
}

// A cell's text with its tab, line end and backslash written as \t, \n, \r and \\.
std::string Escapar(std::string_view t) {
    std::string e;
    for (char ch : t) {
        switch (ch) {
        case '\\':
            e += "\\\\";
            break;
        case '\t':
            e += "\\t";
            break;
        case '\n':
            e += "\\n";
            break;
        case '\r':
            e += "\\r";
            break;
        default:
            e += ch;
        }
    }
    return e;
}

std::optional<std::string> Desescapar(std::string_view e) {
    std::string t;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] != '\\') {
            t += e[i];
            continue;
        }
        if (++i == e.size())
            return std::nullopt;
        switch (e[i]) {
        case '\\':
            t += '\\';
            break;
        case 't':
            t += '\t';
            break;
        case 'n':
            t += '\n';
            break;
        case 'r':
            t += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return t;
}

std::string Unir(const Celdas& c) {
    std::string linea;
    for (std::size_t i = 0; i < c.size(); ++i)
        linea += (i ? "\t" : "") + Escapar(c[i]);
    return linea;
}

} // namespace

SalidasCongeladas CalcularCongelado(const DisenoCongelado& d) {
    SalidasCongeladas s;
    const ResultadoFckj f = CalcularFckj(d.textos.Cmbfck, d.dia, d.cementoRapido);
    s.Advertencia = f.Advertencia ? "sí" : "no";
    s.TextoDia = f.TextoDia.value_or("");
    s.TextoFckj = f.TextoFckj.value_or("");
    if (f.Error) {
        s.FalloFckj = f.Error->Mensaje;
        s.ControlFckj = f.Error->Control;
    }
    const Esperado<DatosDiseno> datos = LeerDatos(d.textos);
    if (!datos) {
        s.Fallo = datos.error().Mensaje;
        s.Control = datos.error().Control;
        return s;
    }
    const Esperado<Calculo> c = CalcularResultados(*datos);
    if (!c) {
        s.Fallo = c.error().Mensaje;
        s.Control = c.error().Control;
        return s;
    }
    s.Textos = c->Textos;
    const Esperado<Diagrama> dg = AjustarDiagrama(*datos, c->Resultado, AnchoGrafico, AltoGrafico);
    if (!dg)
        return s;
    for (double x : d.lecturas) {
        const LecturaCursor l = LeerCursor(x, dg->Escala, d.textos.Txte0);
        s.Lecturas += (s.Lecturas.empty() ? "" : " | ") + l.TextoP + " | " + l.TextoPxe;
    }
    return s;
}

std::string CabeceraCongelados() {
    return Unir(Nombres());
}

std::string LineaCongelada(const RegistroCongelado& r) {
    return Unir(CeldasDe(r));
}

std::string DescribirDiseno(const DisenoCongelado& d) {
    const Celdas nombres = Nombres();
    const Celdas celdas = CeldasDe({d, {}});
    std::string t = d.nombre + ":";
    for (std::size_t i = 1; i < nombres.size() && nombres[i] != "Advertencia"; ++i)
        t += " " + nombres[i] + "=«" + Escapar(celdas[i]) + "»";
    return t;
}

std::string Diferencias(const SalidasCongeladas& guardadas, const SalidasCongeladas& obtenidas) {
    const Celdas nombres = Nombres();
    const Celdas a = CeldasDe({{}, guardadas});
    const Celdas b = CeldasDe({{}, obtenidas});
    std::string t;
    for (std::size_t i = 0; i < nombres.size(); ++i)
        if (a[i] != b[i])
            t += nombres[i] + ": «" + Escapar(a[i]) + "» guardado, «" + Escapar(b[i]) + "» ahora\n";
    return t;
}

std::filesystem::path ArchivoCongelados() {
    return PRETENSADO_CALCULOS_CONGELADOS;
}

Esperado<std::vector<RegistroCongelado>> LeerCongelados(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada)
        return Fallo{"no se puede abrir " + archivo.string(), {}};
    const std::string texto((std::istreambuf_iterator<char>(entrada)),
                            std::istreambuf_iterator<char>());
    const std::size_t columnas = Nombres().size();
    std::vector<RegistroCongelado> registros;
    bool cabecera = false;
    std::size_t numero = 0;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        const std::string_view linea(texto.data() + inicio, fin - inicio);
        inicio = fin + 1;
        ++numero;
        const auto fallo = [&](const std::string& que) {
            return Fallo{archivo.string() + ":" + std::to_string(numero) + ": " + que, {}};
        };
        if (linea.empty() || linea.front() == '#')
            continue;
        if (!cabecera) {
            if (linea != CabeceraCongelados())
                return fallo("la cabecera no es «" + CabeceraCongelados() + "»");
            cabecera = true;
            continue;
        }
        Celdas celdas;
        for (std::size_t a = 0;;) {
            const std::size_t b = linea.find('\t', a);
            const auto celda = Desescapar(linea.substr(a, b - a));
            if (!celda)
                return fallo("una barra invertida sin sentido");
            celdas.push_back(*celda);
            if (b == std::string_view::npos)
                break;
            a = b + 1;
        }
        if (celdas.size() != columnas)
            return fallo(std::to_string(celdas.size()) + " columnas en vez de " +
                         std::to_string(columnas));
        const Esperado<RegistroCongelado> r = RegistroDe(celdas);
        if (!r)
            return fallo(r.error().Mensaje);
        registros.push_back(*r);
    }
    if (!cabecera)
        return Fallo{archivo.string() + ": sin cabecera", {}};
    return registros;
}

} // namespace pretensado::prueba
