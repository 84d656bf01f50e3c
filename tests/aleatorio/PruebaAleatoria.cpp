// A random run over the real forms: thousands of user events from a fixed seed, checking after
// each one that only one child form is on screen, that the result fields and read-out labels
// never show inf, nan, an exponent or the placeholder force, and that every message says something.
// After every complete calculation it checks what the user sees: the eight texts are the engine's
// for the entries on screen, Back returns the focus to the control that had it, and the same
// calculation by the other path (a click on Calcular or Enter) and after retyping the entries in
// another order gives the same eight texts. Part of the run answers the real message boxes by the
// keyboard.
//
// PRETENSADO_SEMILLA overrides the seed and PRETENSADO_EVENTOS the number of events; the seed is
// printed, so a failure can be replayed.
#include "engine/NumeroTexto.h"
#include "tests/soporte/Defectos.h"
#include "tests/soporte/FormaNumero.h"
#include "tests/soporte/qt/MensajesPrueba.h"
#include "ui/CalculoPretensado.h"
#include "ui/FrmDatos.h"
#include "ui/FrmPadre.h"
#include "ui/FrmResultados.h"
#include "ui/Mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace pretensado {
namespace {

constexpr std::uint32_t SemillaFija = 20240613;
// Brief enough for every build; a long run sets PRETENSADO_EVENTOS.
constexpr int EventosPorDefecto = 6000;

int Entorno(const char* nombre, int porDefecto) {
    if (const char* v = std::getenv(nombre))
        return std::atoi(v);
    return porDefecto;
}

// Every box the program shows, and an answer that was not the one given.
struct Registro {
    struct Caja {
        QString titulo, texto;
    };
    std::vector<Caja> avisos, preguntas;
    QString fallo;
};

// The real boxes, answered by the keyboard as a user does: Enter, Escape, Space or an access key,
// sent to the box once it is the active modal window.
class MensajesTeclado : public MensajesQt {
public:
    // alCerrar does what the window manager does once a box has closed: the window under it
    // becomes active again.
    MensajesTeclado(std::mt19937& azar, Registro& registro, std::function<void()> alCerrar)
        : azar_(azar), registro_(registro), alCerrar_(std::move(alCerrar)) {}
    void Aviso(const QString& titulo, const QString& texto) override {
        registro_.avisos.push_back({titulo, texto});
        static const Qt::Key Teclas[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                         Qt::Key_Space};
        Responder(titulo, texto, Teclas[Azar(0, 3)], Qt::NoModifier);
        MensajesQt::Aviso(titulo, texto);
        alCerrar_();
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        registro_.preguntas.push_back({titulo, texto});
        // Yes now and then: Enter on the default button, or its access key "&Sí".
        const bool si = Azar(0, 9) == 0;
        const struct {
            Qt::Key tecla;
            Qt::KeyboardModifiers mod;
        } Si[] = {{Qt::Key_Return, Qt::NoModifier},
                  {Qt::Key_S, Qt::AltModifier},
                  {Qt::Key_S, Qt::NoModifier}},
          No[] = {{Qt::Key_Escape, Qt::NoModifier},
                  {Qt::Key_N, Qt::AltModifier},
                  {Qt::Key_N, Qt::NoModifier}};
        const auto& r = si ? Si[Azar(0, 2)] : No[Azar(0, 2)];
        Responder(titulo, texto, r.tecla, r.mod);
        const bool respuesta = MensajesQt::Pregunta(titulo, texto);
        alCerrar_();
        if (respuesta != si)
            registro_.fallo = "la caja no respondió a la tecla: " + texto;
        return respuesta;
    }
    Respuesta PreguntaConCancelar(const QString& titulo, const QString& texto) override {
        registro_.preguntas.push_back({titulo, texto});
        // Never Yes, which asks for a file: No by its access key, or Cancel by Escape.
        const bool no = Azar(0, 1);
        Responder(titulo, texto, no ? Qt::Key_N : Qt::Key_Escape,
                  no ? Qt::AltModifier : Qt::NoModifier);
        const Respuesta respuesta = MensajesQt::PreguntaConCancelar(titulo, texto);
        alCerrar_();
        if (respuesta != (no ? Respuesta::No : Respuesta::Cancelar))
            registro_.fallo = "la caja no respondió a la tecla: " + texto;
        return respuesta;
    }
    void Ayuda(const QString& titulo, const QString& html) override {
        registro_.avisos.push_back({titulo, html});
        Responder(titulo, {}, Azar(0, 1) ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        MensajesQt::Ayuda(titulo, html);
        alCerrar_();
    }

private:
    int Azar(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar_);
    }
    // Waits for the box of that text to be the active modal window, then presses the key. A box
    // that does not come up, or does not close, is a failure; it is then closed, so that the run
    // goes on to report it.
    void Responder(const QString& titulo, const QString& texto, Qt::Key tecla,
                   Qt::KeyboardModifiers mod, int intentos = 200) {
        QTimer::singleShot(intentos == 200 ? 0 : 10, [=, this] {
            // The help is a dialog of its own, the rest message boxes.
            auto* caja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* mensaje = qobject_cast<QMessageBox*>(caja);
            if (!caja || (!texto.isEmpty() && (!mensaje || mensaje->text() != texto))) {
                if (intentos > 0)
                    return Responder(titulo, texto, tecla, mod, intentos - 1);
                registro_.fallo = "la caja no llegó a ser la ventana activa: " + texto;
                if (caja)
                    caja->done(QMessageBox::No);
                return;
            }
            // The keyboard goes to the active window: a box shown while the focus moves may come
            // up behind it, and the user brings it to the front first.
            if (QApplication::activeWindow() != caja) {
                caja->activateWindow();
                if (intentos > 0)
                    return Responder(titulo, texto, tecla, mod, intentos - 1);
            }
            if (caja->windowTitle() != titulo)
                registro_.fallo = "la caja lleva otro título: " + caja->windowTitle();
            QTest::keyClick(caja->focusWidget() ? caja->focusWidget() : caja, tecla, mod);
            // An access key clicks its button after a short animation.
            QTimer::singleShot(1000, caja, [this, caja] {
                registro_.fallo = "la caja no se cerró con su tecla: " + caja->windowTitle();
                caja->done(QMessageBox::No);
            });
        });
    }

