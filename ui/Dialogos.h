// The file and print dialogs of the program, behind a seam that tests can answer.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace pretensado {

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // The name of an existing file to open, starting at inicio (see Inicio); empty when the
    // user cancels.
    QString ArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                             const QString& filtro);
    // A name to write to, proposing inicio (see Inicio). filtros are separated by ";;"; filtro
    // names the one shown first and is given back as the one chosen. A name typed without an
    // extension gets that of the chosen filter, and the dialog has asked already whether an
    // existing file is to be replaced. Empty when the user cancels.
    QString ArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                               const QString& filtros, QString& filtro);
    // The system's print dialog for the printer; true when the user chose to print.
    virtual bool ElegirImpresora(QWidget* padre, QPrinter& impresora) = 0;

    // Where a file dialog starts: inicio itself when it is a whole path (the design's file or
    // its folder); a bare name, or nothing, in the folder of the last file chosen in a dialog
    // in this run, else in the home folder.
    QString Inicio(const QString& inicio) const;

protected:
    // The dialogs themselves, given the start already worked out.
    virtual QString PedirArchivoParaAbrir(QWidget* padre, const QString& titulo,
                                          const QString& inicio, const QString& filtro) = 0;
    virtual QString PedirArchivoParaGuardar(QWidget* padre, const QString& titulo,
                                            const QString& inicio, const QString& filtros,
                                            QString& filtro) = 0;

private:
    QString Recordar(const QString& ruta);
    QString ultimaCarpeta_;
};

// The toolkit's standard file and print dialogs.
class DialogosQt : public Dialogos {
public:
    bool ElegirImpresora(QWidget* padre, QPrinter& impresora) override;

protected:
    QString PedirArchivoParaAbrir(QWidget* padre, const QString& titulo, const QString& inicio,
                                  const QString& filtro) override;
    QString PedirArchivoParaGuardar(QWidget* padre, const QString& titulo, const QString& inicio,
                                    const QString& filtros, QString& filtro) override;
};

// The extension of a filter's first pattern, "pretensado" for "Diseños (*.pretensado)".
QString ExtensionDeFiltro(const QString& filtro);

} // namespace pretensado
