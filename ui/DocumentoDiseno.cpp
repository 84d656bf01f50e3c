// Opening and saving the design of the data form, and the title that shows its file.
#include "DocumentoDiseno.h"

#include "Dialogos.h"
#include "FrmDatos.h"
#include "FrmProyecto.h"
#include "Mensajes.h"
#include "Texto.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QWidget>

namespace pretensado {

namespace {
const QString TituloAbrir = QStringLiteral("Abrir diseño");
const QString TituloGuardar = QStringLiteral("Guardar diseño");
} // namespace

DocumentoDiseno::DocumentoDiseno(QWidget& ventana, FrmDatos& datos, Mensajes& mensajes,
                                 Dialogos& dialogos)
    : QObject(&ventana), ventana_(ventana), datos_(datos), mensajes_(mensajes), dialogos_(dialogos),
      iniciales_(datos.Diseno()) {
    connect(&datos_, &FrmDatos::DisenoCambiado, this, &DocumentoDiseno::ActualizarTitulo);
    connect(&datos_, &FrmDatos::DisenoCambiado, this, &DocumentoDiseno::ActualizarOrigen);
    ActualizarTitulo();
}

QString DocumentoDiseno::NombrePrograma() {
    return QStringLiteral("Optimización de Pretensado");
}

bool DocumentoDiseno::Guardar() {
    return archivo_ ? GuardarEn(archivo_->Ruta) : GuardarComo();
}

bool DocumentoDiseno::GuardarComo() {
    QString filtro = QString::fromUtf8(FiltroDiseno);
    const QString ruta =
        dialogos_.ArchivoParaGuardar(&ventana_, TituloGuardar, Inicio(), filtro, filtro);
    if (ruta.isEmpty())
        return false;
    return GuardarEn(ConExtensionDiseno(ruta));
}

bool DocumentoDiseno::GuardarEn(const QString& ruta) {
    const TextosDiseno textos = datos_.Diseno();
    if (const std::optional<Fallo> fallo = GuardarDiseno(ruta, textos, proyecto_, seccion_)) {
        mensajes_.Aviso(TituloGuardar, Texto(fallo->Mensaje));
        return false;
    }
    archivo_ = DisenoEnArchivo{QFileInfo(ruta).absoluteFilePath(), textos};
    proyectoEnArchivo_ = proyecto_;
    seccionEnArchivo_ = seccion_;
    ActualizarTitulo();
    return true;
}

void DocumentoDiseno::Nuevo() {
    if (!PuedeDejarse())
        return;
    archivo_.reset();
    proyecto_ = proyectoEnArchivo_ = ProyectoDiseno{};
    seccion_ = seccionEnArchivo_ = std::nullopt;
    datos_.PonerDiseno(iniciales_);
    ActualizarTitulo();
    ActualizarOrigen();
    // As at start, ready for the first moment to be typed over.
    if (datos_.isVisible())
        datos_.EnfocarCampo({});
}

void DocumentoDiseno::Abrir() {
    if (!PuedeDejarse())
        return;
    const QString ruta = dialogos_.ArchivoParaAbrir(&ventana_, TituloAbrir, Inicio(),
                                                    QString::fromUtf8(FiltroDiseno));
    if (!ruta.isEmpty())
        AbrirRuta(ruta);
}

bool DocumentoDiseno::AbrirRuta(const QString& ruta) {
    const Esperado<DisenoLeido> leido = AbrirDisenoYProyecto(ruta);
    if (!leido) {
        mensajes_.Aviso(TituloAbrir, Texto(leido.error().Mensaje));
        return false;
    }
    // The file's texts, not the form's: a day corrected on the way in is a change to keep.
    archivo_ = DisenoEnArchivo{QFileInfo(ruta).absoluteFilePath(), leido->Textos};
    proyecto_ = proyectoEnArchivo_ = leido->Proyecto;
    seccion_ = seccionEnArchivo_ = leido->Seccion;
    datos_.PonerDiseno(leido->Textos);
    // A file that does not say whether its fck,j was typed by hand: as the form has taken it.
    if (!leido->Textos.FckjAMano)
        archivo_->Textos.FckjAMano = datos_.Diseno().FckjAMano;
    ActualizarTitulo();
    ActualizarOrigen();
    return true;
}

void DocumentoDiseno::AbrirDeLineaDeOrdenes(const Arranque& arranque) {
    // The name as the system gave it, decoded as the toolkit decodes file names.
    if (arranque.Archivo)
        AbrirRuta(QFile::decodeName(arranque.Archivo->c_str()));
}

bool DocumentoDiseno::PuedeDejarse() {
    if (!HayCambios())
        return true;
    switch (mensajes_.PreguntaConCancelar(NombreDelDiseno(archivo_),
                                          QStringLiteral("¿Guardar los cambios?"))) {
    case Respuesta::Si:
        return Guardar();
    case Respuesta::No:
        return true;
    case Respuesta::Cancelar:
        break;
    }
    return false;
}

bool DocumentoDiseno::HayCambios() const {
    return HayCambiosSinGuardar(archivo_, iniciales_, datos_.Diseno()) ||
           proyecto_ != proyectoEnArchivo_ || seccion_ != seccionEnArchivo_;
}

bool DocumentoDiseno::SeccionEsOrigen() const {
    return seccion_ && pretensado::SeccionEsOrigen(*seccion_, datos_.Diseno());
}

void DocumentoDiseno::AceptarSeccion(const DescripcionSeccion& seccion) {
    seccion_ = seccion;
    datos_.PonerGeometria(TextosDeDescripcion(seccion));
    ActualizarTitulo();
    ActualizarOrigen();
}

void DocumentoDiseno::ActualizarOrigen() {
    // A tooltip, so that the data form keeps its layout and its texts.
    QString texto;
    if (seccion_) {
        const QString nombre = QStringLiteral("«%1»").arg(Texto(NombreDescripcion(*seccion_)));
        texto = SeccionEsOrigen()
                    ? QStringLiteral("La geometría viene de la sección %1 (Sección…, Ctrl+G).")
                          .arg(nombre)
                    : QStringLiteral("La geometría se editó a mano después de calcularla: la "
                                     "sección %1 ya no es su origen (Sección…, Ctrl+G).")
                          .arg(nombre);
    }
    // As a paragraph, which the tooltip wraps.
    if (auto* marco = datos_.findChild<QGroupBox*>("FraGeometria"))
        marco->setToolTip(texto.isEmpty() ? texto
                                          : QStringLiteral("<p>%1</p>").arg(texto.toHtmlEscaped()));
}

void DocumentoDiseno::EditarProyecto() {
    FrmProyecto formulario(proyecto_, &ventana_);
    if (formulario.exec() != QDialog::Accepted)
        return;
    proyecto_ = formulario.Proyecto();
    ActualizarTitulo();
}

void DocumentoDiseno::ActualizarTitulo() {
    QString titulo = TituloConArchivo(NombrePrograma(), archivo_, iniciales_, datos_.Diseno());
    // The project's texts are changes to keep too.
    if (HayCambios() && !titulo.endsWith('*'))
        titulo += '*';
    ventana_.setWindowTitle(titulo);
}

QString DocumentoDiseno::Inicio() const {
    return archivo_ ? archivo_->Ruta : QString();
}

} // namespace pretensado
