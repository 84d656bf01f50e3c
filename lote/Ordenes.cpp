// The batch program's command line.
#include "Ordenes.h"

#include "Columnas.h"
#include "Lote.h"
#include "generado/VersionPretensado.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace pretensado::lote {

namespace {

constexpr const char* Programa = "pretensado-lote";
constexpr int MaximoHilos = 1024;

// The help laid out by CLI11, with Spanish words in place of its English ones.
class FormatoAyuda : public CLI::Formatter {
public:
    FormatoAyuda() {
        label("Usage", "Uso");
        label("OPTIONS", "OPCIONES");
        label("Positionals", "Argumentos");
        label("REQUIRED", "OBLIGATORIO");
        column_width(26);
    }
};

std::optional<int> LeerHilos(const std::string& texto) {
    int n = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (error != std::errc() || fin != texto.data() + texto.size() || n < 1 || n > MaximoHilos)
        return std::nullopt;
    return n;
}

std::optional<char> LeerSeparador(const std::string& texto) {
    if (texto == ";" || texto == ",")
        return texto[0];
    if (texto == "tab" || texto == "\t" || texto == "\\t")
        return '\t';
    return std::nullopt;
}

std::string Unir(const std::vector<std::string>& partes) {
    std::string texto;
    for (const std::string& p : partes)
        texto += (texto.empty() ? "«" : ", «") + p + "»";
    return texto;
}

// The option that an error of CLI11 names: its text before the first ':'.
std::string NombreEn(const CLI::Error& e) {
    const std::string texto = e.what();
    const std::size_t dosPuntos = texto.find(':');
    return dosPuntos == std::string::npos ? std::string() : texto.substr(0, dosPuntos);
}

std::string MensajeError(const CLI::App& app, const CLI::ParseError& e) {
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const std::vector<std::string> sobran = app.remaining();
        const bool opcion =
            !sobran.empty() && sobran.front().size() > 1 && sobran.front()[0] == '-';
        if (opcion)
            return "La opción " + Unir({sobran.front()}) + " no existe.";
        return sobran.size() == 1
                   ? "Sobra el argumento " + Unir(sobran) + ": solo se lee un archivo de entrada."
                   : "Sobran los argumentos " + Unir(sobran) +
                         ": solo se lee un archivo de entrada.";
    }
    if (dynamic_cast<const CLI::RequiresError*>(&e))
        return "La opción «--copiar» solo vale con «--estricto».";
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        const std::string nombre = NombreEn(e);
        return nombre.empty() || nombre.find(' ') != std::string::npos
                   ? std::string("A una opción le falta su valor o le sobran valores.")
                   : "A la opción «" + nombre + "» le falta su valor o le sobran valores.";
    }
    if (dynamic_cast<const CLI::ValidationError*>(&e)) {
        // "--hilos: «0» no es…": the validators' own Spanish text after the option's name.
        const std::string texto = e.what();
        const std::string nombre = NombreEn(e);
        return "Opción «" + nombre +
               "»: " + texto.substr(std::min(texto.size(), nombre.size() + 2));
    }
    return "La línea de órdenes no se entiende.";
}

