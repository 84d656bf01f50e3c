// The section form: opened by Ctrl+G and from the geometry frame's menu, Aceptar fills the
// geometry fields with what it shows and Cancelar leaves them, the focus comes back, the kinds
// and the table of vertices; the design keeps the section last accepted, the form shows it again,
// and the geometry frame says whether the fields still come from it.
#include "Ayudas.h"

#include "archivo/ArchivoDiseno.h"
#include "tests/soporte/qt/DisenoPorDefecto.h"
#include "ui/DocumentoDiseno.h"
#include "ui/EntregaResultados.h"
#include "ui/FrmSeccion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace pretensado;

namespace {

// The order is relied on: the expected texts in aceptarLlenaLaGeometria_data follow it, and Txte0
// stands last so that a loop over the first five leaves it out. It is the one field that depends
// on the cover and not only on the shape.
const char* const Geometria[] = {"Txtvsup", "Txtvinf", "Txtcsup", "Txtcinf", "TxtInerc", "Txte0"};

} // namespace

// Drives the section form as a user would, by keys, clicks and typed texts, and then looks at the
// data form's fields, the document and the report. Most tests go through Abrir, fill the form,
// accept or leave it, and compare. Whether the section is still the fields' source is seen in
// three places that have to agree: the document, the tooltip of the geometry frame and a label in
// the section form. Each test, and each row of its data, has a program of its own.
class PruebaFrmSeccion : public QObject {
    Q_OBJECT
private slots:
    void init() {
        programa = std::make_unique<Programa>();
        // Shortcuts need an active window, so the wait belongs here; if it fails, QtTest does not
        // go on to the test itself.
        QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    }
    void cleanup() { programa.reset(); }

    void aceptarLlenaLaGeometria_data();
    void aceptarLlenaLaGeometria();
    void cancelarNoCambiaNada_data();
    void cancelarNoCambiaNada();
    void sinRecubrimientoE0NoCambia();
    void seccionRechazadaNoSeAcepta();
    void tablaDeVertices();
    void vigaNormalizada();
    void desdeElMenuDelMarco();
    void lasTeclasSoloEnLosDatos();
    void laSeccionViajaConElDiseno_data();
    void laSeccionViajaConElDiseno();
    void cancelarDejaLaUltimaAceptada();
    void editarAManoQuitaElOrigen_data();
    void editarAManoQuitaElOrigen();
    void archivoConSeccion_data();
    void archivoConSeccion();
    void elInformeLlevaLaSeccion();
    void poligonoConHuecoVuelve();

private:
    // Opens the form by Ctrl+G from the field, and returns it shown.
    FrmSeccion* Abrir(const char* desde = "TxtM1") {
        // After a dialog the offscreen platform activates no window, and no shortcut fires.
        programa->padre->activateWindow();
        if (!QTest::qWaitForWindowActive(programa->padre.get()))
            return nullptr;
        QLineEdit* campo = programa->Campo(desde);
        campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(campo, Qt::Key_G, Qt::ControlModifier);
        // The form is looked up by name after the key, and one closed earlier might still be
        // found, so being visible is what shows that this key opened it. Failures come back as
        // null, since QVERIFY cannot be used in a function that returns a value; callers check the
        // pointer.
        auto* forma = programa->padre->findChild<FrmSeccion*>("FrmSeccion");
        if (!forma || !forma->isVisible())
            return nullptr;
        // The offscreen platform gives the activation back to the main window: the keys are
        // the dialog's, as under a window manager.
        forma->activateWindow();
        if (!QTest::qWaitFor([forma] { return QApplication::activeWindow() == forma; }))
            return nullptr;
        return forma;
    }
    // The texts and not the numbers, in the order of Geometria: the tests need to tell 0.6 from
    // 0.60.
    QStringList TextosGeometria() {
        QStringList textos;
        for (const char* nombre : Geometria)
            textos << programa->Campo(nombre)->text();
        return textos;
    }
    DocumentoDiseno& Documento() { return programa->padre->Documento(); }
    // What the geometry frame says of the fields' source.
    QString Origen() {
        return programa->Control<QGroupBox>(programa->Datos(), "FraGeometria")->toolTip();
    }
    // Fills the form with a kind, its dimensions or girder, and a cover.
    void Llenar(FrmSeccion* forma, TipoSeccion tipo, const QStringList& medidas,
                const QString& viga, const QString& recubrimiento) {
        // The enum value is used as the index in the list, so the two must keep the same order.
        forma->findChild<QComboBox*>("CmbTipo")->setCurrentIndex(int(tipo));
        const DefinicionTipo& d = Definir(tipo);
        for (qsizetype i = 0; i < medidas.size(); ++i)
            forma->CampoDimension(tipo, d.Dimensiones[std::size_t(i)].Clave)->setText(medidas[i]);
        if (!viga.isEmpty()) {
            auto* vigas = forma->findChild<QComboBox*>("CmbViga");
            // findText gives -1 for a name that is not in the list, which would leave no girder
            // chosen.
            vigas->setCurrentIndex(vigas->findText(viga));
        }
        forma->findChild<QLineEdit*>("Txtr")->setText(recubrimiento);
    }
    std::unique_ptr<Programa> programa;
};

