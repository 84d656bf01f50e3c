// Whether a design has changes to keep, and the window's title that shows it.
#include "CambiosDiseno.h"

#include <QFileInfo>

namespace pretensado {

bool HayCambiosSinGuardar(const std::optional<DisenoEnArchivo>& archivo,
                          const TextosDiseno& actuales) {
    return archivo && archivo->Textos != actuales;
}

QString TituloConArchivo(const QString& programa, const std::optional<DisenoEnArchivo>& archivo,
                         const TextosDiseno& actuales) {
    if (!archivo)
        return programa;
    const QString marca = HayCambiosSinGuardar(archivo, actuales) ? QStringLiteral("*") : QString();
    return programa + QStringLiteral(" — ") + QFileInfo(archivo->Ruta).fileName() + marca;
}

} // namespace pretensado
