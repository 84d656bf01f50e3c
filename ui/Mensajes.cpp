// The real message boxes.
#include "Mensajes.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    // A long text: it scrolls inside a window that fits the screen, its button always in sight.
    QWidget* sobre = QApplication::activeWindow();
    QDialog caja(sobre);
    caja.setObjectName("DlgAyuda");
    caja.setWindowTitle(titulo);
    auto* texto = new QTextBrowser(&caja);
    texto->setObjectName("TxtAyuda");
    texto->setOpenLinks(false);
    texto->setHtml(html);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, &caja);
    QPushButton* aceptar = botones->button(QDialogButtonBox::Ok);
    aceptar->setText("Aceptar");
    // Enter closes it wherever the focus is in the box.
    aceptar->setDefault(true);
    QObject::connect(botones, &QDialogButtonBox::accepted, &caja, &QDialog::accept);
    auto* disposicion = new QVBoxLayout(&caja);
    disposicion->addWidget(texto);
    disposicion->addWidget(botones);
    caja.resize(TamanoAyuda(caja, sobre ? sobre->screen() : caja.screen()));
    texto->setFocus();
    caja.exec();
}

QSize TamanoAyuda(const QWidget& caja, const QScreen* pantalla) {
    // Wide enough for the tables' lines, tall enough for a good part of the text; never more
    // than the screen's free area less room for the window manager's frame and title bar.
    const int em = caja.fontMetrics().averageCharWidth();
    const int linea = caja.fontMetrics().lineSpacing();
    QSize tamano(90 * em, 40 * linea);
    if (pantalla) {
        const QSize libre = pantalla->availableGeometry().size() - QSize(16, 48);
        tamano = tamano.boundedTo(libre);
    }
    return tamano.expandedTo(QSize(200, 150));
}

} // namespace pretensado
