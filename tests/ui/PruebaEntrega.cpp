// Handing a result on from the results form: the report as PDF and on a printer, the results and
// the diagram on the clipboard, the diagram in a file; none of it without a complete calculation
// of the entries on screen.
#include "Ayudas.h"
#include "tests/soporte/PortapapelesPorDefecto.h"

#include "Modales.h"
#include "archivo/ArchivoDiseno.h"
#include "diagram/PicGrafico.h"
#include "diagram/Twips.h"
#include "informe/ImagenDiagrama.h"
#include "tests/soporte/DiscoPequeno.h"
#include "ui/DocumentoDiseno.h"
#include "ui/EntregaResultados.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace pretensado;

namespace {

const char* const AccionesResultados[] = {"AccExportarInforme", "AccImprimir",
                                          "AccCopiarResultados", "AccCopiarDiagrama",
                                          "AccGuardarDiagrama"};

// The text of a PDF file as poppler reads it.
QString TextoPdf(const QString& ruta) {
    // The final "-" sends the text to standard output, and "-layout" keeps the columns as they
    // stand on the page. A failure returns a marker text instead of an empty one, so a search for
    // a figure fails and the caller's check reports it.
    QProcess proceso;
    proceso.start(QStringLiteral(PDFTOTEXT), {"-layout", ruta, "-"});
    // A program that cannot start, one still running after 30 seconds and one that ends with an
    // error code all end here.
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0)
        return QStringLiteral("(pdftotext falló)");
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Whether the report's module is mapped into this process.
bool ModuloCargado() {
    // Linux lists the files mapped into the process in this pseudo-file. The answer covers the
    // whole process, so a module loaded by an earlier test function still counts.
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("/informe.so");
}

} // namespace

// Qt Test runs the private slots in the order declared, calling init() and cleanup() round each
// data row. A slot ending in _data supplies the rows for the slot of the same name.
class PruebaEntrega : public QObject {
    Q_OBJECT
private slots:
    void init();
    // The program goes here but the folder stays until the next init() replaces it, so no window
    // is alive when its files are deleted.
    void cleanup() { programa.reset(); }

    void deshabilitadasSinCalculoCompleto_data();
    void deshabilitadasSinCalculoCompleto();
    void deshabilitadasAlEmpezarElCalculo();
    void menuDeLosResultados();
    void soloDesdeLosResultados();
    void copiarResultados();
    void ctrlCEnUnCampoCopiaElCampo();
    void exportarInforme();
    void exportarInformeFallido();
    void imprimir();
    void imprimirCancelado();
    void imprimirConElDialogoReal();
    void copiarDiagrama();
    void guardarDiagrama_data();
    void guardarDiagrama();
    void discoLleno_data();
    void discoLleno();
    void moduloAlPrimerUso();
    void sinModulo_data();
    void sinModulo();

private:
    // The name must be the object name of an action somewhere below the main window. findChild()
    // gives null for any other, and the callers use the result directly.
    QAction* Accion(const char* nombre) { return programa->padre->findChild<QAction*>(nombre); }
    // A key pressed in a result field, where the focus is after a calculation.
    void Tecla(QKeyCombination tecla) {
        // The key is sent to a field and not to the action, so it takes the same way as a user's:
        // the field with the focus may claim it before it is matched as a shortcut.
        QLineEdit* campo = programa->Resultado("TxtPmin");
        campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(campo, tecla.key(), tecla.keyboardModifiers());
    }
    // Gives a path inside the test's folder without creating anything there.
    QString Ruta(const QString& nombre) const { return carpeta->filePath(nombre); }

    // Members are destroyed in reverse order, so with the folder declared first the program ends
    // before the folder does.
    std::unique_ptr<QTemporaryDir> carpeta;
    std::unique_ptr<Programa> programa;
};

void PruebaEntrega::init() {
    carpeta = std::make_unique<QTemporaryDir>();
    programa = std::make_unique<Programa>();
    // Shortcuts are matched against the active window, so a key sent before activation could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    // A known text to compare with: a command that must not touch the clipboard has to leave
    // "antes" there.
    QApplication::clipboard()->setText("antes");
}

// The ways to arrive at the check: a first run that fails, a failure after a good run, another
// design opened over good results, and a good run left alone. Only the last may enable the
// commands.
enum class Estado { FalloPrimero, FalloTrasCompleto, DisenoAbierto, Completo };
Q_DECLARE_METATYPE(Estado)

