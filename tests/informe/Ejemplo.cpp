// Writes the report of the data form's defaults as a PDF file, for the README's picture.
#include "Informe.h"
#include "InformePrueba.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: ejemplo_informe informe.pdf\n");
        return 2;
    }
    const auto fallo = pretensado::ExportarInformePdf(QString::fromLocal8Bit(argv[1]),
                                                      pretensado::prueba::InformePorDefecto());
    if (fallo) {
        std::fprintf(stderr, "%s\n", fallo->Mensaje.c_str());
        return 1;
    }
    return 0;
}
