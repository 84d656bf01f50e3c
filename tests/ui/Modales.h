// Answers a modal dialog or message box of the window tests as soon as it is on screen.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

// The test function and data row that is running, which a watch belongs to.
inline QByteArray PruebaEnCurso() {
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

// Watches for the modal widget of type T and hands it to responder, once; visto tells whether it
// came. The watch starts now and runs in the dialog's own event loop, so it is set up before the
// action that opens the dialog.
template <typename T> void AlAbrirse(std::function<void(T*)> responder, bool* visto) {
    // Owned by the application, so that a box that never opens leaves no timer behind.
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, responder, visto, prueba = PruebaEnCurso()] {
        // A dialog that never came ends the watch with its test, whose variables it refers to.
        if (PruebaEnCurso() != prueba) {
            reloj->stop();
            reloj->deleteLater();
            return;
        }
        // Active, so that keys sent to it are not taken by the window behind.
        auto* dialogo = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialogo && dialogo->isActiveWindow()) {
            reloj->stop();
            reloj->deleteLater();
            *visto = true;
            responder(dialogo);
        }
    });
    reloj->start();
}

// A message box as a test saw it: read while it was open, compared once it has closed, so that a
// failed comparison cannot leave the box on screen and the test waiting.
struct CajaVista {
    bool vista = false;   // it came up
    bool cerrada = false; // the answer closed it
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    QMessageBox::StandardButton porOmision = QMessageBox::NoButton;
    std::map<QMessageBox::StandardButton, QString> rotulos; // each button's text
};

// Watches for the next message box, reads it into caja and answers it with its button boton, or
// with the key tecla when boton is NoButton. A box that the answer leaves open is closed all the
// same.
inline void AlAbrirseLaCaja(CajaVista& caja, QMessageBox::StandardButton boton,
                            Qt::Key tecla = Qt::Key_unknown) {
    AlAbrirse<QMessageBox>(
        [&caja, boton, tecla](QMessageBox* c) {
            caja.titulo = c->windowTitle();
            caja.texto = c->text();
            caja.icono = c->icon();
            caja.botones = c->standardButtons();
            caja.porOmision = c->standardButton(c->defaultButton());
            for (QAbstractButton* b : c->buttons())
                caja.rotulos[c->standardButton(b)] = b->text();
            if (boton == QMessageBox::NoButton)
                QTest::keyClick(c, tecla);
            else if (QAbstractButton* b = c->button(boton))
                b->click();
            caja.cerrada = !c->isVisible();
            if (!caja.cerrada)
                c->reject();
        },
        &caja.vista);
}
