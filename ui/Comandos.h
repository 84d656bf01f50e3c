// The commands beyond the forms' buttons: actions with their keyboard shortcuts, the context
// menu of each form that lists them, and the help box.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace pretensado {

class DocumentoDiseno;
class EntregaResultados;
class Mensajes;

class Comandos : public QObject {
    Q_OBJECT
public:
    // The design's commands answer their shortcuts anywhere in ventana; the results' commands
    // on the results form, while there is a complete calculation to hand on.
    Comandos(QWidget& ventana, DocumentoDiseno& documento, EntregaResultados& entrega,
             Mensajes& mensajes);

    // A right click on the form's background (its inner area, a frame, a label, a button or
    // the drawing area) lists the design's commands and the help, and on the results form the
    // results' commands; the text fields keep their own menu. In the form's text fields the
    // commands' shortcuts come before the fields' own keys (Ctrl+E, the end of the line on X11).
    void AnadirAFormulario(QWidget& formulario);

    // The help box: what the program does, its units, how numbers are typed, every shortcut
    // and the version.
    void MostrarAyuda();
    QString TextoAyuda() const;

    // The key as the help and the menus write it ("Control+Mayúsculas+S" with the toolkit's
    // Spanish translation installed).
    static QString TextoTecla(const QKeySequence& tecla);

protected:
    // Refuses a text field the keys of the commands, so that their shortcuts run.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAction* Crear(QWidget& ventana, QList<QAction*>& lista, const char* nombre,
                   const QString& texto, const QKeySequence& tecla, const QString& ayuda);

    Mensajes& mensajes_;
    DocumentoDiseno& documento_;
    // In the order of the menus and the help: the design's, then the results'.
    QList<QAction*> diseno_;
    QList<QAction*> resultados_;
};

} // namespace pretensado
