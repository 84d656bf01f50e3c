// The same designs through the batch and through the real forms, typed into the data form by
// its controls' names: the same strength, day, warning, results and first message, text for text.
#include "engine/Calculos.h"
#include "lote/LectorCsv.h"
#include "lote/Lote.h"
#include "tests/soporte/Disenos.h"
#include "tests/soporte/qt/MensajesPrueba.h"
#include "ui/CalculoPretensado.h"
#include "ui/FrmDatos.h"
#include "ui/FrmPadre.h"
#include "ui/FrmResultados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sstream>

using namespace pretensado;
using namespace pretensado::lote;

namespace {

const char* const CamposResultado[] = {"TxtPmax", "TxtPmin", "TxtDiferencia", "TxtDifPorc",
                                       "TxtP12",  "Txte12",  "TxtP23",        "Txte23"};

// Designs in the generated catalogue's columns, each one a reason to differ.
const char* const Escogidos[] = {
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.8",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.05",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.199",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;-0.199",
    "900;300;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;400;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1.750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;30;6;no;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;7.5;no;,6;.6;0,199;0.199;0.086;0.5",
    "900;1750;45;2.99;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;35;28.01;no;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;-1;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;ocho;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;C40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;C40;0;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    ";1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;abc;0.5",
    "900;1750;40;8;sí;0.6;0.6;0.199;-0.199;0.086;0.5",
    "900;1750;40;8;sí;0;0.6;0.199;0.199;0.086;0.5",
    "900;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;5e-1",
    "1e3;1750;40;8;sí;0.6;0.6;0.199;0.199;0.086;0.5",
};

// The batch's output row, by column name.
struct FilaLote {
    std::map<std::string, std::string> celdas;
    const std::string& operator[](const std::string& columna) const { return celdas.at(columna); }
};

std::vector<FilaLote> PorElLote(const std::string& csv) {
    std::istringstream entrada(csv);
    std::ostringstream salida;
    (void)Procesar(entrada, salida, {});
    std::istringstream leida(salida.str());
    LectorCsv lector(leida, ';');
    const auto cabecera = lector.LeerCabecera();
    if (!cabecera)
        return {};
    std::vector<FilaLote> filas;
    for (auto bloque = lector.Leer(1000); bloque && *bloque; bloque = lector.Leer(1000)) {
        for (const FilaLeida& f : (*bloque)->Filas) {
            FilaLote fila;
            for (std::size_t i = 0; i < f.Celdas; ++i)
                fila.celdas[(*cabecera)[i]] = (*bloque)->Celda(f.PrimeraCelda + i);
            filas.push_back(fila);
        }
    }
    return filas;
}

} // namespace

class PruebaFormularios : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { padre.reset(); }
    void losDefectosSonLosDelFormulario();
    void mismosTextosQueLosFormularios();

private:
    template <typename T> T* Control(QWidget& formulario, const std::string& nombre) {
        return formulario.findChild<T*>(QString::fromStdString(nombre));
    }
    FrmDatos& Datos() { return padre->Calculo().Datos(); }
    FrmResultados& Resultados() { return padre->Calculo().Resultados(); }
    void Comparar(const std::map<std::string, std::string>& textos, const FilaLote& lote);

    MensajesPrueba* mensajes = nullptr;
    std::unique_ptr<FrmPadre> padre;
};

void PruebaFormularios::init() {
    auto seam = std::make_unique<MensajesPrueba>();
    mensajes = seam.get();
    padre = std::make_unique<FrmPadre>(std::move(seam));
    padre->show();
    QVERIFY(QTest::qWaitForWindowActive(padre.get()));
}

void PruebaFormularios::losDefectosSonLosDelFormulario() {
    for (const DefinicionEntrada& c : Campos) {
        const std::string control(c.Control);
        if (c.Tipo == TipoEntrada::Resistencia)
            continue; // computed from the others, no column of its own
        if (control == "Cmbfck" || c.Tipo == TipoEntrada::Eleccion)
            QCOMPARE(Control<QComboBox>(Datos(), control)->currentText().toStdString(), c.Defecto);
        else if (control == "ChkCemento")
            QCOMPARE(Control<QCheckBox>(Datos(), control)->isChecked(), *LeerCasilla(c.Defecto));
        else
            QCOMPARE(Control<QLineEdit>(Datos(), control)->text().toStdString(), c.Defecto);
    }
}