void PruebaEntrega::deshabilitadasSinCalculoCompleto_data() {
    QTest::addColumn<Estado>("estado");
    QTest::newRow("un primer cálculo fallido") << Estado::FalloPrimero;
    QTest::newRow("un fallo tras un cálculo completo") << Estado::FalloTrasCompleto;
    QTest::newRow("un diseño abierto sobre los resultados") << Estado::DisenoAbierto;
    QTest::newRow("un cálculo completo") << Estado::Completo;
}

// Each row starts with no calculation, is brought to its state, and is then checked twice: by the
// enabled flag of each action, and by pressing the shortcuts to see that a disabled action really
// does nothing.
void PruebaEntrega::deshabilitadasSinCalculoCompleto() {
    QFETCH(Estado, estado);
    // Before any calculation, nothing to hand on.
    for (const char* nombre : AccionesResultados)
        QVERIFY2(!Accion(nombre)->isEnabled(), nombre);
    if (estado != Estado::FalloPrimero)
        programa->Calcular();
    if (estado == Estado::FalloPrimero || estado == Estado::FalloTrasCompleto) {
        // "x" is not a number, so this run fails. The good run before it, where there is one,
        // gives no warning, so the count is 1 for both failure states.
        programa->Campo("TxtInerc")->setText("x");
        programa->Calcular();
        QCOMPARE(programa->mensajes->avisos.size(), 1);
        // The keys below need the results form, which the failure has hidden; it still holds
        // the results of the last complete run, if any.
        programa->Resultados().show();
    }
    if (estado == Estado::DisenoAbierto) {
        // The opened file is the current design with one moment changed. Finding 1000 in the field
        // afterwards proves that the file was really opened, and that the disabled actions are not
        // just the effect of an ignored key.
        TextosDiseno otro = programa->Datos().Diseno();
        otro.TxtM1 = "1000";
        QFile f(Ruta("otro.pretensado"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DisenoABytes(otro));
        // Closing writes out the buffered bytes, which must be on disk before the program reads
        // the file.
        f.close();
        programa->dialogos->rutaAbrir = Ruta("otro.pretensado");
        Tecla(Qt::CTRL | Qt::Key_O);
        QCOMPARE(programa->Campo("TxtM1")->text(), QString("1000"));
    }

    const bool habilitadas = estado == Estado::Completo;
    for (const char* nombre : AccionesResultados)
        QVERIFY2(Accion(nombre)->isEnabled() == habilitadas, nombre);
    // The answers are set even where nothing should happen, so that a command running by mistake
    // would leave a file or a count behind.
    programa->dialogos->rutaGuardar = Ruta("informe.pdf");
    programa->dialogos->rutaImpresora = Ruta("impreso.pdf");
    Tecla(Qt::CTRL | Qt::Key_E);
    Tecla(Qt::CTRL | Qt::Key_P);
    Tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    // For the complete calculation this expects one save dialog, one printer dialog, the PDF and a
    // changed clipboard; for the other three states it expects 0, 0, no file and "antes".
    QCOMPARE(programa->dialogos->guardar.size(), habilitadas ? 1 : 0);
    QCOMPARE(programa->dialogos->impresoras, habilitadas ? 1 : 0);
    QCOMPARE(QFile::exists(Ruta("informe.pdf")), habilitadas);
    QCOMPARE(QApplication::clipboard()->text() != "antes", habilitadas);
}

void PruebaEntrega::deshabilitadasAlEmpezarElCalculo() {
    programa->Calcular();
    QVERIFY(Accion("AccExportarInforme")->isEnabled());
    // While the next run works, before any result, there is no report to make.
    QList<bool> durante;
    // The lambdas write to a local list. Their connections end with the program, which cleanup()
    // destroys, and no calculation starts between the end of this function and that point.
    connect(&programa->padre->Calculo(), &CalculoPretensado::CalculoEmpezado, this, [&] {
        for (const char* nombre : AccionesResultados)
            durante << Accion(nombre)->isEnabled();
    });
    // Qt calls slots in the order they were connected, so whatever the window connected to this
    // signal while it was built has already run when the list is written.
    connect(&programa->padre->Calculo(), &CalculoPretensado::CalculoCompleto, this,
            [&] { durante << programa->padre->Entrega().Disponible(); });
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    programa->Calcular();
    // Five times false, one for each action as the second run starts, then one true when it
    // completes. The first run is not in the list, because the connections were made after it.
    QCOMPARE(durante, (QList<bool>{false, false, false, false, false, true}));
    QVERIFY(Accion("AccExportarInforme")->isEnabled());
}

void PruebaEntrega::menuDeLosResultados() {
    programa->Calcular();
    QWidget* fondo = &programa->Resultados().Interior();
    QStringList entradas;
    // The timer has to be queued before the event is sent. It fires in the event loop that the
    // open menu runs, notes the entries and closes the menu; without the close, sendEvent() would
    // not return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* accion : menu->actions())
                entradas << (accion->isSeparator()
                                 ? QString("—")
                                 : accion->text() + "|" + accion->shortcut().toString() +
                                       (accion->isEnabled() ? "" : " (inactiva)"));
            menu->close();
        }
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2),
                             fondo->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(fondo, &evento);
    // Each entry is text, bar, shortcut, so "Copiar &diagrama|" has no shortcut. A disabled entry
    // would end in " (inactiva)"; none does, so this also checks that the whole menu is enabled
    // after a complete calculation.
    QCOMPARE(entradas,
             (QStringList{"&Nuevo diseño|Ctrl+N", "&Abrir diseño…|Ctrl+O", "&Guardar diseño|Ctrl+S",
                          "Guardar diseño &como…|Ctrl+Shift+S", "Datos del &proyecto…|Ctrl+I",
                          "A&yuda|F1", "—", "&Exportar informe PDF…|Ctrl+E", "&Imprimir…|Ctrl+P",
                          "Copiar &resultados|Ctrl+Shift+C", "Copiar &diagrama|",
                          "Guardar diagrama co&mo…|"}));
}