// For the first row I = 0,6 · 1,2³ / 12 = 0,0864, both cores are 1,2 / 6 = 0,2 and e0 is the lower
// distance less the cover, 0,6 - 0,1 = 0,5. In the T the cores differ: 0,0436 / (0,48 · 0,65) =
// 0,1397436 above and 0,0436 / (0,48 · 0,35) = 0,2595238 below. Typed commas come out as points.
void PruebaFrmSeccion::aceptarLlenaLaGeometria_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("medidas");
    QTest::addColumn<QString>("recubrimiento");
    QTest::addColumn<QStringList>("esperados"); // vsup, vinf, csup, cinf, Inerc, e0
    QTest::newRow("rectángulo") << int(TipoSeccion::Rectangular) << QStringList{"0.6", "1.2"}
                                << "0.1"
                                << QStringList{"0.6", "0.6", "0.2", "0.2", "0.0864", "0.5"};
    // b·h³/12 = 0,4·0,9³/12 = 0,0243; the cores h/6; with a comma typed.
    QTest::newRow("rectángulo con coma")
        << int(TipoSeccion::Rectangular) << QStringList{"0,4", "0,9"} << "0,05"
        << QStringList{"0.45", "0.45", "0.15", "0.15", "0.0243", "0.4"};
    // A T 1,2 × 0,2 over a web 0,3 × 0,8: A = 0,48, ȳ = 0,65, I = 0,0436.
    QTest::newRow("T") << int(TipoSeccion::T) << QStringList{"1.2", "0.2", "0.3", "1"} << "0.1"
                       << QStringList{"0.35", "0.65", "0.1397436", "0.2595238", "0.0436", "0.55"};
}

