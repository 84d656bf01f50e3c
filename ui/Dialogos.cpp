// The standard file dialogs.
#include "Dialogos.h"

#include "ModuloInforme.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace pretensado {

QString ExtensionDeFiltro(const QString& filtro) {
    static const QRegularExpression patron(QStringLiteral(R"(\(\*\.([^ )]+))"));
    return patron.match(filtro).captured(1);
}

QString Dialogos::ArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                                   const QString& filtro) {
    return Recordar(PedirArchivoParaAbrir(padre, titulo, Inicio(inicio), filtro));
}

QString Dialogos::ArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                                     const QString& filtros, QString& filtro) {
    return Recordar(PedirArchivoParaGuardar(padre, titulo, Inicio(inicio), filtros, filtro));
}

QString Dialogos::Inicio(const QString& inicio) const {
    if (!inicio.isEmpty() && QFileInfo(inicio).isAbsolute())
        return inicio;
    // Never the working folder, which the user did not choose.
    const QDir carpeta(ultimaCarpeta_.isEmpty() ? QDir::homePath() : ultimaCarpeta_);
    return inicio.isEmpty() ? carpeta.absolutePath() : carpeta.absoluteFilePath(inicio);
}

QString Dialogos::Recordar(const QString& ruta) {
    if (!ruta.isEmpty())
        ultimaCarpeta_ = QFileInfo(ruta).absolutePath();
    return ruta;
}

QString DialogosQt::PedirArchivoParaAbrir(QWidget* padre, const QString& titulo,
                                          const QString& inicio, const QString& filtro) {
    return QFileDialog::getOpenFileName(padre, titulo, inicio, filtro);
}

QString DialogosQt::PedirArchivoParaGuardar(QWidget* padre, const QString& titulo,
                                            const QString& inicio, const QString& filtros,
                                            QString& filtro) {
    QFileDialog dialogo(padre, titulo, inicio);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(filtros.split(QStringLiteral(";;")));
    dialogo.selectNameFilter(filtro);
    // The extension is added before the dialog checks whether the file exists, so the
    // question about replacing a file is about the file that will be written.
    dialogo.setDefaultSuffix(ExtensionDeFiltro(dialogo.selectedNameFilter()));
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                     [&dialogo](const QString& elegido) {
                         dialogo.setDefaultSuffix(ExtensionDeFiltro(elegido));
                     });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    filtro = dialogo.selectedNameFilter();
    return dialogo.selectedFiles().constFirst();
}

bool DialogosQt::ElegirImpresora(QWidget* padre, QPrinter& impresora) {
    // The print dialog is in the report's module, loaded already by the printing that asks.
    const Esperado<ModuloInforme*> modulo = ModuloDeInforme();
    return modulo && (*modulo)->DialogoImpresora(padre, impresora);
}

} // namespace pretensado