    std::mt19937& azar_;
    Registro& registro_;
    std::function<void()> alCerrar_;
};

const char* const CamposNumero[] = {"TxtM1",   "TxtMkfrec", "TxtDia",   "Txtvsup", "Txtvinf",
                                    "Txtcsup", "Txtcinf",   "TxtInerc", "Txte0"};
const char* const CamposResultado[] = {"TxtPmax", "TxtPmin", "TxtDiferencia", "TxtDifPorc",
                                       "TxtP12",  "Txte12",  "TxtP23",        "Txte23"};

// How Calculate is pressed.
enum class Camino { Clic, Enter, TeclaDeAcceso };

class PruebaAleatoria : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void EventosAlAzar();

private:
    void Arrancar();
    void Activar();
    QString TextoAlAzar();
    void Evento();
    void Escribir();
    void Teclear(QLineEdit* campo, const QString& texto);
    void Rellenar();
    bool Calcular(Camino camino);
    void Volver();
    void ComprobarFocoTrasVolver();
    void EventoDeVentana();
    void CambiarDeVentana();
    void Comprobar();
    // The checks after a complete calculation.
    std::array<QString, 8> TextosEnPantalla();
    void ComprobarTextosDelMotor();
    void RehacerElCalculo();
    template <typename T> T* Hijo(QWidget* de, const char* nombre) {
        return de ? de->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
    }
    FrmResultados* Resultados() { return padre_->findChild<FrmResultados*>(); }
    int Azar(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar_);
    }
    // A click or Enter mostly; the access key, whose click waits for an animation, now and then.
    Camino CaminoAlAzar() {
        const int n = Azar(0, 9);
        return n == 0 ? Camino::TeclaDeAcceso : n <= 4 ? Camino::Clic : Camino::Enter;
    }

    std::mt19937 azar_;
    std::unique_ptr<FrmPadre> padre_;
    Registro registro_;
    Registro* mensajes_ = &registro_;
    bool cajasReales_ = false;
    // Another program's window, to switch to and back.
    std::unique_ptr<QWidget> otra_;
    // What the run last typed into each result field: a user's text there is not checked, the
    // next calculation's is.
    std::map<QString, QString> tecleados_;
    // What the run last typed into the strength field by hand.
    std::optional<QString> fckjTecleado_;
    // After a complete calculation, the data form's control that must have the focus after Back.
    QPointer<QWidget> focoAlVolver_;
    bool esperaFoco_ = false;
    QString caminoDelCalculo_, comoVolvio_;
    std::deque<QString> historial_; // the last events, for a failure's report
    int arranques_ = 0, calculos_ = 0, completos_ = 0, avisos_ = 0, eventos_ = 0;
    int rehechos_ = 0, conCajasReales_ = 0, volver_ = 0;
};