void PruebaFrmSeccion::aceptarLlenaLaGeometria() {
    QFETCH(int, tipo);
    QFETCH(QStringList, medidas);
    QFETCH(QString, recubrimiento);
    QFETCH(QStringList, esperados);
    // Opened from TxtInerc and not from the default field, so that the focus check at the end
    // shows a return to the field left and not to a fixed one.
    FrmSeccion* forma = Abrir("TxtInerc");
    QVERIFY(forma);
    QVERIFY(forma->isModal());
    QCOMPARE(forma->windowTitle(), QString("Sección"));
    forma->findChild<QComboBox*>("CmbTipo")->setCurrentIndex(tipo);
    const DefinicionTipo& d = Definir(static_cast<TipoSeccion>(tipo));
    for (qsizetype i = 0; i < medidas.size(); ++i) {
        QLineEdit* campo = forma->CampoDimension(d.Tipo, d.Dimensiones[std::size_t(i)].Clave);
        QVERIFY(campo);
        campo->setText(medidas[i]);
    }
    forma->findChild<QLineEdit*>("Txtr")->setText(recubrimiento);
    // The properties shown with their units.
    const QString mostradas = forma->findChild<QLabel*>("LblPropiedades")->text();
    for (const char* unidad : {"m²", "m⁴"})
        QVERIFY2(mostradas.contains(QString::fromUtf8(unidad)), unidad);
    // If the button is disabled, the form's own explanation is printed as the reason for the
    // failure.
    QVERIFY2(forma->findChild<QPushButton*>("CmdAceptar")->isEnabled(),
             qPrintable(forma->findChild<QLabel*>("LblFallo")->text()));
    QTest::keyClick(forma, Qt::Key_Return); // the default button
    QVERIFY(!forma->isVisible());
    QCOMPARE(TextosGeometria(), esperados);
    // Each text reads back as the float the section gave, its start in sight.
    for (std::size_t i = 0; i < 5; ++i) {
        const auto leido = LeerNumero(programa->Campo(Geometria[i])->text().toStdString());
        QVERIFY(leido);
        // The shortest text that reads back as the same float must be the one in the field. Digits
        // beyond what a float holds, or too few of them, would both show up here.
        QCOMPARE(TextoMasCorto(*leido), programa->Campo(Geometria[i])->text().toStdString());
        // With the cursor left at the end, a long value such as 0.2595238 could show only its last
        // digits in a narrow field.
        QCOMPARE(programa->Campo(Geometria[i])->cursorPosition(), 0);
    }
    // The focus is back where it was, and the calculation runs with these fields.
    QTRY_COMPARE(QApplication::focusWidget(), programa->Campo("TxtInerc"));
    // A warning would mean that some text the form wrote is not accepted by the calculation.
    programa->Calcular();
    QVERIFY(programa->mensajes->avisos.empty());
}

