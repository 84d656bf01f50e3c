// The real message boxes.
#include "Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pretensado {

namespace {

void Informar(const QString& titulo, const QString& texto, Qt::TextFormat formato) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.setTextFormat(formato);
    caja.button(QMessageBox::Ok)->setText("Aceptar");
    // Enter closes it wherever the focus is in the box.
    caja.setDefaultButton(QMessageBox::Ok);
    caja.exec();
}

} // namespace

// The buttons are captioned in Spanish like the rest of the program, whatever translations the
// machine has.
void MensajesQt::Aviso(const QString& titulo, const QString& texto) {
    // A file's name or a typed text in the message is never taken for markup.
    Informar(titulo, texto, Qt::PlainText);
}

bool MensajesQt::Pregunta(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    caja.button(QMessageBox::Yes)->setText("&Sí");
    caja.button(QMessageBox::No)->setText("&No");
    caja.setDefaultButton(QMessageBox::Yes);
    return caja.exec() == QMessageBox::Yes;
}

Respuesta MensajesQt::PreguntaConCancelar(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    caja.button(QMessageBox::Yes)->setText("&Sí");
    caja.button(QMessageBox::No)->setText("&No");
    caja.button(QMessageBox::Cancel)->setText("Cancelar");
    caja.setDefaultButton(QMessageBox::Yes);
    caja.setEscapeButton(QMessageBox::Cancel);
    switch (caja.exec()) {
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    default:
        return Respuesta::Cancelar;
    }
}

void MensajesQt::Ayuda(const QString& titulo, const QString& html) {
    Informar(titulo, html, Qt::RichText);
}

} // namespace pretensado