void PruebaAleatoria::initTestCase() {
    const auto semilla =
        static_cast<std::uint32_t>(Entorno("PRETENSADO_SEMILLA", static_cast<int>(SemillaFija)));
    qInfo("Semilla: %u (PRETENSADO_SEMILLA la cambia)", semilla);
    azar_.seed(semilla);
}

void PruebaAleatoria::Activar() {
    if (padre_ && padre_->isVisible() && QApplication::activeWindow() != padre_.get()) {
        padre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(padre_.get()));
    }
}

void PruebaAleatoria::Arrancar() {
    // One start in four answers the real boxes by the keyboard.
    cajasReales_ = Azar(0, 3) == 0;
    std::unique_ptr<Mensajes> mensajes;
    if (cajasReales_)
        mensajes = std::make_unique<MensajesTeclado>(azar_, registro_, [this] { Activar(); });
    else {
        // Through the seam: every notice is recorded and Exit is confirmed now and then.
        auto seam = std::make_unique<MensajesPrueba>();
        seam->alAvisar = [this](const QString& titulo, const QString& texto) {
            registro_.avisos.push_back({titulo, texto});
        };
        seam->responder = [this](const QString& titulo, const QString& texto) {
            registro_.preguntas.push_back({titulo, texto});
            return Azar(0, 9) == 0;
        };
        seam->responderConCancelar = [this](const QString& titulo, const QString& texto) {
            registro_.preguntas.push_back({titulo, texto});
            // Never Yes, which asks for a file, as with the real boxes.
            return static_cast<Respuesta>(Azar(1, 2));
        };
        mensajes = std::move(seam);
    }
    padre_ = std::make_unique<FrmPadre>(std::move(mensajes));
    padre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(padre_.get()));
    if (!otra_) {
        otra_ = std::make_unique<QWidget>();
        otra_->setObjectName("OtraVentana");
        otra_->resize(200, 100);
    }
    ++arranques_;
    conCajasReales_ += cajasReales_;
    tecleados_.clear();
    fckjTecleado_.reset();
    esperaFoco_ = false;
}

// Junk and numbers: what an engineer might type, and what nobody should.
QString PruebaAleatoria::TextoAlAzar() {
    static const char* const Basura[] = {
        "",     " ",    "abc", "1e5", "1E5", "∞",    "-",      ",",   ".",      "-.",
        ",.,.", "0",    "0.0", "00",  "-0",  "0,0",  "1.2.3",  "1,,", "+5",     "inf",
        "nan",  "0x10", "½",   "1 2", "5-",  "--5",  ".,",     "٣",   "0.0001", "-0.199",
        "9e99", "NaN",  "1.",  ",5",  " ,5", "12,5", "1.750,5"};
    static const char* const Validos[] = {"900",   "1750",  "40",    "8",   "0.6", "0.6",
                                          "0.199", "0.199", "0.086", "0.5", "0.8", "0.05",
                                          "300",   "400",   "3",     "28",  "7.5", "2.99"};
    switch (Azar(0, 15)) {
    case 0:
        return QString::fromUtf8(Basura[Azar(0, std::size(Basura) - 1)]);
    case 1: {
        // Many digits, sometimes with a point or a comma somewhere.
        QString s(Azar(1, 3) == 1 ? 1000 : Azar(10, 60), QLatin1Char('9'));
        if (Azar(0, 1))
            s[Azar(0, static_cast<int>(s.size()) - 1)] = QLatin1Char(Azar(0, 1) ? '.' : ',');
        if (Azar(0, 1))
            s.prepend(QLatin1Char('-'));
        return s;
    }
    case 2: {
        // Points and commas in random places of a valid number.
        QString s = QString::fromLatin1(Validos[Azar(0, std::size(Validos) - 1)]);
        for (int i = Azar(1, 3); i > 0; --i)
            s.insert(Azar(0, static_cast<int>(s.size())), QLatin1Char(Azar(0, 1) ? '.' : ','));
        return s;
    }
    case 3:
        // Small numbers and zeros, where the divisors are.
        return QString::fromLatin1(Azar(0, 1) ? "0" : "-0.199");
    default: {
        // A design value scaled by a random power of ten, with either decimal separator.
        const float base = LeerNumero(Validos[Azar(0, std::size(Validos) - 1)]).value_or(1);
        const float valor = base *
                            static_cast<float>(std::pow(10.0, Azar(0, 3) ? 0 : Azar(-3, 3))) *
                            (Azar(0, 7) == 0 ? -1.0f : 1.0f);
        std::string t = TextoInvariante(valor);
        if (!t.empty() && t[0] == ' ')
            t.erase(0, 1);
        if (Azar(0, 1))
            for (char& c : t)
                if (c == '.')
                    c = ',';
        return QString::fromStdString(t);
    }
    }
}

