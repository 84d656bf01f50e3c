// Whether a design has changes to keep, for the question on the ways out and the window's title.
#pragma once

#include "ArchivoDiseno.h"

#include <QString>
#include <optional>

namespace pretensado {

// The file a design came from or was last saved to, and its texts as they are in that file.
struct DisenoEnArchivo {
    QString Ruta;
    TextosDiseno Textos;
};

// Whether leaving the design asks "¿Guardar los cambios?": a design with a file whose texts now
// differ from the file's, or a design never saved whose texts differ from iniciales, those of
// the form at start.
bool HayCambiosSinGuardar(const std::optional<DisenoEnArchivo>& archivo,
                          const TextosDiseno& iniciales, const TextosDiseno& actuales);

// The name that the title and the question give the design: its file's, or "Sin título".
QString NombreDelDiseno(const std::optional<DisenoEnArchivo>& archivo);

// The main window's title: the program's name, then the design's name with a "*" while the
// design has changes that are not in its file; the name alone for a design never saved that is
// still as at start.
QString TituloConArchivo(const QString& programa, const std::optional<DisenoEnArchivo>& archivo,
                         const TextosDiseno& iniciales, const TextosDiseno& actuales);

} // namespace pretensado
