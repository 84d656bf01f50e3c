// The design's commands, the forms' context menus and the help box.
#include "Comandos.h"

#include "DocumentoDiseno.h"
#include "EntregaResultados.h"
#include "FrmDatos.h"
#include "FrmResultados.h"
#include "FrmSeccion.h"
#include "Mensajes.h"
#include "engine/Calculos.h"
#include "engine/Entradas.h"
#include "engine/Tesado.h"
#include "generado/VersionPretensado.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

namespace pretensado {

namespace {

// The forms' own keys, which no action carries, as the help lists them.
struct TeclaFija {
    QKeyCombination tecla;
    const char* nombre; // the key's name where the toolkit's is not the keyboard's
    const char* orden;
};
constexpr TeclaFija TeclasDeFormularios[] = {
    {Qt::Key_Return, "Intro", "Calcular, en los datos"},
    {Qt::ALT | Qt::Key_C, nullptr, "Calcular"},
    {Qt::CTRL | Qt::Key_G, nullptr,
     "Sección: la geometría desde la forma de la sección, en los datos"},
    {Qt::ALT | Qt::Key_V, nullptr, "Volver a los datos, en los resultados"},
    {Qt::ALT | Qt::Key_S, nullptr, "Salir, en los resultados"},
    {Qt::Key_Escape, "Esc", "Volver a los datos, en los resultados"},
    {Qt::Key_Left, "← →",
     "con el diagrama enfocado (Tab hasta él), mueven la lectura por la recta de excentricidad "
     "un píxel; con Ctrl, diez"},
};

QString SinAdornos(QString texto) {
    return texto.remove('&').remove(QChar(0x2026));
}

QString Html(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())).toHtmlEscaped();
}

// Each entry of the data form by its label, with its unit and meaning, from the entries' table.
QString TablaDeEntradas() {
    QString filas;
    for (const DefinicionEntrada& d : TablaEntradas)
        filas += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                     .arg(Html(d.Rotulo), Html(d.Unidad), Html(d.Ayuda));
    return QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(filas);
}

// The tensioning types with their factors, from the types' table.
QString ListaDeTesados() {
    QString filas;
    for (const DefinicionTesado& t : TablaTesados)
        filas += QStringLiteral("<li><b>%1</b>: %2</li>").arg(Html(t.Texto), Html(t.Norma));
    return QStringLiteral("<ul>%1</ul>").arg(filas);
}

} // namespace

Comandos::Comandos(QWidget& ventana, DocumentoDiseno& documento, EntregaResultados& entrega,
                   Mensajes& mensajes)
    : mensajes_(mensajes), documento_(documento) {
    QAction* nuevo = Crear(ventana, diseno_, "AccNuevo", "&Nuevo diseño", Qt::CTRL | Qt::Key_N,
                           "volver a los valores iniciales");
    QAction* abrir = Crear(ventana, diseno_, "AccAbrir", "&Abrir diseño…", Qt::CTRL | Qt::Key_O,
                           "abrir un diseño guardado");
    QAction* guardar =
        Crear(ventana, diseno_, "AccGuardar", "&Guardar diseño", Qt::CTRL | Qt::Key_S,
              "guardar el diseño en su archivo (la primera vez pide un nombre)");
    QAction* guardarComo =
        Crear(ventana, diseno_, "AccGuardarComo", "Guardar diseño &como…",
              Qt::CTRL | Qt::SHIFT | Qt::Key_S, "guardar el diseño con otro nombre");
    QAction* proyecto =
        Crear(ventana, diseno_, "AccProyecto", "Datos del &proyecto…", Qt::CTRL | Qt::Key_I,
              "la obra, el elemento, el autor, el revisor y la revisión, para el informe");
    QAction* ayuda = Crear(ventana, diseno_, "AccAyuda", "A&yuda", Qt::Key_F1, "esta ayuda");
    connect(nuevo, &QAction::triggered, &documento, &DocumentoDiseno::Nuevo);
    connect(abrir, &QAction::triggered, &documento, &DocumentoDiseno::Abrir);
    connect(guardar, &QAction::triggered, &documento, &DocumentoDiseno::Guardar);
    connect(guardarComo, &QAction::triggered, &documento, &DocumentoDiseno::GuardarComo);
    connect(proyecto, &QAction::triggered, &documento, &DocumentoDiseno::EditarProyecto);
    connect(ayuda, &QAction::triggered, this, &Comandos::MostrarAyuda);
    // The window's own list gives the shortcuts wherever the focus is in it.
    ventana.addActions(diseno_);

    const std::pair<QAction*, void (EntregaResultados::*)()> deResultados[] = {
        {Crear(ventana, resultados_, "AccExportarInforme", "&Exportar informe PDF…",
               Qt::CTRL | Qt::Key_E, "el informe del cálculo en dos páginas A4, en PDF"),
         &EntregaResultados::ExportarInformePdf},
        {Crear(ventana, resultados_, "AccImprimir", "&Imprimir…", Qt::CTRL | Qt::Key_P,
               "el mismo informe, en la impresora que se elija"),
         &EntregaResultados::Imprimir},
        {Crear(ventana, resultados_, "AccCopiarResultados", "Copiar &resultados",
               Qt::CTRL | Qt::SHIFT | Qt::Key_C,
               "los datos y los resultados, para pegarlos en una hoja de cálculo"),
         &EntregaResultados::CopiarResultados},
        {Crear(ventana, resultados_, "AccCopiarDiagrama", "Copiar &diagrama", {},
               "el diagrama como imagen"),
         &EntregaResultados::CopiarDiagrama},
        {Crear(ventana, resultados_, "AccGuardarDiagrama", "Guardar diagrama co&mo…", {},
               "el diagrama en un archivo PNG o SVG"),
         &EntregaResultados::GuardarDiagramaComo},
    };
    for (const auto& [accion, orden] : deResultados) {
        // Only where the results are, and only for results of the entries.
        accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        accion->setEnabled(entrega.Disponible());
        connect(accion, &QAction::triggered, &entrega, orden);
        connect(&entrega, &EntregaResultados::DisponibleCambiado, accion, &QAction::setEnabled);
    }
}