// Types a text into a field as a user does: select all, then the keys; a long text is pasted.
void PruebaAleatoria::Teclear(QLineEdit* campo, const QString& texto) {
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    else if (texto.size() > 100)
        campo->insert(texto); // a paste: a thousand key presses add nothing
    else
        for (const QChar c : texto) {
            // QTest::keyClicks takes Latin-1 alone: "∞" goes as a key event with its text.
            if (c.unicode() < 128)
                QTest::keyClick(campo, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
}

// Types into one field of the form on screen, as a user does: focus, select all, type.
void PruebaAleatoria::Escribir() {
    QLineEdit* campo = nullptr;
    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    QString texto = TextoAlAzar();
    if (datos->isVisible()) {
        const int cual = Azar(0, 13);
        if (cual == 0) {
            campo = Hijo<QLineEdit>(datos, "Txtfckj");
        } else if (cual == 1) {
            // The strength list's own text, typed: a strength of the list or anything.
            static const char* const Resistencias[] = {"30", "35", "40", "45", "50", "25,5"};
            campo = Hijo<QComboBox>(datos, "Cmbfck")->lineEdit();
            if (Azar(0, 2))
                texto = QString::fromLatin1(Resistencias[Azar(0, std::size(Resistencias) - 1)]);
        } else {
            campo = Hijo<QLineEdit>(datos, CamposNumero[Azar(0, 8)]);
        }
    } else if (resultados && resultados->isVisible()) {
        const char* nombre = CamposResultado[Azar(0, 7)];
        campo = Hijo<QLineEdit>(resultados, nombre);
    }
    if (!campo || !campo->isVisible())
        return;
    QTest::mouseClick(campo, Qt::LeftButton);
    Teclear(campo, texto);
    if (resultados && resultados->isAncestorOf(campo))
        tecleados_[campo->objectName()] = campo->text();
    if (campo->objectName() == QStringLiteral("Txtfckj"))
        fckjTecleado_ = campo->text();
}

// Types the form's defaults into the nine fields, as an engineer starting over.
void PruebaAleatoria::Rellenar() {
    const TextosDatos t = prueba::TextosPorDefecto();
    // The day is not read into the design record: its starting text is the form's Load's.
    const std::pair<const char*, std::string> defectos[] = {
        {"TxtM1", t.TxtM1},     {"TxtMkfrec", t.TxtMkfrec}, {"TxtDia", "8"},
        {"Txtvsup", t.Txtvsup}, {"Txtvinf", t.Txtvinf},     {"Txtcsup", t.Txtcsup},
        {"Txtcinf", t.Txtcinf}, {"TxtInerc", t.TxtInerc},   {"Txte0", t.Txte0}};
    FrmDatos& datos = padre_->Calculo().Datos();
    if (!datos.isVisible())
        return;
    for (const auto& [nombre, texto] : defectos) {
        QLineEdit* campo = Hijo<QLineEdit>(&datos, nombre);
        if (!campo->isVisible())
            return;
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, QString::fromStdString(texto));
    }
}

// Presses Calculate on the data form; true when the calculation was complete: the results on
// screen and no box but the day's warning. Then the focus after Back must be where it was.
bool PruebaAleatoria::Calcular(Camino camino) {
    FrmDatos* datos = &padre_->Calculo().Datos();
    auto* calcular = Hijo<QAbstractButton>(datos, "CmdCalcular");
    if (!calcular->isVisible())
        return false;
    ++calculos_;
    esperaFoco_ = false;
    const std::size_t antes = mensajes_->avisos.size();
    QWidget* foco = QApplication::focusWidget();
    switch (camino) {
    case Camino::Clic:
        QTest::mouseClick(calcular, Qt::LeftButton);
        foco = calcular; // the click gives it the focus
        break;
    case Camino::Enter:
        if (!foco || !datos->isAncestorOf(foco))
            return false;
        QTest::keyClick(foco, Qt::Key_Return); // Enter presses the default button
        break;
    case Camino::TeclaDeAcceso:
        if (!foco || !datos->isAncestorOf(foco))
            return false;
        QTest::keyClick(foco, Qt::Key_C, Qt::AltModifier);
        // The button is clicked after its short animation; the focus stays where it was.
        if (!QTest::qWaitFor(
                [&] { return !datos->isVisible() || mensajes_->avisos.size() > antes; }, 1000))
            return false;
        break;
    }
    bool fallo = false;
    for (std::size_t i = antes; i < mensajes_->avisos.size(); ++i)
        fallo = fallo || mensajes_->avisos[i].titulo != QStringLiteral("Advertencia");
    const bool completo = !fallo && Resultados() && Resultados()->isVisible();
    if (completo) {
        ++completos_;
        focoAlVolver_ = foco;
        esperaFoco_ = true;
        static const char* const Nombres[] = {"un clic en Calcular", "Enter", "Alt+C"};
        caminoDelCalculo_ = QString::fromLatin1(Nombres[static_cast<int>(camino)]);
    }
    return completo;
}

// Back to the data form, by the button, its access key or the results form's close box; after a
// complete calculation the focus must be on the control that had it.
void PruebaAleatoria::Volver() {
    FrmResultados* resultados = Resultados();
    auto* volver = Hijo<QAbstractButton>(resultados, "CmdVolver");
    if (!resultados || !resultados->isVisible() || !volver->isVisible())
        return;
    switch (Azar(0, 7)) {
    case 0:
    case 1:
        comoVolvio_ = "la caja de cierre";
        resultados->close(); // the close box does what Back does
        break;
    case 2:
        comoVolvio_ = "Alt+V";
        if (QWidget* foco = QApplication::focusWidget(); foco && resultados->isAncestorOf(foco)) {
            QTest::keyClick(foco, Qt::Key_V, Qt::AltModifier);
            if (!QTest::qWaitFor([&] { return !resultados->isVisible(); }, 1000))
                return;
            break;
        }
        [[fallthrough]];
    default:
        comoVolvio_ = "un clic en Volver";
        QTest::mouseClick(volver, Qt::LeftButton);
    }
    ++volver_;
    ComprobarFocoTrasVolver();
}

// Every way back to the data form after a complete calculation: the focus must be where it was.

void PruebaAleatoria::ComprobarFocoTrasVolver() {
    if (!esperaFoco_ || !padre_->isVisible() || Resultados()->isVisible())
        return;
    esperaFoco_ = false;
    QWidget* foco = QApplication::focusWidget();
    QVERIFY2(foco == focoAlVolver_,
             qPrintable("calculado con " + caminoDelCalculo_ + ", tras Volver con " + comoVolvio_ +
                        " el foco está en «" +
                        (foco ? foco->objectName() : QStringLiteral("nada")) + "», no en «" +
                        (focoAlVolver_ ? focoAlVolver_->objectName() : QStringLiteral("nada")) +
                        "»"));
}

// Close boxes, Ctrl+F4, minimise, maximise and restore on either child form.
void PruebaAleatoria::EventoDeVentana() {
    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    QMdiSubWindow* hijo = Azar(0, 1) || !resultados ? static_cast<QMdiSubWindow*>(datos)
                                                    : static_cast<QMdiSubWindow*>(resultados);
    if (!hijo->isVisible())
        return;
    comoVolvio_ = "un evento de ventana";
    switch (Azar(0, 5)) {
    case 0:
        if (hijo == resultados)
            return Volver(); // by its close box now and then
        hijo->close();
        break;
    case 1:
        comoVolvio_ = "Ctrl+F4";
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hijo,
                        Qt::Key_F4, Qt::ControlModifier);
        break;
    case 2:
        hijo->showMinimized();
        break;
    case 3:
        hijo->showMaximized();
        break;
    default:
        hijo->showNormal();
        break;
    }
}

