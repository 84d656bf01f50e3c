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

// Whether leaving the design asks "¿Guardar los cambios?": only a design with a file whose
// texts now differ from the file's. A design never saved leaves without asking.
bool HayCambiosSinGuardar(const std::optional<DisenoEnArchivo>& archivo,
                          const TextosDiseno& actuales);

// The main window's title: the program's name, then the file's name with a "*" while the
// design has changes that are not in the file.
QString TituloConArchivo(const QString& programa, const std::optional<DisenoEnArchivo>& archivo,
                         const TextosDiseno& actuales);

} // namespace pretensado
