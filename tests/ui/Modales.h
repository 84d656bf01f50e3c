// Answers a modal dialog or message box of the window tests as soon as it is on screen.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Watches for the modal widget of type T and hands it to responder, once; visto tells whether it
// came. The watch starts now and runs in the dialog's own event loop, so it is set up before the
// action that opens the dialog.
template <typename T> void AlAbrirse(std::function<void(T*)> responder, bool* visto) {
    // Owned by the application, so that a box that never opens leaves no timer behind.
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, responder, visto] {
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