// Another program's window comes to the front, then this one again: the focus stays where it was.
void PruebaAleatoria::CambiarDeVentana() {
    QWidget* antes = QApplication::focusWidget();
    otra_->show();
    otra_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(otra_.get()));
    padre_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(padre_.get()));
    otra_->hide();
    QWidget* despues = QApplication::focusWidget();
    // A control of a minimised form is out of sight: the toolkit then gives the form the focus.
    QVERIFY2(antes == despues || !antes || !antes->isVisible(),
             qPrintable("el foco cambió al volver a la ventana: «" +
                        (antes ? antes->objectName() : QString()) + "» → «" +
                        (despues ? despues->objectName() : QString()) + "»"));
}

std::array<QString, 8> PruebaAleatoria::TextosEnPantalla() {
    std::array<QString, 8> t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = Hijo<QLineEdit>(Resultados(), CamposResultado[i])->text();
    return t;
}

// The eight texts on screen are the engine's for the entries on screen: the day, the strength and
// the box as shown, and the strength on the tensioning day consistent with them unless the user
// typed it.
void PruebaAleatoria::ComprobarTextosDelMotor() {
    FrmDatos* datos = &padre_->Calculo().Datos();
    const auto texto = [&](const char* nombre) {
        return Hijo<QLineEdit>(datos, nombre)->text().toStdString();
    };
    const std::string fck = Hijo<QComboBox>(datos, "Cmbfck")->currentText().toStdString();
    const ResultadoFckj rf =
        CalcularFckj(fck, texto("TxtDia"), Hijo<QCheckBox>(datos, "ChkCemento")->isChecked());
    const QString fckj = QString::fromStdString(texto("Txtfckj"));
    QVERIFY2(!rf.Error && !rf.Advertencia, "el día y la resistencia en pantalla se calculan");
    QVERIFY2(fckj == QString::fromStdString(*rf.TextoFckj) || fckj == fckjTecleado_,
             qPrintable("fck,j «" + fckj + "» no es el de las entradas en pantalla («" +
                        QString::fromStdString(*rf.TextoFckj) + "»)"));
    const TextosDatos t{.TxtM1 = texto("TxtM1"),
                        .TxtMkfrec = texto("TxtMkfrec"),
                        .Txtfckj = texto("Txtfckj"),
                        .Cmbfck = fck,
                        .Txtvsup = texto("Txtvsup"),
                        .Txtvinf = texto("Txtvinf"),
                        .Txtcsup = texto("Txtcsup"),
                        .Txtcinf = texto("Txtcinf"),
                        .TxtInerc = texto("TxtInerc"),
                        .Txte0 = texto("Txte0")};
    const Esperado<DatosDiseno> d = LeerDatos(t);
    QVERIFY2(d, "las entradas en pantalla se leen");
    const Esperado<Calculo> c = CalcularResultados(*d);
    QVERIFY2(c, "las entradas en pantalla se calculan");
    const TextosResultado& r = c->Textos;
    const std::array<std::string, 8> motor = {r.TxtPmax, r.TxtPmin, r.TxtDiferencia, r.TxtDifPorc,
                                              r.TxtP12,  r.Txte12,  r.TxtP23,        r.Txte23};
    const std::array<QString, 8> pantalla = TextosEnPantalla();
    for (std::size_t i = 0; i < motor.size(); ++i)
        QVERIFY2(pantalla[i] == QString::fromStdString(motor[i]),
                 qPrintable(QString::fromLatin1(CamposResultado[i]) + " = «" + pantalla[i] +
                            "», el motor da «" + QString::fromStdString(motor[i]) + "»"));
}

