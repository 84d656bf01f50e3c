// The file and print dialogs of the program, behind a seam that tests can answer.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace pretensado {

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // The name of an existing file to open, starting in the folder or at the file of inicio;
    // empty when the user cancels.
    virtual QString ArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                                     const QString& filtro) = 0;
    // A name to write to, proposing inicio. filtros are separated by ";;"; filtro names the one
    // shown first and is given back as the one chosen. A name typed without an extension gets
    // that of the chosen filter, and the dialog has asked already whether an existing file is
    // to be replaced. Empty when the user cancels.
    virtual QString ArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                                       const QString& filtros, QString& filtro) = 0;
    // The system's print dialog for the printer; true when the user chose to print.
    virtual bool ElegirImpresora(QWidget* padre, QPrinter& impresora) = 0;
};

// The toolkit's standard file and print dialogs.
class DialogosQt : public Dialogos {
public:
    QString ArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                             const QString& filtro) override;
    QString ArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                               const QString& filtros, QString& filtro) override;
    bool ElegirImpresora(QWidget* padre, QPrinter& impresora) override;
};

// The extension of a filter's first pattern, "pretensado" for "Diseños (*.pretensado)".
QString ExtensionDeFiltro(const QString& filtro);

} // namespace pretensado
