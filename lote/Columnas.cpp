// The columns of a batch file, the section's, their report, and the reading of the cement box's
// cell.
#include "Columnas.h"

#include "engine/NumeroTexto.h"

#include <algorithm>
#include <span>

namespace pretensado::lote {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

// The base letter of a Latin-1 letter written as 0xC3 followed by this byte, or 0.
char LetraBase(unsigned char segundo) {
    // Upper and lower case differ by 0x20 in this block.
    const unsigned char b = segundo >= 0xA0 ? segundo - 0x20 : segundo;
    if (b >= 0x80 && b <= 0x85)
        return 'a';
    if (b == 0x87)
        return 'c';
    if (b >= 0x88 && b <= 0x8B)
        return 'e';
    if (b >= 0x8C && b <= 0x8F)
        return 'i';
    if (b == 0x91)
        return 'n';
    if (b >= 0x92 && b <= 0x96)
        return 'o';
    if (b >= 0x99 && b <= 0x9C)
        return 'u';
    if (b == 0x9D || segundo == 0xBF)
        return 'y';
    return 0;
}

// The key with a trailing "(…)" or "[…]" after some text dropped.
void QuitarUnidad(std::string& clave) {
    if (clave.empty())
        return;
    const char cierre = clave.back();
    const char apertura = cierre == ')' ? '(' : cierre == ']' ? '[' : 0;
    if (!apertura)
        return;
    const std::size_t inicio = clave.rfind(apertura);
    if (inicio != std::string::npos && inicio > 0)
        clave.resize(inicio);
}

// "a", "a y b", "a, b y c".
std::string Enumerar(const std::vector<std::string>& partes) {
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0)
            texto += i + 1 == partes.size() ? " y " : ", ";
        texto += partes[i];
    }
    return texto;
}

std::string Comillas(std::string_view texto) {
    return "«" + std::string(texto) + "»";
}

// "fck (Cmbfck)".
std::string NombreCampo(Campo c) {
    const DefinicionEntrada& d = Definir(c);
    return std::string(d.Nombre) + " (" + std::string(d.Control) + ")";
}

// What a section column gives: "vsup (Txtvsup), … y Inerc. (TxtInerc)".
std::string DaColumnaSeccion(const Mapa& mapa, ColumnaSeccion columna) {
    std::vector<std::string> datos;
    for (const ColumnaGeometria& g : ColumnasGeometria)
        if (g.Dato && DaLaSeccion(mapa, *g.Dato) &&
            (*g.Dato == Campo::Txte0) == (columna == ColumnaSeccion::Recubrimiento))
            datos.push_back(NombreCampo(*g.Dato));
    return Enumerar(datos);
}

// The header's columns that feed no field, by index.
std::vector<std::size_t> Copiadas(const Mapa& mapa) {
    std::vector<bool> usada(mapa.Celdas, false);
    for (const auto& columna : mapa.Columna)
        if (columna)
            usada[*columna] = true;
    for (const auto& columna : mapa.DeSeccion)
        if (columna)
            usada[*columna] = true;
    if (mapa.Cordon)
        usada[*mapa.Cordon] = true;
    std::vector<std::size_t> copiadas;
    for (std::size_t i = 0; i < mapa.Celdas; ++i)
        if (!usada[i])
            copiadas.push_back(i);
    return copiadas;
}

std::vector<Campo> ConDefecto(const Mapa& mapa) {
    std::vector<Campo> campos;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (TomaDefecto(mapa, EntradaNumero(i)))
            campos.push_back(EntradaNumero(i));
    return campos;
}

std::string Linea(std::string_view titulo, const std::vector<std::string>& partes) {
    std::string linea(titulo);
    linea += ": ";
    if (partes.empty())
        return linea + "ninguna.\n";
    for (std::size_t i = 0; i < partes.size(); ++i)
        linea += (i > 0 ? "; " : "") + partes[i];
    return linea + ".\n";
}

