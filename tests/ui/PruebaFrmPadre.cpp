// The main window: its start-up placement, the placement of the two forms, Exit and closing.
#include "Ayudas.h"

#include "Modales.h"
#include "ui/Escala.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <string_view>

using namespace pretensado;

// Drives the whole program through its windows and checks where they land, how their scale is
// chosen, which fonts and icon they carry and how the program ends. A fresh program is built
// before each test, and before each row of a data-driven one, so that moved forms or recorded
// messages do not carry over. The results form comes into being with the first calculation, so
// tests that look at it calculate first. Expected positions are worked out in twips from the
// design figures and the layout scale, then compared with the pixel geometry converted back.
class PruebaFrmPadre : public QObject {
    Q_OBJECT
private slots:
    void init() { programa = std::make_unique<Programa>(); }
    void cleanup() { programa.reset(); }

    void pantallaConfigurada();
    void escalaDelDiseno();
    void escalaComoMidiendoCadaPaso_data();
    void escalaComoMidiendoCadaPaso();
    void fuenteDeLosFormularios();
    void arranque();
    void focoInicial();
    void resultadosCentradosEnCadaCalculo();
    void salirRespondido_data();
    void salirRespondido();
    void salirConLaCajaReal_data();
    void salirConLaCajaReal();
    void cerrarLaVentanaNoPregunta();
    void iconoDelPrograma();

private:
    // Empty between tests, and also during the real message box test, which drops it early and
    // builds its own main window.
    std::unique_ptr<Programa> programa;
};

void PruebaFrmPadre::pantallaConfigurada() {
    // Everything below assumes the configured screen; a different one is a broken set-up.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    // A twip is 1/1440 inch, so 15 per pixel means 96 pixels per inch; the twip figures in the
    // placement tests rest on this.
    QCOMPARE(TwipsPorPixel(), 15.0);
}

void PruebaFrmPadre::escalaDelDiseno() {
    // The offscreen theme's 9-pt sans font: every caption fits from 21/16 on, not at 20/16.
    QCOMPARE(EscalaDiseno(), 21.0 / 16);
    const QFont fuente = QApplication::font();
    // One scale serves both forms, so it counts as fitting only when the captions of both tables
    // fit.
    const auto caben = [&](double k) {
        return CabenLosRotulos(FrmDatos::Tabla(), fuente, k) &&
               CabenLosRotulos(FrmResultados::Tabla(), fuente, k);
    };
    QVERIFY(caben(K()));
    // The last to fit is the vertical axis' title, wrapped in its square box.
    QVERIFY(!caben(K() - PasoEscala));
    const std::span<const Control> resultados = FrmResultados::Tabla();
    const auto eje = std::find_if(resultados.begin(), resultados.end(), [](const Control& c) {
        return std::string_view(c.nombre) == "Label4";
    });
    // Must pass before the next line, which makes a one-element span from the iterator and would
    // read past the table if the name were not found.
    QVERIFY(eje != resultados.end());
    QVERIFY(!CabenLosRotulos(std::span(eje, 1), fuente, K() - PasoEscala));
}

void PruebaFrmPadre::escalaComoMidiendoCadaPaso_data() {
    QTest::addColumn<int>("puntos");
    QTest::addColumn<bool>("negrita");
    // Every row is a font to lay out with, from small to very large, so that the search ends at
    // different scales.
    for (const int puntos : {6, 8, 9, 10, 11, 12, 14, 16, 20, 28})
        QTest::addRow("%d pt", puntos) << puntos << false;
    QTest::newRow("9 pt negrita") << 9 << true;
    QTest::newRow("13 pt negrita") << 13 << true;
}

void PruebaFrmPadre::escalaComoMidiendoCadaPaso() {
    // The scale steps up caption by caption, each measured at the scale found so far; measuring
    // every caption in its own box at every step gives the same scale.
    QFETCH(int, puntos);
    QFETCH(bool, negrita);
    QFont fuente = QApplication::font();
    fuente.setPointSize(puntos);
    fuente.setBold(negrita);
    // The plain search starts at the unscaled design and goes up one step at a time: with the
    // default font, five steps of 1/16 lead from 1 to 21/16. The bound of 4 ends the loop even if
    // some caption never fits.
    double k = 1;
    while (k < 4 && !(CabenLosRotulos(FrmDatos::Tabla(), fuente, k) &&
                      CabenLosRotulos(FrmResultados::Tabla(), fuente, k)))
        k += PasoEscala;
    QCOMPARE(EscalaQueCabe({FrmDatos::Tabla(), FrmResultados::Tabla()}, fuente), k);
}