// The same calculation once more by the other path, then after retyping the same entries in
// another order: the same eight texts.
void PruebaAleatoria::RehacerElCalculo() {
    const std::array<QString, 8> primeros = TextosEnPantalla();
    FrmDatos* datos = &padre_->Calculo().Datos();
    const auto igual = [&](const char* como) {
        const std::array<QString, 8> otros = TextosEnPantalla();
        for (std::size_t i = 0; i < otros.size(); ++i)
            QVERIFY2(otros[i] == primeros[i],
                     qPrintable(QString::fromUtf8(como) + ": " +
                                QString::fromLatin1(CamposResultado[i]) + " «" + otros[i] +
                                "», antes «" + primeros[i] + "»"));
    };

    Volver();
    if (QTest::currentTestFailed() || !datos->isVisible())
        return;
    const bool porClic = QApplication::focusWidget() == Hijo<QWidget>(datos, "CmdCalcular");
    QVERIFY2(Calcular(porClic ? Camino::Enter : Camino::Clic), "el otro camino también calcula");
    igual("por el otro camino");
    if (QTest::currentTestFailed())
        return;

    Volver();
    if (QTest::currentTestFailed() || !datos->isVisible())
        return;
    std::vector<QLineEdit*> campos;
    for (const char* nombre : CamposNumero)
        campos.push_back(Hijo<QLineEdit>(datos, nombre));
    campos.push_back(Hijo<QComboBox>(datos, "Cmbfck")->lineEdit());
    std::shuffle(campos.begin(), campos.end(), azar_);
    // A strength typed by hand is typed last: leaving the day field works it out again.
    QLineEdit* fckj = Hijo<QLineEdit>(datos, "Txtfckj");
    const bool aMano = fckjTecleado_ && fckj->text() == *fckjTecleado_;
    if (aMano)
        campos.push_back(fckj);
    // The texts as they are now: leaving the day field may rewrite the strength field.
    std::vector<QString> textos;
    for (QLineEdit* campo : campos)
        textos.push_back(campo->text());
    for (std::size_t i = 0; i < campos.size(); ++i) {
        QTest::mouseClick(campos[i], Qt::LeftButton);
        Teclear(campos[i], textos[i]);
    }
    QVERIFY2(Calcular(CaminoAlAzar()), "las mismas entradas tecleadas otra vez calculan");
    igual("tecleadas otra vez en otro orden");
    ++rehechos_;
}