// The calculation is complete here, so what holds the commands back is the form in front: the same
// keys pressed in a field of the data form must do nothing.
void PruebaEntrega::soloDesdeLosResultados() {
    programa->Calcular();
    programa->Control<QPushButton>(programa->Resultados(), "CmdVolver")->click();
    QLineEdit* campo = programa->Campo("Txte0");
    campo->setFocus(Qt::TabFocusReason);
    programa->dialogos->rutaGuardar = Ruta("informe.pdf");
    programa->dialogos->rutaImpresora = Ruta("impreso.pdf");
    QTest::keyClick(campo, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(programa->dialogos->guardar.isEmpty());
    QCOMPARE(programa->dialogos->impresoras, 0);
    QVERIFY(programa->dialogos->guardar.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QString("antes"));
    // The keys must not have been taken as typing or editing in the field either.
    QCOMPARE(campo->text(), QString("0.5"));
}

void PruebaEntrega::copiarResultados() {
    programa->Calcular();
    Tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QString texto = QApplication::clipboard()->text();
    // The defaults, whole: the data as read, fctk and the factors, the eight results.
    QCOMPARE(texto, QString::fromUtf8(prueba::PortapapelesPorDefecto));
}

void PruebaEntrega::ctrlCEnUnCampoCopiaElCampo() {
    programa->Calcular();
    QLineEdit* campo = programa->Resultado("TxtPmax");
    campo->setFocus(Qt::TabFocusReason);
    // Selects the first four characters, so "2718" on the clipboard shows that the field copied
    // its selection. Ctrl+C without Shift must not reach the command that copies all the results.
    campo->setSelection(0, 4);
    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("2718"));
}

void PruebaEntrega::exportarInforme() {
    // A design from a file: the report names it.
    programa->dialogos->rutaGuardar = Ruta("viga.pretensado");
    QTest::keyClick(programa->Campo("TxtM1"), Qt::Key_S, Qt::ControlModifier);
    programa->Calcular();
    // Without the extension, and in a field that would take Ctrl+E for itself on some desktops.
    programa->dialogos->rutaGuardar = Ruta("informe");
    Tecla(Qt::CTRL | Qt::Key_E);
    QCOMPARE(programa->dialogos->guardar.size(), 2);
    const QStringList dialogo = programa->dialogos->guardar[1];
    QCOMPARE(dialogo[0], QString("Exportar informe PDF"));
    // The path proposed comes from the open design: viga.pretensado becomes viga.pdf in the same
    // folder. The answer given was "informe" without an extension, and the text is read from
    // informe.pdf, so the program must have added it.
    QCOMPARE(dialogo[1], Ruta("viga.pdf"));
    QCOMPARE(dialogo[2], QString("Documentos PDF (*.pdf)"));
    QVERIFY(programa->mensajes->avisos.isEmpty());
    const QString texto = TextoPdf(Ruta("informe.pdf"));
    // Looks for each figure, with its decimal comma, anywhere in the text. The place on the page
    // is not checked, so a change of layout does not break the test.
    for (const char* parte :
         {"2718,21", "2222,14", "496,07", "18,25", "5987,39", "0,336", "12761,16", "0,052",
          "viga.pretensado", "900", "1750", "0,199", "0,086", "30,48"})
        QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);
}

