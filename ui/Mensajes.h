// The modal message boxes of the program, behind a seam that tests can answer.
#pragma once

#include <QString>

namespace pretensado {

class Mensajes {
public:
    virtual ~Mensajes() = default;
    // A notice with a single OK button.
    virtual void Aviso(const QString& titulo, const QString& texto) = 0;
    // A question with Yes and No, Yes the default; true on Yes.
    virtual bool Pregunta(const QString& titulo, const QString& texto) = 0;
};

// The real boxes: modal, without an icon, over the active window.
class MensajesQt : public Mensajes {
public:
    void Aviso(const QString& titulo, const QString& texto) override;
    bool Pregunta(const QString& titulo, const QString& texto) override;
};

} // namespace pretensado
