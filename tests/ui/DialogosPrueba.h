// A file-dialog seam for the tests: records every dialog and answers with the names it is given.
#pragma once

#include "ui/Dialogos.h"

#include <QPrinter>

#include <QString>
#include <QStringList>

class DialogosPrueba : public pretensado::Dialogos {
public:
    // Prints to a PDF file at rutaImpresora, as a PDF printer chosen in the dialog would.
    bool ElegirImpresora(QWidget*, QPrinter& impresora) override {
        ++impresoras;
        if (rutaImpresora.isEmpty())
            return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(rutaImpresora);
        return true;
    }

protected:
    // Where the dialog starts is worked out as for the real ones.
    QString PedirArchivoParaAbrir(QWidget*, const QString& titulo, const QString& inicio,
                                  const QString& filtro) override {
        abrir.append({titulo, inicio, filtro});
        return rutaAbrir;
    }
    QString PedirArchivoParaGuardar(QWidget*, const QString& titulo, const QString& inicio,
                                    const QString& filtros, QString& filtro) override {
        guardar.append({titulo, inicio, filtros, filtro});
        if (!filtroElegido.isEmpty())
            filtro = filtroElegido;
        return rutaGuardar;
    }

public:
    // One entry for each dialog shown: its title, where it starts, its filters and the one
    // shown first.
    QList<QStringList> abrir, guardar;
    // The answers; empty is the user cancelling.
    QString rutaAbrir, rutaGuardar, filtroElegido, rutaImpresora;
    int impresoras = 0;
};
