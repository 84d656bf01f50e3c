// The section's properties by the shoelace sums, the kinds, the polygon and catalogue texts.
#include "Seccion.h"

#include "NumeroTexto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace pretensado {

// The text of data/vigas.txt, generated into the build at configure time.
extern const char TextoVigasIncorporadas[];

namespace {

std::string Numero(double v) {
    return TextoPantalla(v);
}

// ---------------------------------------------------------------------------------------------
// Geometry of the rings.

double Cruz(Punto o, Punto a, Punto b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int Signo(double v) {
    return (v > 0) - (v < 0);
}

// q on the segment a–b, given the three are collinear.
bool EnSegmento(Punto a, Punto b, Punto q) {
    return std::min(a.x, b.x) <= q.x && q.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= q.y &&
           q.y <= std::max(a.y, b.y);
}

// The closed segments a–b and c–d meet, touching included.
bool SeTocan(Punto a, Punto b, Punto c, Punto d) {
    const int o1 = Signo(Cruz(a, b, c)), o2 = Signo(Cruz(a, b, d));
    const int o3 = Signo(Cruz(c, d, a)), o4 = Signo(Cruz(c, d, b));
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true; // a crossing
    // An end on the other segment: a touch.
    return (o1 == 0 && EnSegmento(a, b, c)) || (o2 == 0 && EnSegmento(a, b, d)) ||
           (o3 == 0 && EnSegmento(c, d, a)) || (o4 == 0 && EnSegmento(c, d, b));
}

// Two edges a–b and b–c that follow each other fold back over each other.
bool SeSolapan(Punto a, Punto b, Punto c) {
    return Cruz(a, b, c) == 0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0;
}

bool AnilloSeCorta(const Anillo& r) {
    const std::size_t n = r.size();
    for (std::size_t i = 0; i < n; ++i)
        if (SeSolapan(r[i], r[(i + 1) % n], r[(i + 2) % n]))
            return true;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // the last edge and the first share the first vertex
            if (SeTocan(r[i], r[(i + 1) % n], r[j], r[(j + 1) % n]))
                return true;
        }
    return false;
}

bool AnillosSeTocan(const Anillo& r, const Anillo& s) {
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < s.size(); ++j)
            if (SeTocan(r[i], r[(i + 1) % r.size()], s[j], s[(j + 1) % s.size()]))
                return true;
    return false;
}

// p strictly inside the ring; p on no edge of it.
bool Dentro(const Anillo& r, Punto p) {
    bool dentro = false;
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        const Punto a = r[i], b = r[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            dentro = !dentro;
    }
    return dentro;
}

// The shoelace sums of a ring: Σa, Σ(x_i + x_{i+1})·a, Σ(y_i + y_{i+1})·a and Σ(y_i² + y_i·y_{i+1}
// + y_{i+1}²)·a.
struct Sumas {
    double a = 0, ax = 0, ay = 0, ayy = 0;
};

Sumas SumasDe(const Anillo& r) {
    Sumas s;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Punto p = r[i], q = r[(i + 1) % r.size()];
        const double a = p.x * q.y - q.x * p.y;
        s.a += a;
        s.ax += (p.x + q.x) * a;
        s.ay += (p.y + q.y) * a;
        s.ayy += (p.y * p.y + p.y * q.y + q.y * q.y) * a;
    }
    return s;
}

std::string Cual(std::size_t anillo, std::size_t total) {
    return total == 1 ? std::string("El contorno") : "El anillo " + std::to_string(anillo + 1);
}

// The rings with vertices repeated at once counted once, each of three vertices at least and
// every coordinate finite.
Esperado<Contorno> Depurar(const Contorno& contorno) {
    if (contorno.empty())
        return Fallo{"La sección no tiene ningún vértice.", ""};
    Contorno anillos;
    for (std::size_t k = 0; k < contorno.size(); ++k) {
        Anillo r;
        for (const Punto& p : contorno[k]) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return Fallo{
                    Cual(k, contorno.size()) + " tiene una coordenada que no es un número.", ""};
            if (r.empty() || !(r.back() == p))
                r.push_back(p);
        }
        while (r.size() > 1 && r.back() == r.front())
            r.pop_back();
        if (r.size() < 3)
            return Fallo{Cual(k, contorno.size()) +
                             " tiene menos de tres vértices distintos: no encierra ninguna área.",
                         ""};
        anillos.push_back(std::move(r));
    }
    return anillos;
}

