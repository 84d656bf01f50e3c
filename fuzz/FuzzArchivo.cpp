// Fuzz target for opening a design file: any bytes either give a design, which writes back to
// bytes that read back to the same design, or a Spanish message that names the file.
#include "ArchivoDiseno.h"
#include "Comprobar.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado;
    using namespace pretensado::fuzz;
    // Without a copy, so that a read past the input's end is the reader's and not a copy's.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(datos),
                                                     static_cast<qsizetype>(tamano));
    const QString nombre = QStringLiteral("prueba.pretensado");

    const auto leido = DisenoDeBytes(bytes, nombre);
    if (!leido) {
        const std::string& mensaje = leido.error().Mensaje;
        Comprobar(mensaje.find("«prueba.pretensado»") != std::string::npos,
                  "el mensaje nombra el archivo", mensaje);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString texto = utf8(QByteArray::fromStdString(mensaje));
        Comprobar(!utf8.hasError() && mensaje.back() == '.', "mensaje en UTF-8 y con punto",
                  mensaje);
        return 0;
    }

    const QByteArray escrito = DisenoABytes(*leido);
    const auto releido = DisenoDeBytes(escrito, nombre);
    Comprobar(releido.has_value(), "lo escrito se lee",
              releido ? std::string() : releido.error().Mensaje);
    Comprobar(*releido == *leido, "lo escrito se lee igual", escrito.toStdString());
    Comprobar(DisenoABytes(*releido) == escrito, "se escribe siempre igual", escrito.toStdString());
    return 0;
}
