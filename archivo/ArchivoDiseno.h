// Design files: the data form's texts as a small UTF-8 JSON document with the extension
// ".pretensado", read and written whole or not at all.
#pragma once

#include "engine/DatosDiseno.h"
#include "engine/DescripcionSeccion.h"
#include "engine/Esperado.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace pretensado {

// The data form's entries exactly as they stand: each text by its control's name, and the box.
using TextosDiseno = TextosFormulario<QString>;

inline constexpr char ExtensionDiseno[] = ".pretensado";
inline constexpr char FiltroDiseno[] = "Diseños de pretensado (*.pretensado)";
inline constexpr char FormatoDiseno[] = "pretensado-diseno";
// The newest version this program reads and writes; a design that keeps only the first version's
// keys (the prestressing choices at their starting texts) is written as version 1.
inline constexpr int VersionDiseno = 2;
inline constexpr int VersionPrimera = 1;
// What a line edit of the data form holds at most; a longer text is refused, never cut.
inline constexpr qsizetype LargoMaximoTexto = 32767;
// Files above this size are refused before they are read. Eleven texts of the greatest length,
// even written as JSON escapes, stay well below it.
inline constexpr qint64 TamanoMaximoDiseno = 4 * 1024 * 1024;

// Who and what a design is for, as the project form holds it: optional keys of the design file
// under the form's control names, each written only when not empty and empty when absent.
struct ProyectoDiseno {
    QString Obra;
    QString Elemento;
    QString Autor;
    QString Revisado;
    QString Revision;

    bool operator==(const ProyectoDiseno&) const = default;
};

// The project's texts under their fields' names on the project form, which are also their
// optional keys in the design file.
struct CampoProyecto {
    const char* nombre;
    QString ProyectoDiseno::*texto;
};
inline constexpr CampoProyecto CamposProyecto[] = {
    {"TxtObra", &ProyectoDiseno::Obra},         {"TxtElemento", &ProyectoDiseno::Elemento},
    {"TxtAutor", &ProyectoDiseno::Autor},       {"TxtRevisado", &ProyectoDiseno::Revisado},
    {"TxtRevision", &ProyectoDiseno::Revision},
};

// The section the geometry was last worked out from, an optional object of the design file:
// {"Tipo": the kind's key, then the dimensions by their keys in metres, or "Vertices" (the
// polygon's text), or "Viga" (the girder's name); "Recubrimiento" in metres when given}. Absent,
// the design has no section; it never changes the file's version.
inline constexpr char ClaveSeccion[] = "Seccion";

// A design file's whole contents.
struct DisenoLeido {
    TextosDiseno Textos;
    ProyectoDiseno Proyecto;
    std::optional<DescripcionSeccion> Seccion;
};

// The document of a design: indented, its keys in alphabetical order, always the same bytes for
// the same texts.
QByteArray DisenoABytes(const TextosDiseno& textos, const ProyectoDiseno& proyecto = {},
                        const std::optional<DescripcionSeccion>& seccion = std::nullopt);

// Whether the section is still the source of the geometry: the six fields hold exactly the texts
// it gives (e0 only with a cover). A field edited by hand since, or a file whose fields no longer
// match, leaves it the last section worked out but not their source; the rule is derived each
// time, never kept, so that nothing can disagree with it.
bool SeccionEsOrigen(const DescripcionSeccion& seccion, const TextosDiseno& textos);

// What keeps the texts from being saved, as "el campo «X» …", or nothing: a design that opens
// can always be saved, and one that is saved opens to the same texts.
std::optional<QString> DefectoDeTextos(const TextosDiseno& textos);

// Reads a design from the bytes of the file named nombre (only used in the messages). Nothing
// is half read: any fault gives a Spanish message that names the file and what is wrong. Keys
// that the format does not know are ignored, so that later programs can add fields; a key given
// twice is refused.
Esperado<TextosDiseno> DisenoDeBytes(const QByteArray& bytes, const QString& nombre);
// The same, with the project's texts and the section; a project text that is not a text is refused
// like an entry, a section that is not well written or does not work out by its part's key.
Esperado<DisenoLeido> DisenoYProyectoDeBytes(const QByteArray& bytes, const QString& nombre);

// Reads the design in the file at ruta; a file larger than TamanoMaximoDiseno is refused by
// its size before anything is read.
Esperado<TextosDiseno> AbrirDiseno(const QString& ruta);
Esperado<DisenoLeido> AbrirDisenoYProyecto(const QString& ruta);

// Writes the design to ruta through a temporary file renamed into place: after a failure the
// file that was there, if any, is as it was. Returns the failure, or nothing when written.
std::optional<Fallo> GuardarDiseno(const QString& ruta, const TextosDiseno& textos,
                                   const ProyectoDiseno& proyecto = {},
                                   const std::optional<DescripcionSeccion>& seccion = std::nullopt);

// ruta with the design extension added when its name does not end with it already.
QString ConExtensionDiseno(const QString& ruta);

} // namespace pretensado
