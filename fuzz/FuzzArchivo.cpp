// Fuzz target for design files: any bytes either give a design, which can be saved and writes
// back to bytes that read back to the same design, or a Spanish message that names the file. The
// same bytes taken as texts either are refused at saving or save to bytes that open to the very
// same texts; with the project and the section the same holds for the whole design.
#include "Comprobar.h"
#include "archivo/ArchivoDiseno.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

using namespace pretensado;

// The bytes as little-endian UTF-16 code units dealt out to the eleven texts, a U+000B passing to
// the next one: every code unit can reach a text, lone surrogates, U+0000 and U+FEFF included.
TextosDiseno TextosDe(const std::uint8_t* datos, std::size_t tamano) {
    TextosDiseno t;
    QString* textos[] = {&t.TxtM1,   &t.TxtMkfrec, &t.Cmbfck,  &t.TxtDia,   &t.Txtfckj, &t.Txtvsup,
                         &t.Txtvinf, &t.Txtcsup,   &t.Txtcinf, &t.TxtInerc, &t.Txte0};
    std::size_t campo = 0;
    for (std::size_t i = 0; i + 1 < tamano; i += 2) {
        const auto unidad = static_cast<char16_t>(datos[i] | datos[i + 1] << 8);
        if (unidad == u'\v' && campo + 1 < std::size(textos))
            ++campo;
        else
            textos[campo]->append(QChar(unidad));
    }
    t.ChkCemento = tamano % 2 == 1;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace pretensado::fuzz;
    // Without a copy, so that a read past the input's end is the reader's and not a copy's.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(datos),
                                                     static_cast<qsizetype>(tamano));
    const QString nombre = QStringLiteral("prueba.pretensado");

    const TextosDiseno textos = TextosDe(datos, tamano);
    if (!DefectoDeTextos(textos)) {
        const QByteArray guardado = DisenoABytes(textos);
        const auto abierto = DisenoDeBytes(guardado, nombre);
        Comprobar(abierto.has_value(), "lo guardado se abre",
                  [&] { return abierto ? std::string() : abierto.error().Mensaje; });
        Comprobar(*abierto == textos, "lo guardado se abre igual",
                  [&] { return guardado.toStdString(); });
    }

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

    const auto defecto = DefectoDeTextos(*leido);
    Comprobar(!defecto, "lo que se abre se puede guardar",
              [&] { return defecto ? defecto->toStdString() : std::string(); });
    const QByteArray escrito = DisenoABytes(*leido);
    const auto releido = DisenoDeBytes(escrito, nombre);
    Comprobar(releido.has_value(), "lo escrito se lee",
              releido ? std::string() : releido.error().Mensaje);
    Comprobar(*releido == *leido, "lo escrito se lee igual", escrito.toStdString());
    Comprobar(DisenoABytes(*releido) == escrito, "se escribe siempre igual", escrito.toStdString());

    // With the project and the section: refused with a message that names the file, or written
    // back to bytes that open to the same.
    const auto completo = DisenoYProyectoDeBytes(bytes, nombre);
    if (!completo) {
        const std::string& mensaje = completo.error().Mensaje;
        Comprobar(mensaje.find("«prueba.pretensado»") != std::string::npos && mensaje.back() == '.',
                  "el mensaje de la sección nombra el archivo", mensaje);
        return 0;
    }
    const QByteArray todo = DisenoABytes(completo->Textos, completo->Proyecto, completo->Seccion);
    const auto otra = DisenoYProyectoDeBytes(todo, nombre);
    Comprobar(otra.has_value(), "lo escrito con la sección se lee",
              otra ? std::string() : otra.error().Mensaje);
    Comprobar(otra->Proyecto == completo->Proyecto && otra->Seccion == completo->Seccion,
              "se lee con la misma sección", todo.toStdString());
    Comprobar(DisenoABytes(otra->Textos, otra->Proyecto, otra->Seccion) == todo,
              "con la sección se escribe siempre igual", todo.toStdString());
    return 0;
}