// Puts the ring of largest area first, as the outline, and moves every vertex so that its first
// vertex is the origin of the sums; returns that vertex.
Punto AlOrigen(Contorno& anillos) {
    std::size_t mayor = 0;
    double area = -1;
    for (std::size_t k = 0; k < anillos.size(); ++k)
        if (const double a = std::fabs(SumasDe(anillos[k]).a); a > area) {
            area = a;
            mayor = k;
        }
    std::swap(anillos[0], anillos[mayor]);
    const Punto origen = anillos[0][0];
    for (Anillo& r : anillos)
        for (Punto& p : r)
            p = {p.x - origen.x, p.y - origen.y};
    return origen;
}

// Why ring k cannot be part of the section: a line, a ring that crosses itself, or a hole that is
// not inside the outline and apart from the other holes.
std::optional<Fallo> DefectoAnillo(const Contorno& anillos, std::size_t k) {
    const Anillo& r = anillos[k];
    // Which ring the user typed it as: the outline is the one the user sees as the first.
    const std::string nombre = Cual(k, anillos.size());
    double minx = r[0].x, maxx = minx, miny = r[0].y, maxy = miny;
    for (const Punto& p : r) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    const double lado = std::max(maxx - minx, maxy - miny);
    const double cero = 1e-12 * lado * lado;
    if (std::all_of(r.begin(), r.end(),
                    [&](const Punto& p) { return std::fabs(Cruz(r[0], r[1], p)) <= cero; }))
        return Fallo{nombre + " tiene área nula: sus vértices están en una línea.", ""};
    if (AnilloSeCorta(r))
        return Fallo{nombre + " se corta o se toca a sí mismo.", ""};
    if (!(std::fabs(SumasDe(r).a) > cero))
        return Fallo{nombre + " tiene área nula.", ""};
    if (k == 0)
        return std::nullopt;
    if (AnillosSeTocan(anillos[0], r))
        return Fallo{nombre + " es un hueco que corta o toca el contorno exterior.", ""};
    if (!Dentro(anillos[0], r[0]))
        return Fallo{nombre + " es un hueco fuera del contorno exterior.", ""};
    for (std::size_t j = 1; j < k; ++j)
        if (AnillosSeTocan(anillos[j], r) || Dentro(anillos[j], r[0]) || Dentro(r, anillos[j][0]))
            return Fallo{nombre + " se cruza o se solapa con otro hueco.", ""};
    return std::nullopt;
}

} // namespace

Esperado<PropiedadesSeccion> CalcularSeccion(const Contorno& contorno) {
    Esperado<Contorno> depurado = Depurar(contorno);
    if (!depurado)
        return depurado.error();
    Contorno anillos = *depurado;
    const Punto origen = AlOrigen(anillos);

    double ymin = anillos[0][0].y, ymax = ymin;
    for (const Punto& p : anillos[0]) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    Sumas total;
    for (std::size_t k = 0; k < anillos.size(); ++k) {
        if (std::optional<Fallo> fallo = DefectoAnillo(anillos, k))
            return *fallo;
        const Sumas s = SumasDe(anillos[k]);
        // The outline adds, the holes take away, whatever way round each was typed.
        const double signo = (s.a > 0) == (k == 0) ? 1.0 : -1.0;
        total.a += signo * s.a;
        total.ax += signo * s.ax;
        total.ay += signo * s.ay;
        total.ayy += signo * s.ayy;
    }
    PropiedadesSeccion p;
    p.A = total.a / 2;
    const double yg = total.ay / (3 * total.a);
    p.I = total.ayy / 12 - p.A * yg * yg;
    p.vsup = ymax - yg;
    p.vinf = yg - ymin;
    if (!(p.A > 0) || !(p.I > 0) || !std::isfinite(p.I))
        return Fallo{"La sección no tiene área ni inercia.", ""};
    p.cinf = p.I / (p.A * p.vsup);
    p.csup = p.I / (p.A * p.vinf);
    p.xg = origen.x + total.ax / (3 * total.a);
    p.yg = origen.y + yg;
    p.ymin = origen.y + ymin;
    p.ymax = origen.y + ymax;
    return p;
}

