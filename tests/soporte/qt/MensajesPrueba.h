// A message seam for the tests: records every box and answers the questions as told.
#pragma once

#include "Mensajes.h"

#include <QList>
#include <QPair>
#include <QString>

class MensajesPrueba : public pretensado::Mensajes {
public:
    void Aviso(const QString& titulo, const QString& texto) override {
        avisos.append({titulo, texto});
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        preguntas.append({titulo, texto});
        return respuesta;
    }
    pretensado::Respuesta PreguntaConCancelar(const QString& titulo,
                                              const QString& texto) override {
        preguntas.append({titulo, texto});
        return respuestaConCancelar;
    }
    void Ayuda(const QString& titulo, const QString& html) override {
        ayudas.append({titulo, html});
    }

    QList<QPair<QString, QString>> avisos;    // title, text
    QList<QPair<QString, QString>> preguntas; // title, text, both kinds in the order asked
    QList<QPair<QString, QString>> ayudas;    // title, text
    bool respuesta = false;
    pretensado::Respuesta respuestaConCancelar = pretensado::Respuesta::Cancelar;
};