// A list's text as a cell is compared: folded as Plegar does, with every blank dropped.
std::string ClaveCelda(std::string_view texto) {
    std::string clave = Plegar(texto);
    std::erase_if(clave, EsBlanco);
    return clave;
}

// The first of a list's entries whose keys hold `clave`; the keys are each entry's whole text and
// its parts (see ClavesDe), worked out once.
template <std::size_t N, std::size_t Partes>
std::optional<std::size_t> BuscarClave(const std::array<std::array<std::string, Partes>, N>& claves,
                                       const std::string& clave) {
    for (std::size_t i = 0; i < N; ++i)
        if (std::find(claves[i].begin(), claves[i].end(), clave) != claves[i].end())
            return i;
    return std::nullopt;
}

// For each entry of a list, the index a cell with the entry's text as it stands reads as: rows
// without the column, and most cells, hold these texts, which then need no key.
template <std::size_t N, std::size_t Partes, typename Lista>
std::array<std::size_t, N>
IndicesExactos(const std::array<std::array<std::string, Partes>, N>& claves, const Lista& lista) {
    std::array<std::size_t, N> indices{};
    for (std::size_t i = 0; i < N; ++i)
        indices[i] = *BuscarClave(claves, ClaveCelda(lista(i)));
    return indices;
}

// The text before " (" of a list's entry, and the text inside the parentheses.
std::string_view AntesDeParentesis(std::string_view texto) {
    return texto.substr(0, texto.find(" ("));
}

std::string_view EntreParentesis(std::string_view texto) {
    const std::size_t inicio = texto.find(" (");
    if (inicio == std::string_view::npos || texto.back() != ')')
        return {};
    return texto.substr(inicio + 2, texto.size() - inicio - 3);
}

std::string_view SinBlancos(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

bool EmpiezaComoNumero(std::string_view texto) {
    const char c = texto.front();
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
}

// Two texts separated by one "/" or by blanks, none empty and none with blanks inside.
std::optional<std::array<std::string, 2>> DosPartes(std::string_view texto) {
    texto = SinBlancos(texto);
    std::size_t corte = texto.find('/');
    std::size_t siguiente = corte + 1;
    if (corte == std::string_view::npos) {
        corte = texto.find_first_of(" \t");
        if (corte == std::string_view::npos)
            return std::nullopt;
        siguiente = corte;
    }
    const std::string_view primera = SinBlancos(texto.substr(0, corte));
    const std::string_view segunda = SinBlancos(texto.substr(siguiente));
    for (const std::string_view parte : {primera, segunda})
        if (parte.empty() || parte.find_first_of(" \t/") != std::string_view::npos)
            return std::nullopt;
    return std::array<std::string, 2>{std::string(primera), std::string(segunda)};
}

} // namespace

std::optional<CeldaTesado> LeerTesado(std::string_view texto) {
    constexpr std::size_t N = std::size(TablaTesados);
    const auto lista = [](std::size_t i) { return TablaTesados[i].Texto; };
    static const auto claves = [&] {
        std::array<std::array<std::string, 2>, N> c;
        for (std::size_t i = 0; i < N; ++i)
            c[i] = {ClaveCelda(lista(i)), ClaveCelda(AntesDeParentesis(lista(i)))};
        return c;
    }();
    static const auto exactos = IndicesExactos(claves, lista);
    for (std::size_t i = 0; i < N; ++i)
        if (texto == lista(i))
            return CeldaTesado{exactos[i], std::nullopt};
    if (const auto i = BuscarClave(claves, ClaveCelda(texto)))
        return CeldaTesado{*i, std::nullopt};
    // Two factors read as numbers later, by the factor entries' rules; a pair of words is no
    // pair of factors but a type that is none of the list.
    auto partes = DosPartes(texto);
    if (!partes || !(EmpiezaComoNumero((*partes)[0]) || EmpiezaComoNumero((*partes)[1])))
        return std::nullopt;
    return CeldaTesado{TesadoOtros, std::move(partes)};
}