Esperado<double> ExcentricidadMaxima(const PropiedadesSeccion& p, double recubrimiento) {
    const double canto = p.vsup + p.vinf;
    if (!std::isfinite(recubrimiento) || recubrimiento < 0 || recubrimiento >= canto)
        return Fallo{"El recubrimiento del tendón debe estar entre 0 y el canto de la sección (" +
                         Numero(canto) + " m).",
                     "r"};
    return p.vinf - recubrimiento;
}

std::vector<TextoGeometria> TextosGeometria(const PropiedadesSeccion& p, std::optional<double> e0) {
    const auto texto = [](double v) { return TextoMasCorto(static_cast<float>(v)); };
    std::vector<TextoGeometria> textos = {
        {Entrada::Txtvsup, texto(p.vsup)}, {Entrada::Txtvinf, texto(p.vinf)},
        {Entrada::Txtcsup, texto(p.csup)}, {Entrada::Txtcinf, texto(p.cinf)},
        {Entrada::TxtInerc, texto(p.I)},
    };
    if (e0)
        textos.push_back({Entrada::Txte0, texto(*e0)});
    return textos;
}

// ---------------------------------------------------------------------------------------------
// The kinds.

namespace {

constexpr Dimension DimRectangular[] = {{"b", "Ancho b"}, {"h", "Canto h"}};
constexpr Dimension DimT[] = {{"bf", "Ancho del ala bf"},
                              {"hf", "Espesor del ala hf"},
                              {"bw", "Ancho del alma bw"},
                              {"h", "Canto total h"}};
constexpr Dimension DimDobleT[] = {
    {"bs", "Ancho del ala superior bs"},   {"hs", "Espesor del ala superior hs"},
    {"ts", "Cartabón superior ts", true},  {"bw", "Ancho del alma bw"},
    {"ti", "Cartabón inferior ti", true},  {"bi", "Ancho del ala inferior bi"},
    {"hi", "Espesor del ala inferior hi"}, {"h", "Canto total h"}};
constexpr Dimension DimCajon[] = {{"B", "Ancho exterior B"},
                                  {"H", "Canto exterior H"},
                                  {"e", "Espesor de las almas e"},
                                  {"ls", "Losa superior ls"},
                                  {"li", "Losa inferior li"}};

constexpr DefinicionTipo Tipos[] = {
    {TipoSeccion::Rectangular, "rectangular", "Rectangular", DimRectangular, "rectángulo"},
    {TipoSeccion::T, "T", "T", DimT},
    {TipoSeccion::TInvertida, "T invertida", "T invertida", DimT},
    {TipoSeccion::DobleT, "doble T", "Doble T (I)", DimDobleT},
    {TipoSeccion::Cajon, "cajón", "Cajón", DimCajon},
    {TipoSeccion::Poligono, "polígono", "Polígono", {}},
    {TipoSeccion::Catalogo, "normalizada", "Viga normalizada", {}},
};

// Lower case, and the accented vowels of the keys without their accent.
std::string Plano(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\xC3' && i + 1 < t.size()) {
            const char d = t[i + 1];
            const std::string_view con = "\xA1\xA9\xAD\xB3\xBA\x81\x89\x8D\x93\x9A";
            if (const auto k = con.find(d); k != std::string_view::npos) {
                s += "aeiouaeiou"[k];
                ++i;
                continue;
            }
        }
        s += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Blanks at the ends and runs of blanks inside do not count.
    std::string salida;
    for (const char c : s)
        if (c != ' ' || (!salida.empty() && salida.back() != ' '))
            salida += c;
    while (!salida.empty() && salida.back() == ' ')
        salida.pop_back();
    return salida;
}

