// Writing a whole file safely: every writer of the program (design, report, diagram) goes
// through it, so that a full disk or a failed write never leaves a cut file in place of the old.
#pragma once

#include "engine/Esperado.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pretensado {

// Writes bytes as the whole content of the file at ruta, or changes nothing. The bytes go to a
// new temporary file in the same folder; each write, the sync to disk and the close are
// checked before the temporary file is renamed over the old one. Through a symbolic link the
// link's target is replaced, not the link; a file that existed keeps its permission bits, a new
// one gets the umask's; a file without write permission is not replaced. On failure the temporary
// file is removed and the message names the file and the system's cause: "No se ha podido escribir
// <queSeEscribe> «nombre»: no queda espacio en el disco; si el archivo ya existía, sigue como
// estaba." queSeEscribe is the noun with its article, as "el diseño".
std::optional<Fallo> EscribirArchivo(const QString& ruta, const QByteArray& bytes,
                                     const QString& queSeEscribe);

} // namespace pretensado