std::optional<LeyFckj> LeerLey(std::string_view texto) {
    constexpr std::size_t N = std::size(TextosLeyFckj);
    const auto lista = [](std::size_t i) { return TextosLeyFckj[i]; };
    static const auto claves = [&] {
        std::array<std::array<std::string, 3>, N> c;
        for (std::size_t i = 0; i < N; ++i)
            c[i] = {ClaveCelda(lista(i)), ClaveCelda(AntesDeParentesis(lista(i))),
                    ClaveCelda(EntreParentesis(lista(i)))};
        return c;
    }();
    static const auto exactos = IndicesExactos(claves, lista);
    for (std::size_t i = 0; i < N; ++i)
        if (texto == lista(i))
            return static_cast<LeyFckj>(exactos[i]);
    const std::string clave = ClaveCelda(texto);
    if (clave.empty())
        return std::nullopt;
    if (const auto i = BuscarClave(claves, clave))
        return static_cast<LeyFckj>(*i);
    return std::nullopt;
}

std::string Plegar(std::string_view nombre) {
    while (!nombre.empty() && EsBlanco(nombre.front()))
        nombre.remove_prefix(1);
    while (!nombre.empty() && EsBlanco(nombre.back()))
        nombre.remove_suffix(1);
    std::string plegado;
    plegado.reserve(nombre.size());
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        const auto c = static_cast<unsigned char>(nombre[i]);
        if (c >= 'A' && c <= 'Z') {
            plegado += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < nombre.size()) {
            const char base = LetraBase(static_cast<unsigned char>(nombre[i + 1]));
            if (base) {
                plegado += base;
                ++i;
            } else {
                plegado += nombre[i];
            }
        } else {
            plegado += static_cast<char>(c);
        }
    }
    return plegado;
}

std::string ClaveCabecera(std::string_view nombre) {
    const std::string plegado = Plegar(nombre);
    std::string clave;
    clave.reserve(plegado.size());
    for (std::size_t i = 0; i < plegado.size(); ++i) {
        if (plegado.compare(i, 2, "\xC2\xA0") == 0)
            ++i;
        else if (!EsBlanco(plegado[i]))
            clave += plegado[i];
    }
    QuitarUnidad(clave);
    if (!clave.empty() && clave.back() == '.')
        clave.pop_back();
    return clave;
}

namespace {

// Whether a heading's key is that of the name or of one of its synonyms.
bool Nombra(const std::string& clave, std::string_view nombre,
            std::span<const std::string_view> sinonimos) {
    if (clave == ClaveCabecera(nombre))
        return true;
    return std::any_of(sinonimos.begin(), sinonimos.end(), [&](std::string_view sinonimo) {
        return !sinonimo.empty() && clave == ClaveCabecera(sinonimo);
    });
}

// Two columns of the header that name the same thing.
std::string ColumnasRepetidas(std::size_t primera, std::size_t segunda, std::string_view nombre) {
    return "Las columnas " + std::to_string(primera + 1) + " y " + std::to_string(segunda + 1) +
           " de la cabecera nombran las dos «" + std::string(nombre) + "»";
}

} // namespace

std::optional<Campo> CampoDeCabecera(std::string_view nombre) {
    const std::string clave = ClaveCabecera(nombre);
    if (clave.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < NumeroCampos; ++i) {
        const DefinicionEntrada& d = Campos[i];
        if (!EsColumna(EntradaNumero(i)))
            continue;
        if (clave == ClaveCabecera(d.Control) || clave == ClaveCabecera(d.Rotulo) ||
            Nombra(clave, d.Nombre, d.Sinonimos))
            return EntradaNumero(i);
    }
    return std::nullopt;
}

std::optional<ColumnaSeccion> ColumnaSeccionDeCabecera(std::string_view nombre) {
    const std::string clave = ClaveCabecera(nombre);
    if (clave.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < NumeroColumnasSeccion; ++i) {
        const DefinicionColumnaSeccion& d = TablaColumnasSeccion[i];
        if (Nombra(clave, d.Nombre, d.Sinonimos))
            return static_cast<ColumnaSeccion>(i);
    }
    return std::nullopt;
}