void PruebaFrmPadre::fuenteDeLosFormularios() {
    // No control sets a font: all draw in the toolkit's default, that of the message boxes.
    programa->Calcular();
    QMessageBox caja(QMessageBox::NoIcon, "Salir de Tesavig", "Desea salir del programa?");
    const QFontInfo deLaCaja(caja.findChild<QLabel*>()->font());
    for (QWidget* formulario : {static_cast<QWidget*>(&programa->Datos()),
                                static_cast<QWidget*>(&programa->Resultados())})
        for (const QWidget* control : formulario->findChildren<QWidget*>()) {
            // The attribute is set by an explicit setFont, so this also catches a control given a
            // font that happens to equal the default.
            QVERIFY2(!control->testAttribute(Qt::WA_SetFont), qPrintable(control->objectName()));
            // QFontInfo describes the font really used after matching, not the one requested, so
            // the comparison is of what gets drawn.
            const QFontInfo fuente(control->font());
            QCOMPARE(fuente.family(), deLaCaja.family());
            QCOMPARE(fuente.pixelSize(), deLaCaja.pixelSize());
        }
}

void PruebaFrmPadre::arranque() {
    FrmPadre& padre = *programa->padre;
    QCOMPARE(padre.windowTitle(), QString("Optimización de Pretensado"));
    // Searches for the child because QMainWindow::menuBar() creates a bar when there is none.
    QVERIFY(!padre.findChild<QMenuBar*>());
    QCOMPARE(padre.Area().background(), padre.Area().palette().brush(QPalette::Dark));
    QVERIFY(!padre.isMinimized() && !padre.isMaximized());

    // The outer rectangle, window frame included. 100 twips are 6.67 pixels, so a window on whole
    // pixels cannot lie at exactly that figure.
    const QRectF exterior = EnTwips(padre.frameGeometry());
    COMPARAR_TWIPS(exterior.left(), 100);
    COMPARAR_TWIPS(exterior.top(), 100);
    COMPARAR_TWIPS(exterior.width(), 15160);
    COMPARAR_TWIPS(exterior.height(), 10920);

    FrmDatos& datos = programa->Datos();
    QVERIFY(datos.isVisible());
    QCOMPARE(datos.windowTitle(), QString("Datos necesarios"));
    QCOMPARE(datos.mdiArea(), &padre.Area());
    // The form's figures at the layout scale, centred in the main window's unscaled size.
    const QRectF hijo = EnTwips(datos.geometry());
    COMPARAR_TWIPS(hijo.width(), 6255 * K());
    // The three frames, the prestressing frame under them and Calcular's row under it.
    COMPARAR_TWIPS(hijo.height(), 7285 * K());
    // With K() at 21/16 the height is 9561.6 twips, which leaves (10920 - 9561.6) / 2 = 679.2
    // above the form; likewise 3475.2 to its left.
    COMPARAR_TWIPS(hijo.top(), (10920 - 7285 * K()) / 2);
    COMPARAR_TWIPS(hijo.left(), (15160 - 6255 * K()) / 2);
    // The results form does not exist before the first calculation.
    QVERIFY(!padre.findChild<FrmResultados*>());
}

void PruebaFrmPadre::focoInicial() {
    // Qt reports no focus widget until the window is active, so the wait has to come first.
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    QCOMPARE(QApplication::focusWidget(), programa->Campo("TxtM1"));
}

void PruebaFrmPadre::resultadosCentradosEnCadaCalculo() {
    programa->Calcular();
    FrmResultados& resultados = programa->Resultados();
    QVERIFY(resultados.isVisible());
    QVERIFY(!programa->Datos().isVisible());
    QCOMPARE(resultados.windowTitle(), QString("Resultados"));
    const auto comprobar = [&] {
        const QRectF r = EnTwips(resultados.geometry());
        COMPARAR_TWIPS(r.width(), 10000 * K());
        COMPARAR_TWIPS(r.height(), 8330 * K());
        // At 21/16 the form is 10933.1 twips high, slightly more than the 10920 it is centred in,
        // so the expected top is negative, about -6.6 twips or half a pixel.
        COMPARAR_TWIPS(r.top(), (10920 - 8330 * K()) / 2);
        COMPARAR_TWIPS(r.left(), (15160 - 10000 * K()) / 2);
    };
    comprobar();

    // The user moves and resizes both forms; only the results form is placed again.
    resultados.setGeometry(10, 20, 500, 300);
    programa->Control<QPushButton>(resultados, "CmdVolver")->click();
    FrmDatos& datos = programa->Datos();
    QVERIFY(datos.isVisible());
    QVERIFY(!resultados.isVisible());
    const QRect lugarDatos(30, 40, 450, 350);
    datos.setGeometry(lugarDatos);
    programa->Calcular();
    comprobar();
    programa->Control<QPushButton>(resultados, "CmdVolver")->click();
    // The data form was hidden and shown again in between, and must come back exactly where the
    // user left it.
    QCOMPARE(datos.geometry(), lugarDatos);
}

void PruebaFrmPadre::salirRespondido_data() {
    QTest::addColumn<bool>("respuesta");
    QTest::newRow("No") << false;
    QTest::newRow("Sí") << true;
}

