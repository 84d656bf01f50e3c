// The real message boxes.
#include "Mensajes.h"

#include <QApplication>
#include <QMessageBox>

namespace pretensado {

void MensajesQt::Aviso(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.exec();
}

bool MensajesQt::Pregunta(const QString& titulo, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    caja.setDefaultButton(QMessageBox::Yes);
    return caja.exec() == QMessageBox::Yes;
}

} // namespace pretensado
