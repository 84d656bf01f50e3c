// Real keys for the tests on the xcb platform, through the X server's XTest extension.
#include "TeclasReales.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib's names for the X events, which QEvent's hide.
#undef KeyPress
#undef KeyRelease

#include <vector>

namespace prueba {

namespace {

// A connection of the test's own, beside the toolkit's: its requests are done once XSync returns.
Display* Pantalla() {
    static Display* const pantalla = [] {
        Display* d = XOpenDisplay(nullptr);
        int evento = 0, error = 0, mayor = 0, menor = 0;
        if (d && !XTestQueryExtension(d, &evento, &error, &mayor, &menor)) {
            XCloseDisplay(d);
            d = nullptr;
        }
        return d;
    }();
    return pantalla;
}

KeySym Simbolo(Qt::Key tecla) {
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return XK_a + (tecla - Qt::Key_A);
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
        return XK_0 + (tecla - Qt::Key_0);
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12)
        return XK_F1 + (tecla - Qt::Key_F1);
    switch (tecla) {
    case Qt::Key_Return:
        return XK_Return;
    case Qt::Key_Enter:
        return XK_KP_Enter;
    case Qt::Key_Escape:
        return XK_Escape;
    case Qt::Key_Tab:
        return XK_Tab;
    case Qt::Key_Space:
        return XK_space;
    case Qt::Key_Backspace:
        return XK_BackSpace;
    case Qt::Key_Home:
        return XK_Home;
    case Qt::Key_End:
        return XK_End;
    case Qt::Key_Left:
        return XK_Left;
    case Qt::Key_Right:
        return XK_Right;
    case Qt::Key_Up:
        return XK_Up;
    case Qt::Key_Down:
        return XK_Down;
    case Qt::Key_Comma:
        return XK_comma;
    case Qt::Key_Period:
        return XK_period;
    case Qt::Key_Control:
        return XK_Control_L;
    case Qt::Key_Shift:
        return XK_Shift_L;
    case Qt::Key_Alt:
        return XK_Alt_L;
    default:
        return NoSymbol;
    }
}

// Watches the program's key releases for the one that ends a press.
class Soltada : public QObject {
public:
    explicit Soltada(Qt::Key tecla) : tecla_(tecla) { qApp->installEventFilter(this); }
    bool Llego() const { return llego_; }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == tecla_ && !k->isAutoRepeat())
                llego_ = true;
        }
        return false;
    }

private:
    Qt::Key tecla_;
    bool llego_ = false;
};

} // namespace

QString SinTeclasReales() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("la plataforma es «%1», no xcb").arg(QGuiApplication::platformName());
    if (!Pantalla())
        return QStringLiteral("no hay servidor X con la extensión XTest");
    return {};
}

bool PulsarTeclaReal(QKeyCombination combinacion) {
    Display* d = Pantalla();
    if (!d)
        return false;
    std::vector<Qt::Key> teclas;
    const Qt::KeyboardModifiers mod = combinacion.keyboardModifiers();
    if (mod & Qt::ControlModifier)
        teclas.push_back(Qt::Key_Control);
    if (mod & Qt::ShiftModifier)
        teclas.push_back(Qt::Key_Shift);
    if (mod & Qt::AltModifier)
        teclas.push_back(Qt::Key_Alt);
    teclas.push_back(combinacion.key());
    std::vector<KeyCode> codigos;
    for (const Qt::Key t : teclas) {
        const KeyCode c = XKeysymToKeycode(d, Simbolo(t));
        if (c == 0)
            return false;
        codigos.push_back(c);
    }
    // The release of the first key pressed comes last.
    Soltada soltada(teclas.front());
    for (const KeyCode c : codigos)
        XTestFakeKeyEvent(d, c, True, CurrentTime);
    for (auto c = codigos.rbegin(); c != codigos.rend(); ++c)
        XTestFakeKeyEvent(d, *c, False, CurrentTime);
    XSync(d, False);
    return QTest::qWaitFor([&] { return soltada.Llego(); }, 5000);
}

bool EscribirReal(const QString& texto) {
    for (const QChar c : texto) {
        Qt::Key tecla = Qt::Key_unknown;
        if (c.isDigit())
            tecla = Qt::Key(Qt::Key_0 + c.digitValue());
        else if (c >= 'a' && c <= 'z')
            tecla = Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
        else if (c == ',')
            tecla = Qt::Key_Comma;
        else if (c == '.')
            tecla = Qt::Key_Period;
        if (tecla == Qt::Key_unknown || !PulsarTeclaReal(tecla))
            return false;
    }
    return true;
}

} // namespace prueba
