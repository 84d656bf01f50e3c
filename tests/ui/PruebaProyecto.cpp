// The project form: opened by Ctrl+I on either form, its texts kept by Aceptar and dropped by
// Cancelar, carried in the design file and the window's mark, and handed to the report with
// the other honest labels (unsaved changes, a corrected day).
#include "Ayudas.h"
#include "Modales.h"

#include "ui/DocumentoDiseno.h"
#include "ui/EntregaResultados.h"
#include "ui/FrmProyecto.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pretensado;

namespace {

const ProyectoDiseno Proyecto{"Puente sobre el río Arga", "Viga artesa V-3", "Ana Ruiz", "Luis Gil",
                              "B"};

// Typed key by key, so in ASCII.
const ProyectoDiseno Tecleado{"Puente sobre el Arga", "Viga V-3", "Ana Ruiz", "Luis Gil", "B"};

const char* const Campos[] = {"TxtObra", "TxtElemento", "TxtAutor", "TxtRevisado", "TxtRevision"};

QString TextoDe(const ProyectoDiseno& p, int i) {
    const QString ProyectoDiseno::*textos[] = {&ProyectoDiseno::Obra, &ProyectoDiseno::Elemento,
                                               &ProyectoDiseno::Autor, &ProyectoDiseno::Revisado,
                                               &ProyectoDiseno::Revision};
    return p.*textos[i];
}

} // namespace

class PruebaProyecto : public QObject {
    Q_OBJECT
private slots:
    void init() {
        carpeta = std::make_unique<QTemporaryDir>();
        programa = std::make_unique<Programa>();
        QVERIFY(QTest::qWaitForWindowActive(programa->padre.get()));
    }
    void cleanup() { programa.reset(); }

    // Ctrl+I in a field of either form opens the dialog; the texts typed and Intro keep them.
    void ctrlIAbreElFormulario_data() {
        QTest::addColumn<bool>("enResultados");
        QTest::newRow("en un campo de los datos") << false;
        QTest::newRow("en un campo de los resultados") << true;
    }
    void ctrlIAbreElFormulario() {
        QFETCH(bool, enResultados);
        QLineEdit* campo = programa->Campo("TxtM1");
        if (enResultados) {
            programa->Calcular();
            campo = programa->Resultado("TxtPmin");
        }
        campo->setFocus(Qt::TabFocusReason);
        bool visto = false;
        QString titulo;
        AlAbrirse<FrmProyecto>(
            [&titulo](FrmProyecto* f) {
                titulo = f->windowTitle();
                for (int i = 0; i < 5; ++i) {
                    auto* t = f->findChild<QLineEdit*>(Campos[i]);
                    QVERIFY(t && t->text().isEmpty());
                    t->setFocus();
                    QTest::keyClicks(t, TextoDe(Tecleado, i));
                }
                QTest::keyClick(f->focusWidget(), Qt::Key_Return);
            },
            &visto);
        QTest::keyClick(campo, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(visto);
        QCOMPARE(titulo, QString("Datos del proyecto"));
        QCOMPARE(programa->padre->Documento().Proyecto(), Tecleado);
    }

    // Cancelar, and Esc, leave the texts as they were.
    void cancelarNoCambiaNada_data() {
        QTest::addColumn<bool>("conEsc");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelarNoCambiaNada() {
        QFETCH(bool, conEsc);
        bool visto = false;
        AlAbrirse<FrmProyecto>(
            [conEsc](FrmProyecto* f) {
                f->findChild<QLineEdit*>("TxtAutor")->setText("Otra persona");
                if (conEsc)
                    QTest::keyClick(f, Qt::Key_Escape);
                else
                    f->findChild<QPushButton*>("CmdCancelar")->click();
            },
            &visto);
        programa->padre->findChild<QAction*>("AccProyecto")->trigger();
        QVERIFY(visto);
        QCOMPARE(programa->padre->Documento().Proyecto(), ProyectoDiseno{});
    }

    // The texts are saved with the design and come back with it; a change to them alone is an
    // unsaved change, marked in the title, and the report says so.
    void viajanConElDiseno() {
        const QString ruta = carpeta->filePath("viga.pretensado");
        Poner(Proyecto);
        programa->dialogos->rutaGuardar = ruta;
        QVERIFY(programa->padre->Documento().Guardar());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"TxtObra\": \"Puente sobre el río Arga\""));
        QVERIFY(!programa->padre->windowTitle().endsWith('*'));

        programa->Calcular();
        QVERIFY(!programa->padre->Entrega().Informe()->CambiosSinGuardar);
        ProyectoDiseno otro = Proyecto;
        otro.Revision = "C";
        Poner(otro);
        QVERIFY(programa->padre->windowTitle().endsWith("viga.pretensado*"));
        const std::optional<DatosInforme> informe = programa->padre->Entrega().Informe();
        QVERIFY(informe);
        QCOMPARE(informe->Proyecto, otro);
        QVERIFY(informe->CambiosSinGuardar);

        Programa otroPrograma;
        QVERIFY(otroPrograma.padre->Documento().AbrirRuta(ruta));
        QCOMPARE(otroPrograma.padre->Documento().Proyecto(), Proyecto);
    }

    // A day out of range that the calculation corrected reaches the report with the day typed.
    void diaCorregidoEnElInforme() {
        programa->Campo("TxtDia")->setText("30");
        programa->Calcular();
        const std::optional<DatosInforme> informe = programa->padre->Entrega().Informe();
        QVERIFY(informe);
        QCOMPARE(informe->Textos.TxtDia, QString("9"));
        QCOMPARE(informe->DiaPedido, QString("30"));
        // A day in range says nothing.
        programa->padre->Calculo().Volver();
        programa->Calcular();
        QVERIFY(programa->padre->Entrega().Informe()->DiaPedido.isEmpty());
    }

private:
    void Poner(const ProyectoDiseno& p) {
        bool visto = false;
        AlAbrirse<FrmProyecto>(
            [&p](FrmProyecto* f) {
                for (int i = 0; i < 5; ++i)
                    f->findChild<QLineEdit*>(Campos[i])->setText(TextoDe(p, i));
                f->findChild<QPushButton*>("CmdAceptar")->click();
            },
            &visto);
        programa->padre->Documento().EditarProyecto();
        QVERIFY(visto);
    }

    std::unique_ptr<QTemporaryDir> carpeta;
    std::unique_ptr<Programa> programa;
};

QTEST_MAIN(PruebaProyecto)
#include "PruebaProyecto.moc"
