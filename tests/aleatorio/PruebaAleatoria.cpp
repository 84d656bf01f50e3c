// A random run over the real forms: thousands of user events from a fixed seed, checking after
// each one that only one child form is on screen, that the result fields and read-out labels
// never show inf, nan, an exponent or the placeholder force, and that every message says something.
//
// PRETENSADO_SEMILLA overrides the seed and PRETENSADO_EVENTOS the number of events; the seed is
// printed, so a failure can be replayed.
#include "CalculoPretensado.h"
#include "Defectos.h"
#include "FormaNumero.h"
#include "FrmDatos.h"
#include "FrmPadre.h"
#include "FrmResultados.h"
#include "Mensajes.h"
#include "NumeroTexto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace pretensado {
namespace {

constexpr std::uint32_t SemillaFija = 20240613;
constexpr int EventosPorDefecto = 20000;

int Entorno(const char* nombre, int porDefecto) {
    if (const char* v = std::getenv(nombre))
        return std::atoi(v);
    return porDefecto;
}

// The boxes are answered at random: every notice is recorded and Exit is confirmed now and then.
class MensajesAleatorios : public Mensajes {
public:
    explicit MensajesAleatorios(std::mt19937& azar) : azar_(azar) {}
    void Aviso(const QString& titulo, const QString& texto) override {
        avisos.push_back({titulo, texto});
    }
    bool Pregunta(const QString& titulo, const QString& texto) override {
        preguntas.push_back({titulo, texto});
        return std::uniform_int_distribution<int>(0, 9)(azar_) == 0;
    }
    Respuesta PreguntaConCancelar(const QString& titulo, const QString& texto) override {
        preguntas.push_back({titulo, texto});
        return static_cast<Respuesta>(std::uniform_int_distribution<int>(0, 2)(azar_));
    }
    void Ayuda(const QString& titulo, const QString& texto) override {
        avisos.push_back({titulo, texto});
    }
    struct Caja {
        QString titulo, texto;
    };
    std::vector<Caja> avisos, preguntas;

private:
    std::mt19937& azar_;
};

const char* const CamposNumero[] = {"TxtM1",   "TxtMkfrec", "TxtDia",   "Txtvsup", "Txtvinf",
                                    "Txtcsup", "Txtcinf",   "TxtInerc", "Txte0"};
const char* const CamposResultado[] = {"TxtPmax", "TxtPmin", "TxtDiferencia", "TxtDifPorc",
                                       "TxtP12",  "Txte12",  "TxtP23",        "Txte23"};

class PruebaAleatoria : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void EventosAlAzar();

private:
    void Arrancar();
    QString TextoAlAzar();
    void Evento();
    void Escribir();
    void Rellenar();
    void Comprobar();
    template <typename T> T* Hijo(QWidget* de, const char* nombre) {
        return de ? de->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
    }
    FrmResultados* Resultados() { return padre_->findChild<FrmResultados*>(); }
    int Azar(int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar_);
    }

    std::mt19937 azar_;
    std::unique_ptr<FrmPadre> padre_;
    MensajesAleatorios* mensajes_ = nullptr;
    // What the run last typed into each result field: a user's text there is not checked, the
    // next calculation's is.
    std::map<QString, QString> tecleados_;
    int arranques_ = 0, calculos_ = 0, completos_ = 0, avisos_ = 0, eventos_ = 0;
};

void PruebaAleatoria::initTestCase() {
    const auto semilla =
        static_cast<std::uint32_t>(Entorno("PRETENSADO_SEMILLA", static_cast<int>(SemillaFija)));
    qInfo("Semilla: %u (PRETENSADO_SEMILLA la cambia)", semilla);
    azar_.seed(semilla);
}

void PruebaAleatoria::Arrancar() {
    auto mensajes = std::make_unique<MensajesAleatorios>(azar_);
    mensajes_ = mensajes.get();
    padre_ = std::make_unique<FrmPadre>(std::move(mensajes));
    padre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(padre_.get()));
    ++arranques_;
    tecleados_.clear();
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

