// The design on the data form as a document: the file it came from or was saved to, the main
// window's title with its mark, opening, saving, and the question before unsaved changes go.
#pragma once

#include "OrdenesVentana.h"
#include "archivo/CambiosDiseno.h"

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace pretensado {

class Dialogos;
class FrmDatos;
class Mensajes;

class DocumentoDiseno : public QObject {
    Q_OBJECT
public:
    // ventana gets the title and is the parent of the dialogs; the title follows every change
    // of the data form from now on.
    DocumentoDiseno(QWidget& ventana, FrmDatos& datos, Mensajes& mensajes, Dialogos& dialogos);

    // The file of the design, if it came from one or was saved.
    const std::optional<DisenoEnArchivo>& Archivo() const { return archivo_; }

    // Saves to the design's file, or asks for a name when it has none. True when written.
    bool Guardar();
    // Asks for a name and saves there. True when written.
    bool GuardarComo();
    // Asks whether to keep the changes, then puts the form back as it was at start: a design
    // never saved.
    void Nuevo();
    // Asks whether to keep the changes, then for a file, and opens it.
    void Abrir();
    // Opens the design in the file at ruta. A file that is not a design is refused with its
    // message and the data form stays as it was. True when opened.
    bool AbrirRuta(const QString& ruta);
    // The program's command line: "pretensado FILE" opens that design.
    void AbrirDeLineaDeOrdenes(const Arranque& arranque);
    // Whether the design may be left: true when it has no unsaved changes (a design never saved
    // has them once it differs from the form at start), or the user answers "¿Guardar los
    // cambios?" with No, or with Sí and it is saved; false on Cancelar.
    bool PuedeDejarse();

    // The program's name, the first part of the title.
    static QString NombrePrograma();

    // Who and what the design is for; it travels with the design in its file.
    const ProyectoDiseno& Proyecto() const { return proyecto_; }
    // Opens the project form over the window; Aceptar keeps its texts.
    void EditarProyecto();
    // Whether the design, entries, project or section, differs from its file.
    bool HayCambios() const;

    // The section the geometry was last worked out from, accepted on the section form or read
    // with the design; none in a new design.
    const std::optional<DescripcionSeccion>& Seccion() const { return seccion_; }
    // Whether it is still the geometry's source, derived from the fields as they stand: a field
    // edited by hand since leaves it not the source (SeccionEsOrigen).
    bool SeccionEsOrigen() const;
    // Keeps the section accepted on its form and puts its texts into the geometry fields.
    void AceptarSeccion(const DescripcionSeccion& seccion);

private:
    bool GuardarEn(const QString& ruta);
    void ActualizarTitulo();
    // The geometry frame's tooltip says whether the fields come from the section.
    void ActualizarOrigen();
    // Where a file dialog starts: at the design's file; without one, the dialogs choose.
    QString Inicio() const;

    QWidget& ventana_;
    FrmDatos& datos_;
    Mensajes& mensajes_;
    Dialogos& dialogos_;
    std::optional<DisenoEnArchivo> archivo_;
    // The form as it was at start, which a new design goes back to.
    TextosDiseno iniciales_;
    ProyectoDiseno proyecto_;
    ProyectoDiseno proyectoEnArchivo_; // as in the design's file
    std::optional<DescripcionSeccion> seccion_;
    std::optional<DescripcionSeccion> seccionEnArchivo_; // as in the design's file
};

} // namespace pretensado