void PruebaFrmPadre::salirRespondido() {
    QFETCH(bool, respuesta);
    programa->Calcular();
    FrmResultados& resultados = programa->Resultados();
    // Read before the click, to show later that answering No leaves the results untouched.
    const QString pmax = programa->Resultado("TxtPmax")->text();
    // A spy counts only signals sent after it is made, so it has to precede the click.
    QSignalSpy terminar(&programa->padre->Calculo(), &CalculoPretensado::Terminar);
    // The answer is set beforehand because the question is asked and answered within the click.
    programa->mensajes->respuesta = respuesta;

    programa->Control<QPushButton>(resultados, "CmdSalir")->click();

    QCOMPARE(programa->mensajes->preguntas.size(), 1);
    QCOMPARE(programa->mensajes->preguntas[0].first, QString("Salir de Tesavig"));
    QCOMPARE(programa->mensajes->preguntas[0].second, QString("Desea salir del programa?"));
    QCOMPARE(terminar.size(), respuesta ? 1 : 0);
    QCOMPARE(programa->padre->isVisible(), !respuesta);
    if (!respuesta) {
        QVERIFY(resultados.isVisible());
        QCOMPARE(programa->Resultado("TxtPmax")->text(), pmax);
    }
}

void PruebaFrmPadre::salirConLaCajaReal_data() {
    QTest::addColumn<QMessageBox::StandardButton>("boton");
    QTest::newRow("No") << QMessageBox::No;
    QTest::newRow("Sí") << QMessageBox::Yes;
    // NoButton stands for clicking nothing: Enter is pressed instead, and the default button, Yes,
    // must take it.
    QTest::newRow("Enter, Sí por omisión") << QMessageBox::NoButton;
}

void PruebaFrmPadre::salirConLaCajaReal() {
    QFETCH(QMessageBox::StandardButton, boton);
    programa.reset();
    FrmPadre padre; // the real message boxes
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    padre.findChild<QPushButton*>("CmdCalcular")->click();
    QSignalSpy terminar(&padre.Calculo(), &CalculoPretensado::Terminar);

    CajaVista caja;
    // Arranged before the click, since the box is modal and has to be answered while the click is
    // still in progress.
    AlAbrirseLaCaja(caja, boton, Qt::Key_Return);
    padre.findChild<QPushButton*>("CmdSalir")->click();

    QVERIFY(caja.vista);
    QVERIFY(caja.cerrada);
    QCOMPARE(caja.texto, QString("Desea salir del programa?"));
    QCOMPARE(caja.titulo, QString("Salir de Tesavig"));
    QCOMPARE(caja.icono, QMessageBox::NoIcon);
    QCOMPARE(caja.botones, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(caja.porOmision, QMessageBox::Yes);
    QCOMPARE(caja.rotulos[QMessageBox::Yes], QString("&Sí"));
    QCOMPARE(caja.rotulos[QMessageBox::No], QString("&No"));
    // True for NoButton too, as Enter chooses Yes.
    const bool sale = boton != QMessageBox::No;
    QCOMPARE(terminar.size(), sale ? 1 : 0);
    QCOMPARE(padre.isVisible(), !sale);
}

void PruebaFrmPadre::cerrarLaVentanaNoPregunta() {
    programa->Calcular();
    // close() returns true only if the window accepted the close event.
    QVERIFY(programa->padre->close());
    QVERIFY(!programa->padre->isVisible());
    QVERIFY(programa->mensajes->preguntas.isEmpty());
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

void PruebaFrmPadre::iconoDelPrograma() {
    // Its own icon at every size drawn, the pixels of its pictures, on the main window and on
    // both forms in place of the toolkit's logo.
    const QIcon icono = programa->padre->windowIcon();
    // Together with the seven sizes looped over below, this shows that the icon holds no others.
    QCOMPARE(icono.availableSizes().size(), 7);
    for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
        const auto formato = QImage::Format_ARGB32_Premultiplied;
        const QImage esperada =
            QImage(QString(ICONOS_FUENTE "/pretensado-%1.png").arg(lado)).convertToFormat(formato);
        // A picture that could not be loaded has size 0 by 0 and stops the test here, before any
        // pixels are compared.
        QCOMPARE(esperada.size(), QSize(lado, lado));
        // Both sides are brought to one format because images of different formats do not compare
        // equal, even when they look alike.
        QCOMPARE(icono.pixmap(QSize(lado, lado)).toImage().convertToFormat(formato), esperada);
    }
    programa->Calcular();
    // Copies of an icon share its cache key, so equal keys mean the forms carry the main window's
    // icon itself.
    QCOMPARE(programa->Datos().windowIcon().cacheKey(), icono.cacheKey());
    QCOMPARE(programa->Resultados().windowIcon().cacheKey(), icono.cacheKey());
}

// Supplies main() with a QApplication, which widgets need; the moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(PruebaFrmPadre)
#include "PruebaFrmPadre.moc"