void PruebaFrmSeccion::cancelarNoCambiaNada_data() {
    QTest::addColumn<bool>("porTecla"); // Escape rather than the button
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void PruebaFrmSeccion::cancelarNoCambiaNada() {
    QFETCH(bool, porTecla);
    const QStringList antes = TextosGeometria();
    FrmSeccion* forma = Abrir("Txtvsup");
    QVERIFY(forma);
    // The width typed is a valid one, so it is the cancelling that protects the fields and not a
    // refusal of the value.
    forma->CampoDimension(TipoSeccion::Rectangular, "b")->setText("2");
    if (porTecla)
        QTest::keyClick(forma, Qt::Key_Escape);
    else
        forma->findChild<QPushButton*>("CmdCancelar")->click();
    QVERIFY(!forma->isVisible());
    QCOMPARE(TextosGeometria(), antes);
    QTRY_COMPARE(QApplication::focusWidget(), programa->Campo("Txtvsup"));
}

// Without a cover there is nothing to work e0 out from, so the value already there has to stay.
// The inertia is checked as well, to show that the section was accepted and the other fields were
// filled.
void PruebaFrmSeccion::sinRecubrimientoE0NoCambia() {
    // A value other than the 0.5 that the rectangle gives with a cover of 0.1, so an overwritten
    // field could not pass for an untouched one.
    programa->Campo("Txte0")->setText("0.42");
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    forma->findChild<QLineEdit*>("Txtr")->clear();
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    QCOMPARE(programa->Campo("Txte0")->text(), QString("0.42"));
    QCOMPARE(programa->Campo("TxtInerc")->text(), QString("0.0864"));
}

void PruebaFrmSeccion::seccionRechazadaNoSeAcepta() {
    const QStringList antes = TextosGeometria();
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    auto* aceptar = forma->findChild<QPushButton*>("CmdAceptar");
    // A text that is no number, a zero, a negative and an empty field, between the two dimensions
    // of the rectangle.
    const std::pair<const char*, const char*> casos[] = {
        {"b", "abc"}, {"b", "0"}, {"h", "-1"}, {"h", ""}};
    for (const auto& [clave, texto] : casos) {
        QLineEdit* campo = forma->CampoDimension(TipoSeccion::Rectangular, clave);
        const QString bueno = campo->text();
        campo->setText(texto);
        QVERIFY2(!aceptar->isEnabled(), texto);
        QVERIFY(!forma->findChild<QLabel*>("LblFallo")->text().isEmpty());
        // Return presses the default button, and a disabled one does nothing, so the form stays
        // open with the fault in sight.
        QTest::keyClick(forma, Qt::Key_Return);
        QVERIFY(forma->isVisible());
        // The good value goes back before the next case, so that each refusal has a single cause.
        campo->setText(bueno);
    }
    // A cover at or beyond the depth.
    forma->findChild<QLineEdit*>("Txtr")->setText("1.2");
    // The starting rectangle is 1.2 deep, so this is the limit itself: a cover equal to the depth
    // is already refused. The message is checked too, to be sure that it blames the cover and not
    // a dimension.
    QVERIFY(!aceptar->isEnabled());
    QVERIFY(forma->findChild<QLabel*>("LblFallo")->text().contains("recubrimiento"));
    forma->reject();
    QCOMPARE(TextosGeometria(), antes);
}

void PruebaFrmSeccion::tablaDeVertices() {
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    forma->findChild<QComboBox*>("CmbTipo")->setCurrentIndex(int(TipoSeccion::Poligono));
    auto* tabla = forma->findChild<QTableWidget*>("TablaVertices");
    QVERIFY(tabla && tabla->isVisible());
    QCOMPARE(tabla->rowCount(), 4);
    // The starting rectangle 0,6 × 1,2 typed as vertices.
    QVERIFY(forma->Seccion().Propiedades);
    QCOMPARE(forma->Seccion().Propiedades->I, 0.6 * 1.2 * 1.2 * 1.2 / 12);
    // Insert adds a row after the current one, Delete takes the current one away.
    tabla->setFocus();
    // The current cell decides where the new row goes: with row 1 current, Insert makes row 2 and
    // moves there, which is where the next lines write and what Delete later removes.
    tabla->setCurrentCell(1, 0);
    QTest::keyClick(tabla, Qt::Key_Insert);
    QCOMPARE(tabla->rowCount(), 5);
    QCOMPARE(tabla->currentRow(), 2);
    // A row with one number only is refused; filled in, a fifth vertex on the right edge.
    tabla->setItem(2, 0, new QTableWidgetItem("0.3"));
    // A row half filled is an error, unlike an empty one, which separates rings. While it lasts
    // the section has no properties, so code that reads them must test for that first.
    QVERIFY(!forma->Seccion().Propiedades);
    tabla->setItem(2, 1, new QTableWidgetItem("0,6"));
    QVERIFY(forma->Seccion().Propiedades);
    // The current row is still the one inserted, so the four vertices of the rectangle are left as
    // they were for the hole.
    QTest::keyClick(tabla, Qt::Key_Delete);
    QCOMPARE(tabla->rowCount(), 4);
    // An empty row, then a hole 0,2 × 0,4.
    const char* const hueco[][2] = {
        {"", ""}, {"-0.1", "0.4"}, {"0.1", "0.4"}, {"0.1", "0.8"}, {"-0.1", "0.8"}};
    for (const auto& v : hueco) {
        // The row count is read anew on each pass, so the rows are added at the end: the empty one
        // at index 4 and the hole from 5 to 8.
        const int fila = tabla->rowCount();
        tabla->insertRow(fila);
        tabla->setItem(fila, 0, new QTableWidgetItem(v[0]));
        tabla->setItem(fila, 1, new QTableWidgetItem(v[1]));
    }
    QVERIFY(forma->Seccion().Propiedades);
    // The empty row ends the first ring and starts the second. Its area is taken away: 0,6 · 1,2 =
    // 0,72 less 0,2 · 0,4 = 0,08 leaves 0,64.
    QCOMPARE(forma->Seccion().Anillos.size(), std::size_t(2));
    QVERIFY(qAbs(forma->Seccion().Propiedades->A - (0.72 - 0.08)) < 1e-12);
    forma->reject();
}

void PruebaFrmSeccion::vigaNormalizada() {
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    forma->findChild<QComboBox*>("CmbTipo")->setCurrentIndex(int(TipoSeccion::Catalogo));
    auto* vigas = forma->findChild<QComboBox*>("CmbViga");
    QVERIFY(vigas && vigas->isVisible());
    // A girder added to the catalogue or taken out of it changes this count.
    QCOMPARE(vigas->count(), 9);
    vigas->setCurrentIndex(vigas->findText("AASHTO Tipo IV"));
    forma->findChild<QLineEdit*>("Txtr")->setText("0.1");
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    // I = 260 741 in⁴ = 0,108529 m⁴; yb = 24,73 in = 0,6282 m.
    const auto inercia = LeerNumero(programa->Campo("TxtInerc")->text().toStdString());
    const auto vinf = LeerNumero(programa->Campo("Txtvinf")->text().toStdString());
    QVERIFY(inercia && vinf);
    // The field holds a rounded float converted from inches, so a small difference is allowed:
    // 1e-5 on 0,108529 is about one part in ten thousand.
    QVERIFY(qAbs(*inercia - 0.108529f) < 1e-5f);
    QVERIFY(qAbs(*vinf - 0.62824f) < 1e-4f);
}

void PruebaFrmSeccion::desdeElMenuDelMarco() {
    // A right click on the geometry frame or a label in it offers the section first.
    for (const char* nombre : {"FraGeometria", "Lblvsup"}) {
        QWidget* control = programa->Control(programa->Datos(), nombre);
        QVERIFY(control);
        QStringList entradas;
        // The event sent below does not return while the menu is open, so the reading is queued
        // beforehand and runs from the menu's own event loop. It also closes the menu; otherwise
        // the test would wait there without end.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* a : menu->actions())
                    if (!a->isSeparator())
                        entradas << a->text() + "|" + a->shortcut().toString();
                menu->close();
            }
        });
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 control->mapToGlobal(QPoint(2, 2)));
        // Sent to the label as well as to the frame: a right click on a child has to reach the
        // same menu.
        QApplication::sendEvent(control, &evento);
        QVERIFY2(!entradas.isEmpty(), nombre);
        // The ampersand marks the menu's access key and belongs to the text. The shortcut is
        // written in Qt's portable form, the same in any language of the system.
        QCOMPARE(entradas.first(), QString("&Sección…|Ctrl+G"));
        QVERIFY(entradas.contains("&Abrir diseño…|Ctrl+O"));
    }
    // Chosen, it opens the form.
    programa->padre->findChild<QAction*>("AccSeccion")->trigger();
    auto* forma = programa->padre->findChild<FrmSeccion*>("FrmSeccion");
    QVERIFY(forma && forma->isVisible());
    forma->reject();
}