Fallo FalloDimension(const Dimension& d, const std::string& motivo) {
    return {"«" + std::string(d.Rotulo) + "» " + motivo, std::string(d.Clave)};
}

// "ancho b y canto h": the kind's dimensions in their order.
std::string ListaDimensiones(const DefinicionTipo& def) {
    std::string lista;
    for (std::size_t i = 0; i < def.Dimensiones.size(); ++i) {
        std::string rotulo(def.Dimensiones[i].Rotulo);
        if (rotulo[0] >= 'A' && rotulo[0] <= 'Z')
            rotulo[0] = static_cast<char>(rotulo[0] - 'A' + 'a');
        lista += (i == 0 ? "" : i + 1 == def.Dimensiones.size() ? " y " : ", ") + rotulo;
    }
    return lista;
}

// "«rectangular», «T», …": the kinds' keys.
std::string ClavesDeTipos() {
    std::string claves;
    for (const DefinicionTipo& d : Tipos)
        claves += (claves.empty() ? "«" : ", «") + std::string(d.Clave) + "»";
    return claves;
}

// A kind by its key, name or synonym, folded once for all the rows of a batch.
std::optional<TipoSeccion> TipoDe(std::string_view nombre) {
    struct Plegados {
        TipoSeccion tipo;
        std::string clave, nombre, sinonimo;
    };
    static const std::vector<Plegados> plegados = [] {
        std::vector<Plegados> p;
        for (const DefinicionTipo& d : Tipos)
            p.push_back({d.Tipo, Plano(d.Clave), Plano(d.Nombre), Plano(d.Sinonimo)});
        return p;
    }();
    const std::string buscado = Plano(nombre);
    for (const Plegados& p : plegados)
        if (buscado == p.clave || buscado == p.nombre ||
            (!p.sinonimo.empty() && buscado == p.sinonimo))
            return p.tipo;
    return std::nullopt;
}

} // namespace

std::span<const DefinicionTipo> TiposSeccion() {
    return Tipos;
}

const DefinicionTipo& Definir(TipoSeccion tipo) {
    return Tipos[static_cast<std::size_t>(tipo)];
}

Esperado<TipoSeccion> LeerTipoSeccion(std::string_view nombre) {
    if (const std::optional<TipoSeccion> tipo = TipoDe(nombre))
        return *tipo;
    return Fallo{"«" + std::string(nombre) + "» no es un tipo de sección; los tipos son " +
                     ClavesDeTipos() + ".",
                 ""};
}