QAction* Comandos::Crear(QWidget& ventana, QList<QAction*>& lista, const char* nombre,
                         const QString& texto, const QKeySequence& tecla, const QString& ayuda) {
    // Children of the window, where the tests find them by name.
    auto* accion = new QAction(texto, &ventana);
    accion->setObjectName(QLatin1String(nombre));
    accion->setShortcut(tecla);
    accion->setShortcutContext(Qt::WindowShortcut);
    accion->setShortcutVisibleInContextMenu(true);
    accion->setWhatsThis(ayuda);
    lista.append(accion);
    return accion;
}

void Comandos::AnadirAFormulario(QWidget& formulario) {
    // A child window's menu belongs to its inner area: its title bar keeps the system menu.
    auto* ventana = qobject_cast<FormularioHijo*>(&formulario);
    QWidget* fondo = ventana ? &ventana->Interior() : &formulario;
    fondo->setContextMenuPolicy(Qt::ActionsContextMenu);
    fondo->addActions(diseno_);
    if (auto* datos = qobject_cast<FrmDatos*>(&formulario)) {
        // The section's form: its key in the data form, its menu on the geometry frame.
        QList<QAction*> seccion;
        QAction* accion = Crear(formulario, seccion, "AccSeccion", "&Sección…",
                                Qt::CTRL | Qt::Key_G, "la geometría desde la forma de la sección");
        accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        formulario.addAction(accion);
        connect(accion, &QAction::triggered, datos,
                [this, datos] { EditarSeccion(*datos, documento_); });
        auto* marco = datos->findChild<QGroupBox*>("FraGeometria");
        auto* separador = new QAction(marco);
        separador->setSeparator(true);
        marco->setContextMenuPolicy(Qt::ActionsContextMenu);
        marco->addActions(seccion << separador);
        marco->addActions(diseno_);
    }
    if (qobject_cast<FrmResultados*>(&formulario)) {
        auto* separador = new QAction(fondo);
        separador->setSeparator(true);
        fondo->addAction(separador);
        fondo->addActions(resultados_);
    }
    // The strength list passes the keys to its own text box, which is among these.
    for (QLineEdit* campo : formulario.findChildren<QLineEdit*>())
        campo->installEventFilter(this);
    for (QComboBox* lista : formulario.findChildren<QComboBox*>())
        lista->installEventFilter(this);
}

bool Comandos::eventFilter(QObject* objeto, QEvent* evento) {
    // Before a key reaches the field, the field is asked whether it wants the key for itself;
    // refused, the shortcut runs. A key whose command is not available here still goes to the
    // field, as no shortcut takes it.
    if (evento->type() == QEvent::ShortcutOverride) {
        const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QList<QAction*>* lista : {&diseno_, &resultados_})
            for (const QAction* accion : *lista)
                if (accion->shortcut() == tecla)
                    return true;
    }
    return QObject::eventFilter(objeto, evento);
}

QString Comandos::TextoTecla(const QKeySequence& tecla) {
    // As the menus show it, in the toolkit's translation when it is installed.
    return tecla.toString(QKeySequence::NativeText);
}