// Types one design as a user would: the box, the strength and the day, leaving the day field
// so that the strength on the tensioning day is computed, then the other fields and Calculate.
void PruebaFormularios::Comparar(const std::map<std::string, std::string>& textos,
                                 const FilaLote& lote) {
    auto* dia = Control<QLineEdit>(Datos(), "TxtDia");
    auto* fck = Control<QComboBox>(Datos(), "Cmbfck");
    auto* cemento = Control<QCheckBox>(Datos(), "ChkCemento");
    // A box clicked with a valid day and strength warns of nothing.
    dia->setText("8");
    fck->setEditText("40");
    if (cemento->isChecked() != *LeerCasilla(textos.at("ChkCemento")))
        cemento->click();
    mensajes->avisos.clear();

    fck->setEditText(QString::fromStdString(textos.at("Cmbfck")));
    dia->setFocus();
    dia->setText(QString::fromStdString(textos.at("TxtDia")));
    Control<QLineEdit>(Datos(), "Txtvsup")->setFocus();
    for (const char* campo :
         {"TxtM1", "TxtMkfrec", "Txtvsup", "Txtvinf", "Txtcsup", "Txtcinf", "TxtInerc", "Txte0"})
        Control<QLineEdit>(Datos(), campo)->setText(QString::fromStdString(textos.at(campo)));
    Control<QPushButton>(Datos(), "CmdCalcular")->click();

    QCOMPARE(dia->text().toStdString(), lote["Día j usado"]);
    QCOMPARE(Control<QLineEdit>(Datos(), "Txtfckj")->text().toStdString(), lote["fck,j (MPa)"]);
    const QString advertencia = QString::fromStdString(std::string(TextoAdvertenciaDia));
    const bool avisado =
        !mensajes->avisos.isEmpty() && mensajes->avisos.front().second == advertencia;
    // The column also notes a moment written like thousands, after the day's warning.
    QCOMPARE(avisado, lote["Advertencia"].starts_with(advertencia.toStdString()));
    // The first box after the warning is the first failure, if any.
    const qsizetype primerFallo = avisado ? 1 : 0;
    if (lote["Mensaje"].empty()) {
        QCOMPARE(mensajes->avisos.size(), primerFallo);
        static const char* const Rotulos[] = {"Pmáx (KN)", "Pmín (KN)", "Incr. (KN)", "Incr. (%)",
                                              "P1_2 (KN)", "e1_2 (m)",  "P2_3 (KN)",  "e2_3 (m)"};
        for (std::size_t i = 0; i < std::size(CamposResultado); ++i)
            QCOMPARE(Control<QLineEdit>(Resultados(), CamposResultado[i])->text().toStdString(),
                     lote[Rotulos[i]]);
        Control<QPushButton>(Resultados(), "CmdVolver")->click();
    } else {
        QVERIFY(mensajes->avisos.size() > primerFallo);
        QCOMPARE(mensajes->avisos[primerFallo].second.toStdString(), lote["Mensaje"]);
    }
    QVERIFY(Datos().isVisible());
}

void PruebaFormularios::mismosTextosQueLosFormularios() {
    std::string csv = bench::CabeceraDisenos;
    for (const char* fila : Escogidos)
        csv += std::string(fila) + "\n";
    constexpr int Generados = 300;
    for (std::uint64_t i = 0; i < Generados; ++i)
        csv += bench::FilaDiseno(i);
    const std::vector<FilaLote> lote = PorElLote(csv);
    QCOMPARE(lote.size(), std::size(Escogidos) + Generados);

    std::istringstream entrada(csv);
    LectorCsv lector(entrada, ';');
    const auto cabecera = lector.LeerCabecera();
    QVERIFY(cabecera);
    std::size_t n = 0;
    for (auto bloque = lector.Leer(1000); bloque && *bloque; bloque = lector.Leer(1000)) {
        for (const FilaLeida& f : (*bloque)->Filas) {
            std::map<std::string, std::string> textos;
            for (std::size_t i = 0; i < f.Celdas; ++i)
                textos[(*cabecera)[i]] = (*bloque)->Celda(f.PrimeraCelda + i);
            Comparar(textos, lote[n]);
            if (QTest::currentTestFailed()) {
                qWarning("Fila %zu de la entrada", n + 2);
                return;
            }
            ++n;
        }
    }
}

QTEST_MAIN(PruebaFormularios)
#include "PruebaFormularios.moc"