void PruebaEntrega::exportarInformeFallido() {
    programa->Calcular();
    // A folder with the name of the target makes the writing fail for any user, even one whom file
    // permissions would not stop. It must still be a folder at the end.
    QVERIFY(QDir().mkdir(Ruta("carpeta.pdf")));
    programa->dialogos->rutaGuardar = Ruta("carpeta.pdf");
    Tecla(Qt::CTRL | Qt::Key_E);
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, QString("Exportar informe PDF"));
    QVERIFY(programa->mensajes->avisos[0].second.contains("carpeta.pdf"));
    QVERIFY(QFileInfo(Ruta("carpeta.pdf")).isDir());
}

void PruebaEntrega::imprimir() {
    programa->Calcular();
    programa->dialogos->rutaImpresora = Ruta("impreso.pdf");
    Tecla(Qt::CTRL | Qt::Key_P);
    QCOMPARE(programa->dialogos->impresoras, 1);
    QVERIFY(programa->mensajes->avisos.isEmpty());
    // The printer gets the page of the export.
    programa->dialogos->rutaGuardar = Ruta("exportado.pdf");
    Tecla(Qt::CTRL | Qt::Key_E);
    const QString impreso = TextoPdf(Ruta("impreso.pdf"));
    // This has to pass before the line counts mean anything: if pdftotext failed for both files,
    // both would hold the same one-line marker and the counts would agree.
    QVERIFY(impreso.contains("12761,16"));
    QCOMPARE(impreso.split('\n').size(), TextoPdf(Ruta("exportado.pdf")).split('\n').size());
}

void PruebaEntrega::imprimirCancelado() {
    programa->Calcular();
    Tecla(Qt::CTRL | Qt::Key_P);
    QCOMPARE(programa->dialogos->impresoras, 1);
    QVERIFY(programa->mensajes->avisos.isEmpty());
    QVERIFY(QDir(carpeta->path()).isEmpty());
}

