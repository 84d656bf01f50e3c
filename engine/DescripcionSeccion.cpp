// A described section worked out, with the part at fault named in each failure.
#include "DescripcionSeccion.h"

#include <algorithm>

namespace pretensado {

namespace {

Fallo EnParte(Fallo fallo, std::string_view parte) {
    fallo.Control = std::string(parte);
    return fallo;
}

} // namespace

Esperado<SeccionCalculada> CalcularDescripcion(const DescripcionSeccion& d) {
    SeccionCalculada s;
    std::string_view parte;
    if (d.Tipo == TipoSeccion::Poligono) {
        s.Anillos = d.Vertices;
        parte = ParteVertices;
    } else if (d.Tipo == TipoSeccion::Catalogo) {
        const auto& vigas = VigasNormalizadas();
        const auto viga = std::find_if(vigas.begin(), vigas.end(), [&d](const VigaNormalizada& v) {
            return v.Nombre == d.Viga;
        });
        if (viga == vigas.end())
            return Fallo{"La viga «" + d.Viga + "» no está en el catálogo de vigas normalizadas.",
                         std::string(ParteViga)};
        s.Anillos = viga->Anillos;
        parte = ParteViga;
    } else {
        Esperado<Contorno> anillos = ConstruirSeccion(d.Tipo, d.Medidas);
        if (!anillos)
            return anillos.error();
        s.Anillos = std::move(*anillos);
    }
    const Esperado<PropiedadesSeccion> p = CalcularSeccion(s.Anillos);
    if (!p)
        return parte.empty() ? p.error() : EnParte(p.error(), parte);
    s.Propiedades = *p;
    if (d.Recubrimiento) {
        const Esperado<double> e0 = ExcentricidadMaxima(*p, *d.Recubrimiento);
        if (!e0)
            return EnParte(e0.error(), ParteRecubrimiento);
        s.e0 = *e0;
    }
    return s;
}

std::string NombreDescripcion(const DescripcionSeccion& d) {
    return d.Tipo == TipoSeccion::Catalogo ? d.Viga : std::string(Definir(d.Tipo).Nombre);
}

std::vector<TextoGeometria> TextosDeDescripcion(const DescripcionSeccion& d) {
    const Esperado<SeccionCalculada> s = CalcularDescripcion(d);
    return s ? TextosGeometria(s->Propiedades, s->e0) : std::vector<TextoGeometria>{};
}

} // namespace pretensado