void PruebaAleatoria::Evento() {
    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    const bool enDatos = datos->isVisible();
    const bool enResultados = resultados && resultados->isVisible();
    const int caso = Azar(0, 20);
    static const char* const Casos[] = {"escribir",
                                        "escribir",
                                        "escribir",
                                        "escribir",
                                        "tabulador",
                                        "lista",
                                        "casilla",
                                        "calcular",
                                        "calcular",
                                        "volver",
                                        "salir",
                                        "tamaño",
                                        "ratón",
                                        "ratón",
                                        "ratón",
                                        "rellenar",
                                        "ventana",
                                        "ventana",
                                        "cambiar de ventana",
                                        "tecla de acceso",
                                        "ratón"};
    historial_.push_back(
        QString::fromUtf8(Casos[caso]) + (cajasReales_ ? " (cajas reales)" : "") + ", foco en «" +
        (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()) +
        "»");
    if (historial_.size() > 12)
        historial_.pop_front();
    switch (caso) {
    case 0:
    case 1:
    case 2:
    case 3:
        return Escribir();
    case 15:
        return Rellenar();
    case 4:
        if (enDatos)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : datos,
                            Azar(0, 3) ? Qt::Key_Tab : Qt::Key_Backtab);
        return;
    case 5:
        // A choice in the strength list by keyboard.
        if (auto* cmb = Hijo<QComboBox>(datos, "Cmbfck"); cmb && cmb->isVisible()) {
            cmb->setFocus();
            const Qt::Key teclas[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(cmb, teclas[Azar(0, 3)]);
        }
        return;
    case 6:
        if (auto* chk = Hijo<QAbstractButton>(datos, "ChkCemento"); chk && chk->isVisible())
            QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(5, chk->height() / 2));
        return;
    case 7:
    case 8:
        if (enDatos) {
            if (Calcular(CaminoAlAzar())) {
                ComprobarTextosDelMotor();
                if (!QTest::currentTestFailed())
                    RehacerElCalculo();
            }
        }
        return;
    case 9:
        return Volver();
    case 10:
        if (enResultados && Azar(0, 3) == 0)
            if (auto* salir = Hijo<QAbstractButton>(resultados, "CmdSalir"); salir->isVisible())
                QTest::mouseClick(salir, Qt::LeftButton);
        return;
    case 11: {
        // Either child window, on screen or not, to any size down to nothing.
        QMdiSubWindow* hijo = Azar(0, 1) || !resultados ? static_cast<QMdiSubWindow*>(datos)
                                                        : static_cast<QMdiSubWindow*>(resultados);
        hijo->resize(Azar(0, 1200), Azar(0, 900));
        return;
    }
    case 16:
    case 17:
        return EventoDeVentana();
    case 18:
        return CambiarDeVentana();
    case 19:
        // An access key of the form on screen: Calcular, Volver or Salir.
        if (QWidget* foco = QApplication::focusWidget(); foco && Azar(0, 3) == 0) {
            const Qt::Key teclas[] = {Qt::Key_C, Qt::Key_V, Qt::Key_S};
            const Qt::Key tecla = teclas[Azar(0, 2)];
            comoVolvio_ = "una tecla de acceso";
            QTest::keyClick(foco, tecla, Qt::AltModifier);
            // A button of that key is clicked after its short animation.
            const bool pulsado = QTest::qWaitFor(
                [&] {
                    for (auto* boton : padre_->findChildren<QAbstractButton*>())
                        if (boton->isDown())
                            return false;
                    return true;
                },
                1000);
            QVERIFY2(pulsado, "una tecla de acceso deja un botón pulsado");
            // With no button of that key on the form the letter is typed, as Qt does.
            if (auto* campo = qobject_cast<QLineEdit*>(foco)) {
                if (resultados && resultados->isAncestorOf(campo))
                    tecleados_[campo->objectName()] = campo->text();
                if (campo->objectName() == QStringLiteral("Txtfckj"))
                    fckjTecleado_ = campo->text();
            }
        }
        return;
    default:
        if (enResultados) {
            QWidget* pic = Hijo<QWidget>(resultados, "PicGrafico");
            if (!pic->isVisible())
                return;
            for (int i = Azar(1, 5); i > 0; --i)
                QTest::mouseMove(pic, QPoint(Azar(-5, pic->width() + 5), Azar(0, pic->height())));
        }
        return;
    }
}