// The key is pressed in a results field, with the data form no longer in front. The section form
// may not exist yet or may be hidden, and either counts as not opened.
void PruebaFrmSeccion::lasTeclasSoloEnLosDatos() {
    // On the results form Ctrl+G opens nothing: the section fills the data form's fields.
    programa->Calcular();
    QWidget* campo = programa->Resultado("TxtPmin");
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(campo, Qt::Key_G, Qt::ControlModifier);
    auto* forma = programa->padre->findChild<FrmSeccion*>("FrmSeccion");
    QVERIFY(!forma || !forma->isVisible());
    // The help lists the key.
    QTest::keyClick(campo, Qt::Key_F1);
    QCOMPARE(programa->mensajes->ayudas.size(), 1);
    QVERIFY(programa->mensajes->ayudas[0].second.contains("Sección"));
}

// The measures are compared as texts after the round trip, so they are written here just as the
// form shows them, with a point and no spare zeros. A girder has no measures, only its name, and
// an empty cover must come back empty.
void PruebaFrmSeccion::laSeccionViajaConElDiseno_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("medidas"); // as the form shows them again
    QTest::addColumn<QString>("viga");
    QTest::addColumn<QString>("recubrimiento");
    QTest::newRow("T") << int(TipoSeccion::T) << QStringList{"1.2", "0.2", "0.3", "1"} << ""
                       << "0.1";
    QTest::newRow("cajón sin recubrimiento")
        << int(TipoSeccion::Cajon) << QStringList{"2.5", "1.5", "0.2", "0.25", "0.2"} << ""
        << "";
    QTest::newRow("viga normalizada")
        << int(TipoSeccion::Catalogo) << QStringList{} << "AASHTO Tipo IV"
        << "0.12";
}

