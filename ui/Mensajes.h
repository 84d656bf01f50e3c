// The modal message boxes of the program, behind a seam that tests can answer.
#pragma once

#include <QSize>
#include <QString>

class QScreen;
class QWidget;

namespace pretensado {

// The answer to a question that can also be called off.
enum class Respuesta { Si, No, Cancelar };

class Mensajes {
public:
    virtual ~Mensajes() = default;
    // A notice with a single OK button; the text is shown as it is, never as markup.
    virtual void Aviso(const QString& titulo, const QString& texto) = 0;
    // A question with Yes and No, Yes the default; true on Yes.
    virtual bool Pregunta(const QString& titulo, const QString& texto) = 0;
    // A question with Yes, No and Cancel, Yes the default; Escape and the close box cancel.
    virtual Respuesta PreguntaConCancelar(const QString& titulo, const QString& texto) = 0;
    // The help: rich text with a single OK button; the real one scrolls in a window that fits
    // the screen.
    virtual void Ayuda(const QString& titulo, const QString& html) = 0;
};

// The real boxes: modal, without an icon, over the active window.
class MensajesQt : public Mensajes {
public:
    void Aviso(const QString& titulo, const QString& texto) override;
    bool Pregunta(const QString& titulo, const QString& texto) override;
    Respuesta PreguntaConCancelar(const QString& titulo, const QString& texto) override;
    void Ayuda(const QString& titulo, const QString& html) override;
};

// The help window's size: its designed size, bounded by the screen's free area.
QSize TamanoAyuda(const QWidget& caja, const QScreen* pantalla);

} // namespace pretensado