Esperado<Mapa> MapearCabecera(const std::vector<std::string_view>& cabecera) {
    Mapa mapa;
    mapa.Celdas = cabecera.size();
    for (std::size_t i = 0; i < cabecera.size(); ++i) {
        if (EsColumnaCordon(cabecera[i])) {
            if (mapa.Cordon)
                return Fallo{ColumnasRepetidas(*mapa.Cordon, i, TituloCordon) + ".", {}};
            mapa.Cordon = i;
            continue;
        }
        if (const auto deSeccion = ColumnaSeccionDeCabecera(cabecera[i])) {
            auto& columna = mapa.DeSeccion[static_cast<std::size_t>(*deSeccion)];
            if (columna)
                return Fallo{ColumnasRepetidas(*columna, i, Definir(*deSeccion).Nombre) + ".", {}};
            columna = i;
            continue;
        }
        const auto campo = CampoDeCabecera(cabecera[i]);
        if (!campo)
            continue;
        auto& columna = mapa.Columna[static_cast<std::size_t>(*campo)];
        if (columna) {
            const DefinicionEntrada& d = Definir(*campo);
            return Fallo{ColumnasRepetidas(*columna, i, d.Rotulo) + " (" + std::string(d.Control) +
                             ").",
                         std::string(d.Control)};
        }
        columna = i;
    }
    const auto& recubrimiento =
        mapa.DeSeccion[static_cast<std::size_t>(ColumnaSeccion::Recubrimiento)];
    if (recubrimiento && !mapa.DeSeccion[static_cast<std::size_t>(ColumnaSeccion::Seccion)])
        return Fallo{"La columna «" + std::string(cabecera[*recubrimiento]) + "» (la " +
                         std::to_string(*recubrimiento + 1) +
                         " de la cabecera) da e0 desde la sección, y ninguna columna da la "
                         "«Sección»: añádala o quite el recubrimiento.",
                     {}};
    for (std::size_t g = 0; g < NumeroColumnasGeometria; ++g) {
        const std::optional<Campo> dato = ColumnasGeometria[g].Dato;
        if (!dato ? mapa.DeSeccion[static_cast<std::size_t>(ColumnaSeccion::Seccion)].has_value()
                  : DaLaSeccion(mapa, *dato) && !mapa.Columna[static_cast<std::size_t>(*dato)])
            mapa.Geometria.push_back(g);
    }
    return mapa;
}

bool DaLaSeccion(const Mapa& mapa, Campo campo) {
    const auto tiene = [&](ColumnaSeccion c) {
        return mapa.DeSeccion[static_cast<std::size_t>(c)].has_value();
    };
    if (campo == Campo::Txte0)
        return tiene(ColumnaSeccion::Recubrimiento);
    return tiene(ColumnaSeccion::Seccion) &&
           std::any_of(std::begin(ColumnasGeometria), std::end(ColumnasGeometria),
                       [&](const ColumnaGeometria& g) { return g.Dato == campo; });
}

bool TomaDefecto(const Mapa& mapa, Campo campo) {
    // A row whose section cell is empty takes the defaults all the same: the report tells what
    // the file's columns give.
    return EsColumna(campo) && !mapa.Columna[static_cast<std::size_t>(campo)] &&
           !DaLaSeccion(mapa, campo);
}

