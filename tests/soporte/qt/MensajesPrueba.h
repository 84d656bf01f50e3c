// The message seam for the tests: records every box and answers the questions as told, or, for a
// run that keeps its own record and answers at random, through the functions it is given.
#pragma once

#include "ui/Mensajes.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class MensajesPrueba : public pretensado::Mensajes {
public:
    void Aviso(const QString& titulo, const QString& texto) override {
        avisos.append({titulo, texto});
        if (alAvisar)
            alAvisar(titulo, texto);
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        preguntas.append({titulo, texto});
        return responder ? responder(titulo, texto) : respuesta;
    }
    pretensado::Respuesta PreguntaConCancelar(const QString& titulo,
                                              const QString& texto) override {
        preguntas.append({titulo, texto});
        return responderConCancelar ? responderConCancelar(titulo, texto) : respuestaConCancelar;
    }
    void Ayuda(const QString& titulo, const QString& html) override {
        ayudas.append({titulo, html});
        if (alAvisar)
            alAvisar(titulo, html);
    }

    QList<QPair<QString, QString>> avisos;    // title, text
    QList<QPair<QString, QString>> preguntas; // title, text, both kinds in the order asked
    QList<QPair<QString, QString>> ayudas;    // title, text
    bool respuesta = false;
    pretensado::Respuesta respuestaConCancelar = pretensado::Respuesta::Cancelar;
    // When set, each is called with the box's title and text: after a notice or the help, and in
    // place of the fixed answers.
    std::function<void(const QString&, const QString&)> alAvisar;
    std::function<bool(const QString&, const QString&)> responder;
    std::function<pretensado::Respuesta(const QString&, const QString&)> responderConCancelar;
};