Esperado<Contorno> ConstruirSeccion(TipoSeccion tipo, std::span<const double> dimensiones) {
    const DefinicionTipo& def = Definir(tipo);
    if (def.Dimensiones.empty())
        return Fallo{"La sección «" + std::string(def.Nombre) + "» no se construye con medidas.",
                     ""};
    if (dimensiones.size() != def.Dimensiones.size())
        return Fallo{"La sección «" + std::string(def.Nombre) + "» lleva " +
                         std::to_string(def.Dimensiones.size()) +
                         " medidas, en metros y en este orden: " + ListaDimensiones(def) + ".",
                     ""};
    for (std::size_t i = 0; i < dimensiones.size(); ++i) {
        const Dimension& d = def.Dimensiones[i];
        const double v = dimensiones[i];
        if (!std::isfinite(v) || v < 0 || (v == 0 && !d.AdmiteCero))
            return FalloDimension(d, d.AdmiteCero ? "no puede ser negativo."
                                                  : "debe ser mayor que cero.");
    }
    const auto& m = dimensiones;
    const auto& dim = def.Dimensiones;
    switch (tipo) {
    case TipoSeccion::Rectangular: {
        const double b = m[0], h = m[1];
        return Contorno{{{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {-b / 2, h}}};
    }
    case TipoSeccion::T:
    case TipoSeccion::TInvertida: {
        const double bf = m[0], hf = m[1], bw = m[2], h = m[3];
        if (bw > bf)
            return FalloDimension(dim[2], "no puede ser mayor que el ancho del ala.");
        if (hf >= h)
            return FalloDimension(dim[1], "debe ser menor que el canto total.");
        Anillo r{{-bw / 2, 0}, {bw / 2, 0},  {bw / 2, h - hf},  {bf / 2, h - hf},
                 {bf / 2, h},  {-bf / 2, h}, {-bf / 2, h - hf}, {-bw / 2, h - hf}};
        if (tipo == TipoSeccion::TInvertida)
            for (Punto& p : r)
                p.y = h - p.y;
        return Contorno{r};
    }
    case TipoSeccion::DobleT: {
        const double bs = m[0], hs = m[1], ts = m[2], bw = m[3], ti = m[4], bi = m[5], hi = m[6],
                     h = m[7];
        if (bw > bs)
            return FalloDimension(dim[3], "no puede ser mayor que el ancho del ala superior.");
        if (bw > bi)
            return FalloDimension(dim[3], "no puede ser mayor que el ancho del ala inferior.");
        if (hs + ts + ti + hi > h)
            return FalloDimension(dim[7],
                                  "debe ser al menos la suma de las alas y los cartabones.");
        return Contorno{{{-bi / 2, 0},
                         {bi / 2, 0},
                         {bi / 2, hi},
                         {bw / 2, hi + ti},
                         {bw / 2, h - hs - ts},
                         {bs / 2, h - hs},
                         {bs / 2, h},
                         {-bs / 2, h},
                         {-bs / 2, h - hs},
                         {-bw / 2, h - hs - ts},
                         {-bw / 2, hi + ti},
                         {-bi / 2, hi}}};
    }
    case TipoSeccion::Cajon: {
        const double B = m[0], H = m[1], e = m[2], ls = m[3], li = m[4];
        if (2 * e >= B)
            return FalloDimension(dim[2], "debe ser menor que la mitad del ancho exterior.");
        if (ls + li >= H)
            return FalloDimension(dim[3], "y la losa inferior deben sumar menos que el canto.");
        return Contorno{
            {{-B / 2, 0}, {B / 2, 0}, {B / 2, H}, {-B / 2, H}},
            {{-B / 2 + e, li}, {-B / 2 + e, H - ls}, {B / 2 - e, H - ls}, {B / 2 - e, li}}};
    }
    case TipoSeccion::Poligono:
    case TipoSeccion::Catalogo:
        break;
    }
    return Fallo{"Tipo de sección desconocido.", ""};
}

// ---------------------------------------------------------------------------------------------
// The texts.

std::optional<double> LeerLongitud(std::string_view texto) {
    // The entry rule: the first "." is the decimal comma.
    std::string conComa(texto);
    if (const std::size_t punto = conComa.find('.'); punto != std::string::npos)
        conComa[punto] = ',';
    return LeerNumeroComaConMotivo(conComa).valor;
}

namespace {

std::vector<std::string_view> Partir(std::string_view t, std::string_view separadores) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i <= t.size(); ++i)
        if (i == t.size() || separadores.find(t[i]) != std::string_view::npos) {
            partes.push_back(t.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    return partes;
}

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Recortar(std::string_view t) {
    while (!t.empty() && EsBlanco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && EsBlanco(t.back()))
        t.remove_suffix(1);
    return t;
}

} // namespace

Esperado<Contorno> LeerPoligono(std::string_view texto) {
    Contorno contorno;
    const auto anillos = Partir(texto, "|");
    for (std::size_t k = 0; k < anillos.size(); ++k) {
        Anillo r;
        std::size_t n = 0;
        for (const std::string_view vertice : Partir(anillos[k], ";/\n")) {
            const std::string_view v = Recortar(vertice);
            if (v.empty())
                continue; // a separator at the end, an empty line
            ++n;
            std::vector<std::string_view> numeros;
            for (const std::string_view parte : Partir(v, " \t"))
                if (!parte.empty())
                    numeros.push_back(parte);
            const std::string donde =
                "El vértice " + std::to_string(n) +
                (anillos.size() > 1 ? " del anillo " + std::to_string(k + 1) : std::string());
            if (numeros.size() != 2)
                return Fallo{donde + " («" + std::string(v) + "») no son dos números x y.", ""};
            const std::optional<double> x = LeerLongitud(numeros[0]);
            const std::optional<double> y = LeerLongitud(numeros[1]);
            if (!x || !y)
                return Fallo{donde + ": «" + std::string(!x ? numeros[0] : numeros[1]) +
                                 "» no es un número.",
                             ""};
            r.push_back({*x, *y});
        }
        if (!r.empty())
            contorno.push_back(std::move(r));
    }
    if (contorno.empty())
        return Fallo{"El polígono no tiene ningún vértice.", ""};
    return contorno;
}

std::string TextoPoligono(const Contorno& contorno) {
    std::string t;
    for (std::size_t k = 0; k < contorno.size(); ++k) {
        if (k > 0)
            t += " | ";
        for (std::size_t i = 0; i < contorno[k].size(); ++i) {
            if (i > 0)
                t += "; ";
            t += TextoMasCorto(contorno[k][i].x) + " " + TextoMasCorto(contorno[k][i].y);
        }
    }
    return t;
}

Esperado<std::vector<VigaNormalizada>> LeerCatalogo(std::string_view texto) {
    struct Unidad {
        std::string_view nombre;
        double metros;
    };
    constexpr Unidad Unidades[] = {{"m", 1}, {"cm", 0.01}, {"mm", 0.001}, {"in", 0.0254}};
    std::vector<VigaNormalizada> vigas;
    const auto lineas = Partir(texto, "\n");
    for (std::size_t l = 0; l < lineas.size(); ++l) {
        std::string_view linea = lineas[l];
        linea = Recortar(linea.substr(0, std::min(linea.find('#'), linea.size())));
        if (linea.empty())
            continue;
        const std::string donde = "Línea " + std::to_string(l + 1) + " del catálogo: ";
        const auto partes = Partir(linea, "|");
        if (partes.size() < 3)
            return Fallo{donde + "se esperaba «nombre | unidad | vértices».", ""};
        VigaNormalizada viga;
        viga.Nombre = std::string(Recortar(partes[0]));
        const std::string_view unidad = Recortar(partes[1]);
        const auto u = std::find_if(std::begin(Unidades), std::end(Unidades),
                                    [&](const Unidad& x) { return x.nombre == unidad; });
        if (viga.Nombre.empty())
            return Fallo{donde + "falta el nombre de la viga.", ""};
        if (u == std::end(Unidades))
            return Fallo{donde + "«" + std::string(unidad) + "» no es m, cm, mm ni in.", ""};
        for (const VigaNormalizada& otra : vigas)
            if (otra.Nombre == viga.Nombre)
                return Fallo{donde + "«" + viga.Nombre + "» ya está en el catálogo.", ""};
        // The rings are the rest of the line, holes after "|" included.
        const std::size_t inicio = linea.find('|', linea.find('|') + 1) + 1;
        Esperado<Contorno> anillos = LeerPoligono(linea.substr(inicio));
        if (!anillos)
            return Fallo{donde + anillos.error().Mensaje, ""};
        viga.Anillos = *anillos;
        for (Anillo& r : viga.Anillos)
            for (Punto& p : r)
                p = {p.x * u->metros, p.y * u->metros};
        if (const auto seccion = CalcularSeccion(viga.Anillos); !seccion)
            return Fallo{donde + seccion.error().Mensaje, ""};
        vigas.push_back(std::move(viga));
    }
    return vigas;
}

const std::vector<VigaNormalizada>& VigasNormalizadas() {
    // The file is checked by the tests; a catalogue that fails to read offers no girders.
    static const std::vector<VigaNormalizada> vigas = [] {
        const auto leidas = LeerCatalogo(TextoVigasIncorporadas);
        return leidas ? *leidas : std::vector<VigaNormalizada>{};
    }();
    return vigas;
}

// ---------------------------------------------------------------------------------------------
// A section as one text.

namespace {

bool EsBlancoOSalto(char c) {
    return EsBlanco(c) || c == '\n';
}

bool EmpiezaComoNumero(std::string_view t) {
    const char c = t.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' ||
           t.starts_with("\xE2\x88\x92"); // the minus sign a paste brings
}

// A name's words, folded as the kinds' keys are, split at blanks and hyphens.
std::vector<std::string> Palabras(std::string_view nombre) {
    const std::string plano = Plano(nombre);
    std::vector<std::string> palabras;
    for (const std::string_view p : Partir(plano, " \t\n-"))
        if (!p.empty())
            palabras.emplace_back(p);
    return palabras;
}

// Whether `buscado` is some of `palabras`, in their order, written one after the other.
bool SonAlgunas(std::string_view buscado, const std::vector<std::string>& palabras,
                std::size_t desde = 0) {
    if (buscado.empty())
        return true;
    for (std::size_t k = desde; k < palabras.size(); ++k)
        if (buscado.starts_with(palabras[k]) &&
            SonAlgunas(buscado.substr(palabras[k].size()), palabras, k + 1))
            return true;
    return false;
}

std::string Unidas(const std::vector<std::string>& palabras) {
    std::string t;
    for (const std::string& p : palabras)
        t += p;
    return t;
}

std::string ListaVigas(const std::vector<const VigaNormalizada*>& vigas) {
    std::string lista;
    for (std::size_t i = 0; i < vigas.size(); ++i)
        lista += (i == 0 ? "«" : i + 1 == vigas.size() ? " y «" : ", «") + vigas[i]->Nombre + "»";
    return lista;
}

// The girders that the name may mean: the one whose whole name it is, else every one it is part of.
std::vector<const VigaNormalizada*> VigasDe(std::string_view nombre) {
    struct Nombre {
        const VigaNormalizada* viga;
        std::vector<std::string> palabras;
        std::string unidas;
    };
    // The catalogue's names split once for all the rows of a batch.
    static const std::vector<Nombre> nombres = [] {
        std::vector<Nombre> n;
        for (const VigaNormalizada& v : VigasNormalizadas()) {
            std::vector<std::string> palabras = Palabras(v.Nombre);
            n.push_back({&v, palabras, Unidas(palabras)});
        }
        return n;
    }();
    const std::string buscado = Unidas(Palabras(nombre));
    std::vector<const VigaNormalizada*> vigas;
    if (buscado.empty())
        return vigas;
    for (const Nombre& n : nombres) {
        if (n.unidas == buscado)
            return {n.viga};
        if (SonAlgunas(buscado, n.palabras))
            vigas.push_back(n.viga);
    }
    return vigas;
}

// "«AASHTO Tipo I», … y «AASHTO-PCI BT-72»".
std::string TodasLasVigas() {
    std::vector<const VigaNormalizada*> todas;
    for (const VigaNormalizada& v : VigasNormalizadas())
        todas.push_back(&v);
    return ListaVigas(todas);
}

// The girder of the name among those it may mean, or why there is none.
Esperado<Contorno> ElegirViga(std::string_view nombre,
                              const std::vector<const VigaNormalizada*>& vigas) {
    if (vigas.size() == 1)
        return vigas[0]->Anillos;
    if (vigas.size() > 1)
        return Fallo{"«" + std::string(nombre) + "» puede ser " + ListaVigas(vigas) +
                         ": escriba más de su nombre.",
                     ""};
    if (nombre.empty())
        return Fallo{"Falta el nombre de la viga normalizada; son " + TodasLasVigas() + ".", ""};
    return Fallo{"«" + std::string(nombre) + "» no es ninguna viga normalizada; son " +
                     TodasLasVigas() + ".",
                 ""};
}

Esperado<Contorno> LeerViga(std::string_view nombre) {
    nombre = Recortar(nombre);
    return ElegirViga(nombre, VigasDe(nombre));
}

// The most words of a kind's key, name or synonym ("Doble T (I)").
std::size_t PalabrasDeTipo() {
    static const std::size_t palabras = [] {
        std::size_t n = 0;
        for (const DefinicionTipo& d : Tipos)
            for (const std::string_view nombre : {d.Clave, d.Nombre, d.Sinonimo})
                n = std::max(n, Palabras(nombre).size());
        return n;
    }();
    return palabras;
}

// A polygon of at most MaximoVerticesCelda vertices: the checks of the rings grow with the
// square of their vertices, and a cell must not hold up a whole batch.
Esperado<Contorno> PoligonoDeCelda(std::string_view texto) {
    Esperado<Contorno> contorno = LeerPoligono(texto);
    if (!contorno)
        return contorno;
    std::size_t vertices = 0;
    for (const Anillo& r : *contorno)
        vertices += r.size();
    if (vertices > MaximoVerticesCelda)
        return Fallo{"El polígono tiene " + std::to_string(vertices) +
                         " vértices; una sección escrita en un texto lleva " +
                         std::to_string(MaximoVerticesCelda) + " como mucho.",
                     ""};
    return contorno;
}

Esperado<Contorno> LeerMedidas(TipoSeccion tipo, std::string_view medidas) {
    const DefinicionTipo& def = Definir(tipo);
    if (tipo == TipoSeccion::Poligono)
        return PoligonoDeCelda(medidas);
    if (tipo == TipoSeccion::Catalogo)
        return LeerViga(medidas);
    std::vector<double> valores;
    for (const std::string_view parte : Partir(medidas, " \t\n/")) {
        if (parte.empty())
            continue;
        const std::optional<double> v = LeerLongitud(parte);
        if (!v)
            return Fallo{"«" + std::string(parte) + "» no es un número: la sección «" +
                             std::string(def.Nombre) + "» lleva " + ListaDimensiones(def) +
                             ", en metros.",
                         ""};
        valores.push_back(*v);
    }
    return ConstruirSeccion(tipo, valores);
}

} // namespace

Esperado<Contorno> LeerSeccion(std::string_view texto) {
    while (!texto.empty() && EsBlancoOSalto(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && EsBlancoOSalto(texto.back()))
        texto.remove_suffix(1);
    if (texto.empty())
        return Fallo{"La sección está vacía.", ""};
    if (EmpiezaComoNumero(texto))
        return PoligonoDeCelda(texto);
    // The words before the first number, no more than a kind's name has; the most of them that
    // name a kind ("T invertida").
    std::vector<std::size_t> finales;
    for (std::size_t i = 0; i < texto.size() && finales.size() < PalabrasDeTipo();) {
        while (i < texto.size() && EsBlancoOSalto(texto[i]))
            ++i;
        if (i == texto.size() || EmpiezaComoNumero(texto.substr(i)))
            break;
        while (i < texto.size() && !EsBlancoOSalto(texto[i]))
            ++i;
        finales.push_back(i);
    }
    for (std::size_t k = finales.size(); k > 0; --k)
        if (const std::optional<TipoSeccion> tipo = TipoDe(texto.substr(0, finales[k - 1])))
            return LeerMedidas(*tipo, texto.substr(finales[k - 1]));
    if (const auto vigas = VigasDe(texto); !vigas.empty())
        return ElegirViga(texto, vigas);
    return Fallo{"«" + std::string(texto) +
                     "» no es un polígono, un tipo de sección con sus medidas ni una viga "
                     "normalizada; los tipos son " +
                     ClavesDeTipos() + " y las vigas normalizadas, " + TodasLasVigas() + ".",
                 ""};
}

} // namespace pretensado