void PruebaEntrega::imprimirConElDialogoReal() {
    // The program made by init() is closed first, so that its window does not compete with the new
    // one for activation.
    programa.reset();
    auto mensajes = std::make_unique<MensajesPrueba>();
    // Ownership moves into the window on the next line. The reference stays valid as long as the
    // window lives, which is to the end of this function.
    MensajesPrueba& avisos = *mensajes;
    FrmPadre padre(std::move(mensajes), std::make_unique<DialogosQt>());
    padre.show();
    QVERIFY(QTest::qWaitForWindowActive(&padre));
    padre.findChild<QPushButton*>("CmdCalcular")->click();
    // The handler is set up before the key is pressed, because the dialog holds up the key press
    // until it is closed. The flag proves that a dialog did appear; without it the test would also
    // pass if the shortcut did nothing.
    bool visto = false;
    // The system's dialog, called off.
    AlAbrirse<QPrintDialog>([](QPrintDialog* dialogo) { dialogo->reject(); }, &visto);
    auto* campo = padre.findChild<QLineEdit*>("TxtPmin");
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(campo, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(visto);
    QVERIFY(avisos.avisos.isEmpty());
}

void PruebaEntrega::copiarDiagrama() {
    programa->Calcular();
    Accion("AccCopiarDiagrama")->trigger();
    const QImage imagen = QApplication::clipboard()->image();
    QVERIFY(!imagen.isNull());
    // The drawing area's inside as the screen shows it, at the screen's ratio, with the
    // captions and the legend round it.
    PicGrafico& grafico = programa->Resultados().Grafico();
    // Describes the same drawing again from the widget, so that AreaEnImagen() can tell where the
    // drawing area lies within the larger picture.
    DibujoDiagrama dibujo;
    dibujo.Segmentos = grafico.Dibujo();
    dibujo.TamanoTwips = QSizeF(grafico.ScaleWidth(), grafico.ScaleHeight());
    dibujo.EscalaFormularios = EscalaDiseno();
    const double ratio = grafico.devicePixelRatioF();
    const QRect area = AreaEnImagen(dibujo);
    QCOMPARE(area.size(), grafico.contentsRect().size());
    // The area is in logical pixels and the picture in device pixels. At a ratio of 2, an area at
    // (10, 20) of 300 by 200 is cut out at (20, 40) as 600 by 400. Both pictures are converted to
    // one format because QImage counts different formats as unequal.
    const QImage dentro = imagen.copy(QRect(area.topLeft() * ratio, area.size() * ratio))
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(dentro,
             grafico.grab(grafico.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32));
    // The surroundings must add height but need not add width, hence the two different
    // comparisons.
    QVERIFY(imagen.width() >= dentro.width());
    QVERIFY(imagen.height() > dentro.height());
}

// The columns are the name typed, the filter chosen and the file expected. In the last row the
// name has no extension, so the filter alone decides: "diagrama" with the SVG filter must give
// diagrama.svg.
void PruebaEntrega::guardarDiagrama_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("filtro"); // the filter chosen in the dialog
    QTest::addColumn<QString>("archivo");
    QTest::newRow("PNG") << "diagrama.png"
                         << "Imagen PNG (*.png)"
                         << "diagrama.png";
    QTest::newRow("SVG") << "diagrama.svg"
                         << "Imagen SVG (*.svg)"
                         << "diagrama.svg";
    QTest::newRow("sin extensión, SVG elegido") << "diagrama"
                                                << "Imagen SVG (*.svg)"
                                                << "diagrama.svg";
}

void PruebaEntrega::guardarDiagrama() {
    QFETCH(QString, nombre);
    QFETCH(QString, filtro);
    QFETCH(QString, archivo);
    programa->Calcular();
    programa->dialogos->rutaGuardar = Ruta(nombre);
    programa->dialogos->filtroElegido = filtro;
    Accion("AccGuardarDiagrama")->trigger();
    QCOMPARE(programa->dialogos->guardar.size(), 1);
    QCOMPARE(programa->dialogos->guardar[0][0], QString("Guardar diagrama"));
    QCOMPARE(programa->dialogos->guardar[0][2], QString("Imagen PNG (*.png);;Imagen SVG (*.svg)"));
    QVERIFY(programa->mensajes->avisos.isEmpty());
    QFile f(Ruta(archivo));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // An SVG is text, so its colours can be searched for directly. A PNG has to be decoded first,
    // which also proves that the file is whole enough to read.
    if (archivo.endsWith(".svg")) {
        QVERIFY(bytes.contains("<svg"));
        // The quadrilateral's four colours.
        for (const char* color : {"#0000ff", "#ff00ff", "#ff0000", "#00ff00"})
            QVERIFY2(bytes.contains(color), color);
    } else {
        QImage imagen;
        QVERIFY(imagen.loadFromData(bytes, "PNG"));
        // The file's width is the drawing area's in logical pixels, whereas the picture on the
        // clipboard follows the screen's ratio.
        QCOMPARE(imagen.width(), programa->Resultados().Grafico().contentsRect().width());
    }
}

void PruebaEntrega::discoLleno_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("informe PDF") << "AccExportarInforme"
                                 << "informe.pdf"
                                 << "Exportar informe PDF";
    QTest::newRow("diagrama PNG") << "AccGuardarDiagrama"
                                  << "diagrama.png"
                                  << "Guardar diagrama";
    QTest::newRow("diagrama SVG") << "AccGuardarDiagrama"
                                  << "diagrama.svg"
                                  << "Guardar diagrama";
}