// The words of a paragraph in lines of at most 77 characters, as the help's other texts.
std::string Envolver(const std::string& parrafo) {
    constexpr std::size_t Ancho = 77;
    std::string texto;
    std::size_t largoLinea = 0;
    std::size_t inicio = 0;
    while (inicio < parrafo.size()) {
        std::size_t fin = parrafo.find(' ', inicio);
        if (fin == std::string::npos)
            fin = parrafo.size();
        const std::string palabra = parrafo.substr(inicio, fin - inicio);
        // Characters, not bytes: the continuation bytes of UTF-8 do not count.
        const auto largo = static_cast<std::size_t>(std::count_if(
            palabra.begin(), palabra.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        if (largoLinea > 0 && largoLinea + 1 + largo > Ancho) {
            texto += '\n';
            largoLinea = 0;
        } else if (largoLinea > 0) {
            texto += ' ';
            ++largoLinea;
        }
        texto += palabra;
        largoLinea += largo;
        inicio = fin + 1;
    }
    return texto;
}

// The help's closing text: the columns, the report, the output's columns and the statuses.
std::string Pie() {
    std::string columnas;
    for (std::size_t i = 0; i < NumeroCampos; ++i)
        if (EsColumna(EntradaNumero(i)))
            columnas += (columnas.empty() ? "" : ", ") + std::string(Campos[i].Control);
    std::string anadidas;
    for (std::size_t i = 0; i < 2; ++i)
        anadidas += std::string(ColumnasSalida[i]) + ", ";
    return Envolver("La primera línea de la entrada nombra las columnas con los nombres de "
                    "los campos del formulario de datos (" +
                    columnas +
                    "), sus rótulos, sus símbolos o sus sinónimos, sin importar mayúsculas, "
                    "acentos, blancos ni la unidad final entre paréntesis o corchetes. La "
                    "columna que falta toma el valor inicial del formulario; la que no se conoce "
                    "se copia tal cual. Antes de calcular, la salida de errores dice qué columna "
                    "da cada dato, qué datos toman su valor inicial y qué columnas se copian sin "
                    "usar. La salida añade " +
                    anadidas +
                    "Advertencia, los ocho resultados y Mensaje. Una columna «Sección» (un "
                    "polígono «x y / x y / …», un tipo con sus medidas como «rectángulo 0,6 1,2» "
                    "o una viga normalizada como «AASHTO IV») da la geometría, y una "
                    "«Recubrimiento», e0; la salida añade entonces A y esos datos tras las "
                    "columnas de la entrada.") +
           "\n\n"
           "Estado de salida: 0 si se calcularon todas las filas, 1 si se rechazó alguna\n"
           "(el número va a la salida de errores), 2 si la entrada no se pudo leer o si\n"
           "--estricto lo impide.\n";
}

// The options after the input file, into `opciones` and the texts that are checked.
void AnadirOpciones(CLI::App& app, Opciones& opciones, std::string& hilos, std::string& separador) {
    app.add_option("-o,--salida", opciones.Salida,
                   "Archivo CSV de salida; «-» o nada, la salida estándar.")
        ->option_text("ARCHIVO");
    app.add_option(
           "-j,--hilos", hilos,
           "Núcleos que calculan a la vez; si no se dice, o si son más de los que hay, todos.")
        ->option_text("N")
        ->check(CLI::Validator(
            [](std::string& texto) {
                return LeerHilos(texto) ? std::string()
                                        : "«" + texto + "» no es un número de núcleos entre 1 y " +
                                              std::to_string(MaximoHilos) + ".";
            },
            "N"));
    app.add_option("--separador", separador, "«;», «,» o «tab»; si no se dice, el de la cabecera.")
        ->option_text("SEP")
        ->check(CLI::Validator(
            [](std::string& texto) {
                return LeerSeparador(texto)
                           ? std::string()
                           : "«" + texto + "» no es un separador: use «;», «,» o «tab».";
            },
            "SEP"));
    CLI::Option* estricto =
        app.add_flag("--estricto", opciones.Estricto,
                     "No calcula (estado 2) si un dato toma su valor inicial o si una columna "
                     "no se usa y no se nombra con --copiar.");
    app.add_option("--copiar", opciones.Copiar,
                   "Con --estricto, una columna que se copia sin usar; una vez por columna.")
        ->option_text("COLUMNA")
        ->allow_extra_args(false)
        ->needs(estricto);
}

} // namespace

Esperado<Opciones> LeerOrdenes(int argc, const char* const* argv) {
    CLI::App app("Calcula cada fila de un archivo CSV como lo harían los formularios de\n"
                 "Optimización de Pretensado: la resistencia el día del tesado, los datos y\n"
                 "los resultados, texto a texto.\n",
                 Programa);
    app.formatter(std::make_shared<FormatoAyuda>());
    app.footer(Pie());
    app.option_defaults()->group("Opciones");
    app.set_help_flag("-h,--help", "Muestra esta ayuda y termina.")->group("Opciones");
    app.set_version_flag("-V,--version",
                         std::string(Programa) + " " + std::string(VersionPretensado),
                         "Muestra la versión y termina.")
        ->group("Opciones");

    Opciones opciones;
    std::string hilos;
    std::string separador;
    app.add_option("ENTRADA", opciones.Entrada,
                   "Archivo CSV de entrada; «-» o nada, la entrada estándar.")
        ->type_name("");
    AnadirOpciones(app, opciones, hilos, separador);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        opciones.Mostrar = app.help();
        return opciones;
    } catch (const CLI::CallForVersion&) {
        opciones.Mostrar = app.version() + "\n";
        return opciones;
    } catch (const CLI::ParseError& e) {
        return Fallo{std::string(Programa) + ": " + MensajeError(app, e) +
                         "\nPruebe «pretensado-lote --help» para ver las opciones.\n",
                     {}};
    }
    if (!hilos.empty())
        opciones.Hilos = *LeerHilos(hilos);
    if (!separador.empty())
        opciones.Separador = LeerSeparador(separador);
    return opciones;
}

} // namespace pretensado::lote
