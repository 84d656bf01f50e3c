// The section form: the section's kind and dimensions, a table of vertices or a standard girder,
// drawn to scale with its properties; Aceptar fills the data form's geometry fields.
#pragma once

#include "engine/DescripcionSeccion.h"
#include "engine/Seccion.h"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace pretensado {

class DocumentoDiseno;
class FrmDatos;

// The section as last worked out from the form: its rings, its properties and the eccentricity
// for the cover typed, or why there are none.
struct SeccionEnPantalla {
    Contorno Anillos;
    std::optional<PropiedadesSeccion> Propiedades;
    std::optional<double> e0;
    std::optional<Fallo> FalloSeccion;
};

// A modal dialog over the main window: the user finishes or calls it off before going back to the
// data, which must not change under it; as a dialog it has its default button (Return presses
// Aceptar) and Escape calls it off.
class FrmSeccion : public QDialog {
    Q_OBJECT
public:
    explicit FrmSeccion(QWidget* parent = nullptr);

    const SeccionEnPantalla& Seccion() const { return seccion_; }
    // What Aceptar keeps, whose texts it puts into the data form: the section as the form
    // describes it; none while it is refused.
    std::optional<DescripcionSeccion> Descripcion() const;
    // Shows a section kept by the design, or the starting one for none; while it is not the
    // geometry's source (esOrigen false) a line says so.
    void PonerDescripcion(const std::optional<DescripcionSeccion>& seccion, bool esOrigen);

    // The dimension field of a kind ("Txtb" of the rectangle, "Txtbf" of the T).
    QLineEdit* CampoDimension(TipoSeccion tipo, std::string_view clave) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The fields of one kind of section, on a page of their own.
    QWidget* PaginaDeTipo(const DefinicionTipo& d);
    QHBoxLayout* Botones();
    void Recalcular();
    void InsertarVertice();
    void BorrarVertice();
    Esperado<Contorno> AnillosDeLaForma() const;
    void PonerVertices(const Contorno& anillos);

    QComboBox* cmbTipo_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QTableWidget* vertices_ = nullptr;
    QComboBox* cmbViga_ = nullptr;
    QLineEdit* txtr_ = nullptr;
    QWidget* dibujo_ = nullptr;
    QLabel* lblPropiedades_ = nullptr;
    QLabel* lblFallo_ = nullptr;
    QLabel* lblOrigen_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
    SeccionEnPantalla seccion_;
    bool poniendo_ = false; // while PonerDescripcion fills the fields, nothing is worked out
};

// Opens the section form over the data form, showing the design's section (the starting one when
// it has none). Aceptar keeps the section in the design and puts its texts into the geometry
// fields; Cancelar changes nothing. Either way the focus goes back to the control that had it.
void EditarSeccion(FrmDatos& datos, DocumentoDiseno& documento);

} // namespace pretensado
