// Real keys for the tests on the xcb platform: key presses that go through the X server (XTest),
// with its keyboard mapping and the toolkit's X11 key bindings, as a user's do.
#pragma once

#include <QKeyCombination>
#include <QString>

namespace prueba {

// Why real keys cannot be sent here (not the xcb platform, no X server, no XTest); empty when
// they can.
QString SinTeclasReales();

// Presses and releases the key with its modifiers on the X server, then handles the program's
// events until the last release has reached it (a modal box opened by the key runs meanwhile).
// False when the release did not arrive within the time: the window had no keyboard focus.
bool PulsarTeclaReal(QKeyCombination tecla);

// Each character of the text as a key (digits, letters, ',' and '.').
bool EscribirReal(const QString& texto);

} // namespace prueba