void PruebaAleatoria::Comprobar() {
    QVERIFY2(mensajes_->fallo.isEmpty(), qPrintable(mensajes_->fallo));
    for (const auto* cajas : {&mensajes_->avisos, &mensajes_->preguntas})
        for (const auto& caja : *cajas)
            QVERIFY2(!caja.titulo.isEmpty() && !caja.texto.isEmpty(), "un mensaje sin texto");
    avisos_ += static_cast<int>(mensajes_->avisos.size());
    mensajes_->avisos.clear();
    mensajes_->preguntas.clear();
    if (!padre_->isVisible())
        return; // Exit was confirmed: the program has ended

    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    const bool enDatos = datos->isVisible();
    const bool enResultados = resultados && resultados->isVisible();
    QVERIFY2(!(enDatos && enResultados), "los dos formularios a la vez en pantalla");
    QVERIFY2(enDatos || enResultados, "ningún formulario en pantalla");
    if (!resultados)
        return;

    const DatosDiseno& d = padre_->Calculo().Diseno();
    const bool paralela = d.cinf == d.e0 || -d.csup == d.e0;
    for (const char* nombre : CamposResultado) {
        const QString texto = Hijo<QLineEdit>(resultados, nombre)->text();
        if (const auto t = tecleados_.find(QString::fromLatin1(nombre));
            t != tecleados_.end() && t->second == texto)
            continue;
        const std::string t = texto.toStdString();
        const QByteArray detalle = (QString::fromLatin1(nombre) + " = \"" + texto + "\"").toUtf8();
        if (t.empty() || texto == QStringLiteral("No corta"))
            continue;
        QVERIFY2(fuzz::TieneFormaNumero(t, ',', false), detalle.constData());
        const bool doble = QByteArrayView(nombre) == "TxtPmax" ||
                           QByteArrayView(nombre) == "TxtDiferencia" ||
                           QByteArrayView(nombre) == "TxtDifPorc";
        QVERIFY2(fuzz::SeLeeComoResultado(t, doble), detalle.constData());
        if (paralela)
            QVERIFY2(t != "1000000000000" && t != "999999995904", detalle.constData());
    }
    for (const char* nombre : {"LblP", "LblPxe"}) {
        const QString texto = Hijo<QLabel>(resultados, nombre)->text().toLower();
        QVERIFY2(!texto.contains(QStringLiteral("inf")) && !texto.contains(QStringLiteral("nan")),
                 texto.toUtf8().constData());
    }
}

void PruebaAleatoria::EventosAlAzar() {
    const int eventos = Entorno("PRETENSADO_EVENTOS", EventosPorDefecto);
    Arrancar();
    for (eventos_ = 0; eventos_ < eventos; ++eventos_) {
        if (!padre_->isVisible())
            Arrancar(); // Exit ended the program: start it again
        // The program's own posted work is done before the user's next event, and the main
        // window is active again once a box has closed, as on a desktop.
        QCoreApplication::processEvents();
        Activar();
        Evento();
        // Whatever went back to the data form (Back, its access key, a close box, Ctrl+F4).
        ComprobarFocoTrasVolver();
        Comprobar();
        if (QTest::currentTestFailed()) {
            qWarning("Falló tras el evento %d; los últimos:", eventos_);
            for (const QString& h : historial_)
                qWarning("  %s", qPrintable(h));
            return;
        }
    }
    qInfo("%d eventos, %d arranques (%d con las cajas reales), %d cálculos (%d completos, %d "
          "rehechos por los dos caminos y tecleados otra vez), %d vueltas, %d mensajes",
          eventos, arranques_, conCajasReales_, calculos_, completos_, rehechos_, volver_, avisos_);
}

} // namespace
} // namespace pretensado

QTEST_MAIN(pretensado::PruebaAleatoria)
#include "PruebaAleatoria.moc"
