// The real message boxes.
#include "Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pretensado {

// The buttons are captioned in Spanish like the rest of the program, whatever translations the
// machine has.
void MensajesQt::Aviso(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.button(QMessageBox::Ok)->setText("Aceptar");
    caja.exec();
}

bool MensajesQt::Pregunta(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    caja.button(QMessageBox::Yes)->setText("&Sí");
    caja.button(QMessageBox::No)->setText("&No");
    caja.setDefaultButton(QMessageBox::Yes);
    return caja.exec() == QMessageBox::Yes;
}

} // namespace pretensado
