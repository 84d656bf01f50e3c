// A form's inner area: it keeps its buttons in the corner and the focus while it is hidden.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace pretensado {

// Gap between a corner button and the right and bottom edges of its form's inner area, and
// between two corner buttons.
inline constexpr double HuecoEsquina = 20;

// A form's inner area. It keeps its corner buttons in the bottom-right corner on every resize:
// the first 20 twips from the right and bottom edges, each next one 20 twips to the left of the
// one before, on the same line.
class InteriorFormulario : public QWidget {
    Q_OBJECT
public:
    explicit InteriorFormulario(const QString& nombre);

    // The corner buttons from right to left.
    void FijarEsquina(std::vector<QWidget*> botones);

    // Keeps the control that has the focus in this area, with its caret and selection, and
    // takes the focus away from it so that hiding the area does not move it along the tab chain.
    void GuardarFoco();
    // Keeps this control as the one to get the focus when the form is first shown.
    void GuardarFoco(QWidget& control) { foco_ = &control; }
    // Gives the kept control the focus back, caret and selection as they were; nothing is
    // selected anew.
    void DevolverFoco();

signals:
    // After every resize, once the corner buttons are in place.
    void Redimensionado();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ColocarEsquina();
    std::vector<QWidget*> esquina_;
    QPointer<QWidget> foco_;
    // The kept text box's caret and selection.
    int cursor_ = 0, inicioSeleccion_ = -1, largoSeleccion_ = 0;
};

} // namespace pretensado