void PruebaFrmSeccion::laSeccionViajaConElDiseno() {
    QFETCH(int, tipo);
    QFETCH(QStringList, medidas);
    QFETCH(QString, viga);
    QFETCH(QString, recubrimiento);
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    Llenar(forma, TipoSeccion(tipo), medidas, viga, recubrimiento);
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    QVERIFY(Documento().Seccion());
    QVERIFY(Documento().SeccionEsOrigen());
    QVERIFY2(Origen().contains("La geometría viene de la sección «"), qPrintable(Origen()));
    // Kept before saving, to compare with the fields that the opened file fills in later.
    const QStringList geometria = TextosGeometria();

    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath("seccion.pretensado");
    // The answer the file dialog will give, so that GuardarComo runs through without a person
    // choosing a path.
    programa->dialogos->rutaGuardar = ruta;
    QVERIFY(Documento().GuardarComo());
    QVERIFY(!Documento().HayCambios());

    // A new design has no section: the form starts from the rectangle again.
    Documento().Nuevo();
    QVERIFY(!Documento().Seccion());
    QVERIFY(Origen().isEmpty());
    forma = Abrir();
    QVERIFY(forma);
    QCOMPARE(forma->findChild<QComboBox*>("CmbTipo")->currentIndex(),
             int(TipoSeccion::Rectangular));
    QCOMPARE(forma->CampoDimension(TipoSeccion::Rectangular, "b")->text(), QString("0.6"));
    QVERIFY(forma->findChild<QLabel*>("LblOrigen")->text().isEmpty());
    forma->reject();

    // Opened, the design brings its section back, as the fields' source.
    QVERIFY(Documento().AbrirRuta(ruta));
    QCOMPARE(TextosGeometria(), geometria);
    QVERIFY(Documento().SeccionEsOrigen());
    forma = Abrir();
    QVERIFY(forma);
    QCOMPARE(forma->findChild<QComboBox*>("CmbTipo")->currentIndex(), tipo);
    const DefinicionTipo& d = Definir(TipoSeccion(tipo));
    for (qsizetype i = 0; i < medidas.size(); ++i)
        QCOMPARE(forma->CampoDimension(d.Tipo, d.Dimensiones[std::size_t(i)].Clave)->text(),
                 medidas[i]);
    if (!viga.isEmpty())
        QCOMPARE(forma->findChild<QComboBox*>("CmbViga")->currentText(), viga);
    // For the box girder saved without a cover the field must be empty, not zero and not the cover
    // a new form starts with.
    QCOMPARE(forma->findChild<QLineEdit*>("Txtr")->text(), recubrimiento);
    QVERIFY(forma->findChild<QLabel*>("LblOrigen")->text().isEmpty());
    // Compares the whole description, so a part that the fields checked above do not show would be
    // noticed too.
    QVERIFY(forma->Descripcion() == Documento().Seccion());
    forma->reject();
    // Looking at the section and leaving the form must not mark the design as changed.
    QVERIFY(!Documento().HayCambios());
}