QString Comandos::TextoAyuda() const {
    QString teclas;
    const auto fila = [&teclas](const QString& tecla, const QString& orden) {
        teclas += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                      .arg(tecla.toHtmlEscaped(), orden.toHtmlEscaped());
    };
    for (const TeclaFija& t : TeclasDeFormularios)
        fila(t.nombre ? QString::fromUtf8(t.nombre) : TextoTecla(t.tecla),
             QString::fromUtf8(t.orden));
    for (const QAction* accion : diseno_)
        fila(TextoTecla(accion->shortcut()),
             SinAdornos(accion->text()) + QStringLiteral(": ") + accion->whatsThis());
    for (const QAction* accion : resultados_)
        fila(accion->shortcut().isEmpty() ? QStringLiteral("menú") : TextoTecla(accion->shortcut()),
             SinAdornos(accion->text()) + QStringLiteral(": ") + accion->whatsThis() +
                 QStringLiteral(", en los resultados tras un cálculo completo"));
    return QStringLiteral(
               "<h3>%1 %2</h3>"
               "<p>Predimensiona la fuerza de pretensado de una sección de viga de hormigón "
               "pretensado. Con la geometría de la sección, los dos momentos y el hormigón, "
               "traza las cuatro rectas de tensión límite en el plano P – P·e y da el intervalo "
               "de fuerzas de pretensado admisible con el tendón en la excentricidad máxima, dos "
               "vértices del cuadrilátero admisible y el diagrama de diseño.</p>"
               "<p><b>Unidades:</b> fuerzas en kN, momentos en kN·m, longitudes en m, inercia en "
               "m⁴, resistencias en MPa.</p>"
               "<p><b>Números:</b> con coma o con punto decimal: «0,6», «0.6» y «.6» valen lo "
               "mismo. El punto nunca separa miles: «1.750» es 1,75.</p>"
               "<p><b>Teclas</b></p><table cellspacing=\"4\">%3</table>"
               "<p>Con el botón derecho sobre el fondo de una ventana o sobre el diagrama se abre "
               "un menú con estas órdenes.</p>"
               "<p><b>Datos</b> (también en la ayuda emergente de cada campo)</p>%4"
               "<p>El núcleo central: <b>cinf</b> = Inerc/(A·vsup) es su borde inferior y "
               "<b>csup</b> = Inerc/(A·vinf) su borde superior, siendo A el área de la sección. "
               "«Sección…» (Ctrl+G) los calcula desde la forma de "
               "la sección, que se guarda con el diseño; la ayuda emergente del marco "
               "«Geometría» dice si los campos vienen de ella o se editaron a mano después.</p>"
               "<p><b>Signos:</b> la excentricidad e es positiva por debajo del centro de "
               "gravedad; los momentos son positivos cuando comprimen la fibra superior.</p>"
               "<p><b>Tesado:</b> la fuerza de pretensado se multiplica por su valor "
               "característico superior en vacío y por el inferior en servicio:</p>%5"
               "<p><b>Ley de fck,j:</b> «%6» interpola la resistencia del día j entre los "
               "coeficientes de los días 3, 7 y 28 (de 0,40 a 1,00, o de 0,55 a 1,00 con "
               "cemento de endurecimiento rápido); «%7» sigue EN 1992-1-1, 3.1.2: "
               "fck,j = (fck + 8)·exp(s·(1 − √(28/j))) − 8, con s = 0,25, o 0,20 con cemento "
               "rápido. El día va de 3 a 28.</p>"
               "<p><b>Resultados:</b> «%8» quiere decir que ninguna fuerza de pretensado cumple "
               "las cuatro condiciones con el tendón en e0: la recta de excentricidad no corta el "
               "cuadrilátero admisible; hay que cambiar la sección, los momentos o e0. "
               "«Incr. (KN)» es Pmáx − Pmín e «Incr. (%)» es ese incremento respecto de Pmáx: "
               "100·(Pmáx − Pmín)/Pmáx. Con el ratón o con las flechas sobre el diagrama, P y "
               "P·e leen el punto de la recta de excentricidad.</p>"
               "<p><b>Más respuestas:</b> «P1_4» y «e1_4» son el vértice de las rectas 1 y 4, "
               "el más a la izquierda de la región: si e1_4 ≤ e0 es la menor fuerza admisible "
               "con cualquier excentricidad; si no, la marca junto a ellos lo dice y la menor "
               "fuerza es Pmín en e0. Bajo P y P·e, «e:» da la banda de excentricidades "
               "admisibles para la fuerza del cursor, de max(recta 3, recta 4)/P a "
               "min(recta 1, recta 2, e0·P)/P, o «—» si no hay ninguna. Con el cordón elegido "
               "(Y1860S7), el número de cordones es el menor que da la menor fuerza, cada uno a "
               "lo sumo a min(0,75·fpk; 0,85·fp0,1k) (EN 1992-1-1, 5.10.3); las fuerzas son las "
               "de las rectas, sin pérdidas.</p>"
               "<p><b>Archivos de diseño:</b> «Guardar diseño» escribe los datos en un archivo de "
               "texto <i>.pretensado</i>, que «Abrir diseño» vuelve a cargar; "
               "<i>pretensado viga.pretensado</i> lo abre al arrancar.</p>"
               "<p><b>Cálculo por lotes:</b> <i>pretensado-lote ENTRADA.csv -o SALIDA.csv</i> "
               "calcula una viga por fila, con los rótulos o los nombres de estos datos como "
               "cabeceras de columna, y añade los resultados a cada fila "
               "(<i>man pretensado-lote</i>).</p>")
        .arg(DocumentoDiseno::NombrePrograma(), QLatin1String(VersionPretensado), teclas,
             TablaDeEntradas(), ListaDeTesados(), Html(TextosLeyFckj[0]), Html(TextosLeyFckj[1]),
             Html(TextoNoCorta));
}

void Comandos::MostrarAyuda() {
    mensajes_.Ayuda(QStringLiteral("Ayuda de ") + DocumentoDiseno::NombrePrograma(), TextoAyuda());
}

} // namespace pretensado