// Types into one field of the form on screen, as a user does: focus, select all, type.
void PruebaAleatoria::Escribir() {
    QLineEdit* campo = nullptr;
    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    if (datos->isVisible()) {
        const char* nombre = Azar(0, 12) == 0 ? "Txtfckj" : CamposNumero[Azar(0, 8)];
        campo = Hijo<QLineEdit>(datos, nombre);
    } else if (resultados && resultados->isVisible()) {
        const char* nombre = CamposResultado[Azar(0, 7)];
        campo = Hijo<QLineEdit>(resultados, nombre);
    }
    if (!campo)
        return;
    QTest::mouseClick(campo, Qt::LeftButton);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    const QString texto = TextoAlAzar();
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
    if (resultados && resultados->isAncestorOf(campo))
        tecleados_[campo->objectName()] = campo->text();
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
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, QString::fromStdString(texto));
    }
}

void PruebaAleatoria::Evento() {
    FrmDatos* datos = &padre_->Calculo().Datos();
    FrmResultados* resultados = Resultados();
    const bool enDatos = datos->isVisible();
    const bool enResultados = resultados && resultados->isVisible();
    switch (Azar(0, 15)) {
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
        if (auto* cmb = Hijo<QComboBox>(datos, "Cmbfck"); cmb && enDatos) {
            cmb->setFocus();
            const Qt::Key teclas[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(cmb, teclas[Azar(0, 3)]);
        }
        return;
    case 6:
        if (auto* chk = Hijo<QAbstractButton>(datos, "ChkCemento"); chk && enDatos)
            QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(5, chk->height() / 2));
        return;
    case 7:
    case 8:
        if (enDatos) {
            ++calculos_;
            const std::size_t antes = mensajes_->avisos.size();
            if (Azar(0, 1)) {
                QTest::mouseClick(Hijo<QAbstractButton>(datos, "CmdCalcular"), Qt::LeftButton);
            } else if (QWidget* foco = QApplication::focusWidget()) {
                QTest::keyClick(foco, Qt::Key_Return); // Enter presses the default button
            }
            // Completed: the results are on screen and no box but the day's warning came up.
            bool fallo = false;
            for (std::size_t i = antes; i < mensajes_->avisos.size(); ++i)
                fallo = fallo || mensajes_->avisos[i].titulo != QStringLiteral("Advertencia");
            if (!fallo && Resultados() && Resultados()->isVisible())
                ++completos_;
        }
        return;
    case 9:
        if (enResultados)
            QTest::mouseClick(Hijo<QAbstractButton>(resultados, "CmdVolver"), Qt::LeftButton);
        return;
    case 10:
        if (enResultados && Azar(0, 3) == 0)
            QTest::mouseClick(Hijo<QAbstractButton>(resultados, "CmdSalir"), Qt::LeftButton);
        return;
    case 11: {
        // Either child window, on screen or not, to any size down to nothing.
        QMdiSubWindow* hijo = Azar(0, 1) || !resultados ? static_cast<QMdiSubWindow*>(datos)
                                                        : static_cast<QMdiSubWindow*>(resultados);
        hijo->resize(Azar(0, 1200), Azar(0, 900));
        return;
    }
    default:
        if (enResultados) {
            QWidget* pic = Hijo<QWidget>(resultados, "PicGrafico");
            for (int i = Azar(1, 5); i > 0; --i)
                QTest::mouseMove(pic, QPoint(Azar(-5, pic->width() + 5), Azar(0, pic->height())));
        }
        return;
    }
}

void PruebaAleatoria::Comprobar() {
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
        Evento();
        Comprobar();
        if (QTest::currentTestFailed()) {
            qWarning("Falló tras el evento %d", eventos_);
            return;
        }
    }
    qInfo("%d eventos, %d arranques, %d cálculos (%d completos), %d mensajes", eventos, arranques_,
          calculos_, completos_, avisos_);
}

} // namespace
} // namespace pretensado

QTEST_MAIN(pretensado::PruebaAleatoria)
#include "PruebaAleatoria.moc"