// The form starts from the section the document keeps, not from what was last typed in it. The
// second opening changes both the width and the kind before cancelling, and the third must show
// neither change.
void PruebaFrmSeccion::cancelarDejaLaUltimaAceptada() {
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    forma->CampoDimension(TipoSeccion::Rectangular, "b")->setText("0,5");
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    forma = Abrir();
    QVERIFY(forma);
    // Typed with a comma and shown with a point: the form writes the number it kept, not the
    // characters typed.
    QCOMPARE(forma->CampoDimension(TipoSeccion::Rectangular, "b")->text(), QString("0.5"));
    forma->CampoDimension(TipoSeccion::Rectangular, "b")->setText("2");
    forma->findChild<QComboBox*>("CmbTipo")->setCurrentIndex(int(TipoSeccion::Poligono));
    forma->findChild<QPushButton*>("CmdCancelar")->click();
    forma = Abrir();
    QVERIFY(forma);
    QCOMPARE(forma->findChild<QComboBox*>("CmbTipo")->currentIndex(),
             int(TipoSeccion::Rectangular));
    QCOMPARE(forma->CampoDimension(TipoSeccion::Rectangular, "b")->text(), QString("0.5"));
    forma->reject();
}

// One row for each geometry field, e0 included, since the rectangle is accepted with its cover and
// so supplies that text too.
void PruebaFrmSeccion::editarAManoQuitaElOrigen_data() {
    QTest::addColumn<QString>("campo");
    for (const char* nombre : Geometria)
        QTest::newRow(nombre) << QString(nombre);
}

void PruebaFrmSeccion::editarAManoQuitaElOrigen() {
    QFETCH(QString, campo);
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    forma->findChild<QPushButton*>("CmdAceptar")->click(); // the rectangle, with its cover
    QVERIFY(Documento().SeccionEsOrigen());
    // Typed by hand, even the same value written otherwise.
    QLineEdit* editado = programa->Campo(qPrintable(campo));
    editado->setFocus(Qt::TabFocusReason);
    // Focus by Tab selects the whole text of a line edit, and a key would then replace it. End
    // drops the selection, so the zero is appended and 0.6 becomes 0.60: the same number but
    // another text, which is enough to break the link.
    QTest::keyClick(editado, Qt::Key_End);
    QTest::keyClicks(editado, "0");
    QVERIFY(!Documento().SeccionEsOrigen());
    QVERIFY2(Origen().contains("ya no es su origen"), qPrintable(Origen()));
    // The form still shows the section and says so; accepted again, it is the source again.
    forma = Abrir(campo.toLatin1().constData());
    QVERIFY(forma);
    QVERIFY(forma->findChild<QLabel*>("LblOrigen")->text().contains("a mano"));
    QCOMPARE(forma->CampoDimension(TipoSeccion::Rectangular, "h")->text(), QString("1.2"));
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    QVERIFY(Documento().SeccionEsOrigen());
    QVERIFY(Origen().contains("La geometría viene de la sección «Rectangular»"));
}

// Both rows save the same section and differ only in one text. The link is thus not a mark taken
// from the file but found on opening, by comparing the fields with the texts the section gives.
void PruebaFrmSeccion::archivoConSeccion_data() {
    QTest::addColumn<QString>("vsup"); // the file's Txtvsup
    QTest::addColumn<bool>("origen");
    QTest::newRow("sus textos") << "0.6" << true;
    QTest::newRow("editado después") << "0.60" << false;
}

