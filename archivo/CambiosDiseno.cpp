// Whether a design has changes to keep, and the window's title that shows it.
#include "CambiosDiseno.h"

#include <QFileInfo>

namespace pretensado {

bool HayCambiosSinGuardar(const std::optional<DisenoEnArchivo>& archivo,
                          const TextosDiseno& iniciales, const TextosDiseno& actuales) {
    return (archivo ? archivo->Textos : iniciales) != actuales;
}

QString NombreDelDiseno(const std::optional<DisenoEnArchivo>& archivo) {
    return archivo ? QFileInfo(archivo->Ruta).fileName() : QStringLiteral("Sin título");
}

QString TituloConArchivo(const QString& programa, const std::optional<DisenoEnArchivo>& archivo,
                         const TextosDiseno& iniciales, const TextosDiseno& actuales) {
    const bool cambios = HayCambiosSinGuardar(archivo, iniciales, actuales);
    if (!archivo && !cambios)
        return programa;
    return programa + QStringLiteral(" — ") + NombreDelDiseno(archivo) +
           (cambios ? QStringLiteral("*") : QString());
}

} // namespace pretensado
