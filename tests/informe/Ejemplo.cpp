// Writes the report of the data form's defaults, with a project filled in, as a PDF file and, when
// asked, the diagram as pictures (.png at ratio 2, .svg), for the README and for looking at them.
// The README's pages: ejemplo_informe informe.pdf, then pdftoppm -r 100 -png -singlefile with
// -f 1 -l 1 for docs/informe.png and -f 2 -l 2 for docs/informe-2.png.
#include "InformePrueba.h"
#include "informe/ImagenDiagrama.h"
#include "informe/Informe.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication aplicacion(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: ejemplo_informe informe.pdf [diagrama.png|diagrama.svg]...\n");
        return 2;
    }
    pretensado::DatosInforme informe = pretensado::prueba::InformePorDefecto();
    // A project as an engineer would fill it in, for the README's page.
    informe.Proyecto = {QStringLiteral("Paso superior sobre la autovía A-15, p.k. 12+400"),
                        QStringLiteral("Viga artesa V-3, sección de centro de vano"),
                        QStringLiteral("Ana Ruiz"), QStringLiteral("Luis Gil"),
                        QStringLiteral("B")};
    auto fallo = pretensado::ExportarInformePdf(QString::fromLocal8Bit(argv[1]), informe);
    for (int i = 2; i < argc && !fallo; ++i)
        fallo = pretensado::GuardarDiagrama(QString::fromLocal8Bit(argv[i]), informe.Diagrama, 2);
    if (fallo) {
        std::fprintf(stderr, "%s\n", fallo->Mensaje.c_str());
        return 1;
    }
    return 0;
}
