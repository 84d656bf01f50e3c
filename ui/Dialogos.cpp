// The standard file dialogs.
#include "Dialogos.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QRegularExpression>

namespace pretensado {

QString ExtensionDeFiltro(const QString& filtro) {
    static const QRegularExpression patron(QStringLiteral(R"(\(\*\.([^ )]+))"));
    return patron.match(filtro).captured(1);
}

QString DialogosQt::ArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                                     const QString& filtro) {
    return QFileDialog::getOpenFileName(padre, titulo, inicio, filtro);
}

QString DialogosQt::ArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                                       const QString& filtros, QString& filtro) {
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
    QPrintDialog dialogo(&impresora, padre);
    // One page: nothing to choose about ranges or copies' order.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace pretensado