// On a full disk the command says why it wrote nothing, and the old file stays.
void PruebaEntrega::discoLleno() {
    QFETCH(QString, accion);
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    QVERIFY(QDir().mkdir(Ruta("disco")));
    // The small disk is mounted on a folder inside the test's own. Where the system does not allow
    // that, the row is skipped with the reason and not failed.
    const prueba::DiscoPequeno disco(QFile::encodeName(Ruta("disco")).toStdString());
    if (!disco.Montado())
        QSKIP(disco.Motivo().c_str());
    const QString ruta = Ruta("disco/" + nombre);
    {
        // The old file must be written while there is still room. The inner block closes it before
        // the disk is filled, and the flush makes a write error show here, since QFile buffers
        // what it is given.
        QFile antes(ruta);
        QVERIFY(antes.open(QIODevice::WriteOnly));
        QVERIFY(antes.write("antes") == 5 && antes.flush());
    }
    // An empty text means that the disk was filled; otherwise it says what went wrong.
    const std::string lleno = disco.Llenar(0);
    QVERIFY2(lleno.empty(), lleno.c_str());
    programa->Calcular();
    programa->dialogos->rutaGuardar = ruta;
    Accion(accion.toLatin1().constData())->trigger();
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, titulo);
    const QString mensaje = programa->mensajes->avisos[0].second;
    QVERIFY2(mensaje.contains("«" + nombre + "»: no queda espacio en el disco"),
             qPrintable(mensaje));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The same five bytes as before: the failed write must neither empty nor shorten the file that
    // was there.
    QCOMPARE(f.readAll(), QByteArray("antes"));
}

// The report's module is loaded by the first report command, not at start.
void PruebaEntrega::moduloAlPrimerUso() {
    // A module stays in the process once an earlier test has used it, and then its first use can
    // no longer be observed.
    if (ModuloCargado())
        QSKIP("el módulo ya está cargado en este proceso: esta función se prueba sola");
    programa->Calcular();
    QVERIFY(!ModuloCargado());
    // Copying the diagram serves as the first command because it needs no dialog and no path.
    Accion("AccCopiarDiagrama")->trigger();
    QVERIFY(ModuloCargado());
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QVERIFY(programa->mensajes->avisos.isEmpty());
}

// One row for each action in AccionesResultados, with the title its warning must carry.
void PruebaEntrega::sinModulo_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("informe PDF") << "AccExportarInforme"
                                 << "Exportar informe PDF";
    QTest::newRow("imprimir") << "AccImprimir"
                              << "Imprimir";
    QTest::newRow("copiar resultados") << "AccCopiarResultados"
                                       << "Copiar resultados";
    QTest::newRow("copiar diagrama") << "AccCopiarDiagrama"
                                     << "Copiar diagrama";
    QTest::newRow("guardar diagrama") << "AccGuardarDiagrama"
                                      << "Guardar diagrama";
}

// Without the module each report command says so, asks for nothing and changes nothing.
void PruebaEntrega::sinModulo() {
    QFETCH(QString, accion);
    QFETCH(QString, titulo);
    // With the module already loaded the commands would work and nothing would be missing. The
    // variable set below lasts for the process, but each row has a new folder, so each sets it
    // again.
    if (ModuloCargado())
        QSKIP("el módulo ya está cargado en este proceso: esta función se prueba sola");
    // Looked for only in an empty folder (and beside this test, where it is not).
    qputenv("PRETENSADO_MODULOS", QFile::encodeName(carpeta->path()));
    programa->Calcular();
    // Answers are ready for both dialogs, so that a command which went on without the module would
    // be noticed below.
    programa->dialogos->rutaGuardar = Ruta("salida.pdf");
    programa->dialogos->rutaImpresora = Ruta("impresa.pdf");
    Accion(accion.toLatin1().constData())->trigger();
    QCOMPARE(programa->mensajes->avisos.size(), 1);
    QCOMPARE(programa->mensajes->avisos[0].first, titulo);
    const QString mensaje = programa->mensajes->avisos[0].second;
    // Only the beginning and the end of the message are fixed; what stands between them may vary.
    QVERIFY2(mensaje.startsWith("Falta el módulo de informes (informe.so)"), qPrintable(mensaje));
    QVERIFY2(mensaje.endsWith("Reinstale el programa."), qPrintable(mensaje));
    // No dialog may have been requested: the lack of the module must be reported before the user
    // is asked for a file or a printer.
    QCOMPARE(programa->dialogos->impresoras, 0);
    QVERIFY(programa->dialogos->guardar.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QString("antes"));
    QVERIFY(QDir(carpeta->path()).isEmpty());
}

// Supplies main() with a QApplication, which the windows and the clipboard need. The moc output is
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(PruebaEntrega)
#include "PruebaEntrega.moc"