std::string InformeColumnas(const std::vector<std::string_view>& cabecera, const Mapa& mapa) {
    std::vector<std::string> columnas;
    for (std::size_t i = 0; i < cabecera.size(); ++i) {
        for (std::size_t c = 0; c < NumeroCampos; ++c)
            if (mapa.Columna[c] == i)
                columnas.push_back(Comillas(cabecera[i]) + " → " + NombreCampo(EntradaNumero(c)));
        for (std::size_t c = 0; c < NumeroColumnasSeccion; ++c)
            if (mapa.DeSeccion[c] == i)
                columnas.push_back(Comillas(cabecera[i]) + " → " +
                                   DaColumnaSeccion(mapa, static_cast<ColumnaSeccion>(c)));
    }
    if (mapa.Cordon)
        columnas.push_back(Comillas(cabecera[*mapa.Cordon]) + " → " + std::string(TituloCordon) +
                           " (" + std::string(DesignacionCordones) + ")");
    std::vector<std::string> defectos;
    for (const Campo c : ConDefecto(mapa)) {
        const DefinicionEntrada& d = Definir(c);
        defectos.push_back(std::string(d.Nombre) + " = " + std::string(d.Defecto) +
                           (d.Unidad.empty() ? "" : " " + std::string(d.Unidad)));
    }
    std::vector<std::string> copiadas;
    for (const std::size_t i : Copiadas(mapa))
        copiadas.push_back(Comillas(cabecera[i]));
    return Linea("Columnas", columnas) + Linea("Por defecto", defectos) +
           Linea("Copiadas sin usar", copiadas);
}

std::optional<Fallo> ComprobarEstricto(const std::vector<std::string_view>& cabecera,
                                       const Mapa& mapa, const std::vector<std::string>& copiar) {
    std::vector<std::string> faltan;
    for (const Campo c : ConDefecto(mapa))
        if (EsObligatoria(c))
            faltan.push_back(NombreCampo(c));
    std::vector<std::string> desconocidas;
    for (const std::size_t i : Copiadas(mapa)) {
        const std::string clave = ClaveCabecera(cabecera[i]);
        if (std::none_of(copiar.begin(), copiar.end(),
                         [&](const std::string& c) { return ClaveCabecera(c) == clave; }))
            desconocidas.push_back(Comillas(cabecera[i]));
    }
    if (faltan.empty() && desconocidas.empty())
        return std::nullopt;
    std::vector<std::string> partes;
    if (faltan.size() == 1)
        partes.push_back("falta la columna de " + faltan[0] + ", que tomaría su valor por defecto");
    else if (!faltan.empty())
        partes.push_back("faltan las columnas de " + Enumerar(faltan) +
                         ", que tomarían su valor por defecto");
    if (desconocidas.size() == 1)
        partes.push_back("la columna " + desconocidas[0] +
                         " no es ningún dato: nómbrela con --copiar si se copia sin usar");
    else if (!desconocidas.empty())
        partes.push_back("las columnas " + Enumerar(desconocidas) +
                         " no son ningún dato: nómbrelas con --copiar si se copian sin usar");
    std::string mensaje = "Con --estricto no se calcula";
    for (std::size_t i = 0; i < partes.size(); ++i)
        mensaje += (i == 0 ? ": " : "; ") + partes[i];
    return Fallo{mensaje + ".", {}};
}

bool EsColumnaCordon(std::string_view nombre) {
    return ClaveCabecera(nombre) == ClaveCabecera(TituloCordon);
}

std::optional<std::size_t> LeerCordon(std::string_view texto) {
    const std::optional<float> diametro = LeerNumero(texto);
    if (!diametro)
        return std::nullopt;
    for (std::size_t i = 0; i < std::size(TablaCordones); ++i)
        if (*diametro == static_cast<float>(TablaCordones[i].Diametro))
            return i;
    return std::nullopt;
}

std::optional<bool> LeerCasilla(std::string_view texto) {
    const std::string plegado = Plegar(texto);
    static constexpr std::string_view Si[] = {"si", "1", "true", "verdadero"};
    static constexpr std::string_view No[] = {"no", "0", "false", "falso"};
    if (std::find(std::begin(Si), std::end(Si), plegado) != std::end(Si))
        return true;
    if (std::find(std::begin(No), std::end(No), plegado) != std::end(No))
        return false;
    return std::nullopt;
}

} // namespace pretensado::lote
