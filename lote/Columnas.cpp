// The columns of a batch file and the reading of the cement box's cell.
#include "Columnas.h"

#include <algorithm>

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

} // namespace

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

std::optional<Campo> CampoDeCabecera(std::string_view nombre) {
    const std::string plegado = Plegar(nombre);
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (EsColumna(EntradaNumero(i)) &&
            (plegado == Plegar(Campos[i].Control) || plegado == Plegar(Campos[i].Rotulo)))
            return EntradaNumero(i);
    return std::nullopt;
}

Esperado<Mapa> MapearCabecera(const std::vector<std::string_view>& cabecera) {
    Mapa mapa;
    mapa.Celdas = cabecera.size();
    for (std::size_t i = 0; i < cabecera.size(); ++i) {
        const auto campo = CampoDeCabecera(cabecera[i]);
        if (!campo)
            continue;
        auto& columna = mapa.Columna[static_cast<std::size_t>(*campo)];
        if (columna) {
            const DefinicionEntrada& d = Definir(*campo);
            return Fallo{"Las columnas " + std::to_string(*columna + 1) + " y " +
                             std::to_string(i + 1) + " de la cabecera nombran las dos «" +
                             std::string(d.Rotulo) + "» (" + std::string(d.Control) + ").",
                         std::string(d.Control)};
        }
        columna = i;
    }
    return mapa;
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