void PruebaFrmSeccion::archivoConSeccion() {
    QFETCH(QString, vsup);
    QFETCH(bool, origen);
    // In order, the kind, its dimensions, no rings, no girder and the cover. With 0.6 by 1.2 and a
    // cover of 0.1 it fills the six geometry fields.
    const DescripcionSeccion rectangulo{TipoSeccion::Rectangular, {0.6, 1.2}, {}, {}, 0.1};
    TextosDiseno textos = prueba::DisenoPorDefecto();
    for (const TextoGeometria& t : TextosDeDescripcion(rectangulo))
        textos.*TextoFormulario<QString>[std::size_t(t.Campo)] = QString::fromStdString(t.Texto);
    // Has to come after the loop, which writes this field as well and would undo the row's text.
    textos.Txtvsup = vsup;
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath("viga.pretensado");
    // GuardarDiseno gives back something that tests true only when it fails, hence the negation.
    QVERIFY(!GuardarDiseno(ruta, textos, {}, rectangulo));
    QVERIFY(Documento().AbrirRuta(ruta));
    QCOMPARE(Documento().SeccionEsOrigen(), origen);
    QCOMPARE(Origen().contains("ya no es su origen"), !origen);
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    QCOMPARE(forma->findChild<QLabel*>("LblOrigen")->text().isEmpty(), origen);
    forma->reject();
}

void PruebaFrmSeccion::poligonoConHuecoVuelve() {
    // A polygon kept by the design comes back as its rows, an empty one before the hole.
    const DescripcionSeccion poligono{
        TipoSeccion::Poligono,
        {},
        {{{-0.3, 0}, {0.3, 0}, {0.3, 1.2}, {-0.3, 1.2}}, {{-0.1, 0.4}, {0.1, 0.4}, {0.1, 0.8}}},
        {},
        std::nullopt};
    // Handed straight to the document, so what the form shows next can only come from the section
    // kept there.
    Documento().AceptarSeccion(poligono);
    FrmSeccion* forma = Abrir();
    QVERIFY(forma);
    auto* tabla = forma->findChild<QTableWidget*>("TablaVertices");
    QVERIFY(tabla->isVisible());
    // Four vertices, one empty row and the three of the hole make 8, so the separator is at index
    // 4 and the last vertex at 7.
    QCOMPARE(tabla->rowCount(), 8);
    // A table cell that was never filled has no item at all, and that counts as empty just like an
    // item without text.
    QVERIFY(!tabla->item(4, 0) || tabla->item(4, 0)->text().isEmpty());
    QCOMPARE(tabla->item(7, 1)->text(), QString("0.8"));
    QCOMPARE(forma->findChild<QLineEdit*>("Txtr")->text(), QString());
    // Reading the rows back must give the same rings and the same missing cover; otherwise merely
    // opening and accepting would alter the design.
    QVERIFY(forma->Descripcion() == poligono);
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    QVERIFY(Documento().Seccion() == poligono);
    QVERIFY(Documento().SeccionEsOrigen());
}

// The report is taken from the last calculation, so the section reaches it only after calculating
// again.
void PruebaFrmSeccion::elInformeLlevaLaSeccion() {
    programa->Calcular();
    QVERIFY(!programa->padre->Entrega().Informe()->Seccion);
    // The action is triggered directly because the results are in front after calculating, where
    // Ctrl+G opens nothing, as lasTeclasSoloEnLosDatos checks.
    programa->padre->findChild<QAction*>("AccSeccion")->trigger();
    auto* forma = programa->padre->findChild<FrmSeccion*>("FrmSeccion");
    QVERIFY(forma && forma->isVisible());
    forma->findChild<QPushButton*>("CmdAceptar")->click();
    programa->Calcular();
    const std::optional<DatosInforme> informe = programa->padre->Entrega().Informe();
    QVERIFY(informe);
    QVERIFY(informe->Seccion == Documento().Seccion());
    // Judged by the report's own texts and not by the form's fields, so the section and the
    // figures printed beside it are known to belong together.
    QVERIFY(SeccionEsOrigen(*informe->Seccion, informe->Textos));
}

QTEST_MAIN(PruebaFrmSeccion)
#include "PruebaFrmSeccion.moc"
