// Reading of a batch file with libcsv: the serial cut at record ends and the reading of each block.
#include "LectorCsv.h"

#include <utf8.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace pretensado::lote {

namespace {

constexpr std::size_t TamanoTrozo = 64 * 1024;
// How far the header line is looked for to detect the separator.
constexpr std::size_t LimiteDeteccion = 1 << 20;
constexpr std::string_view Bom = "\xEF\xBB\xBF";
// A field longer than this in the input is longer than LimiteCelda once read ("" is one quote).
constexpr std::size_t LimiteCampoCrudo = 2 * LimiteCelda + 16;

// Texts pass unchanged: no blank is trimmed.
int NingunBlanco(unsigned char) {
    return 0;
}

// The parser's buffer grows only up to the longest cell that is read.
void* ReservarLimitado(void* memoria, std::size_t tamano) {
    if (tamano > LimiteCelda + 1)
        return nullptr;
    return std::realloc(memoria, tamano);
}

std::string Numero(std::uint64_t n) {
    return std::to_string(n);
}

// The LFs in a text, eight bytes at a time: the cutting stage counts every byte of the input.
std::uint64_t Saltos(std::string_view t) {
    constexpr std::uint64_t Unos = 0x0101010101010101ull, Altos = 0x8080808080808080ull;
    std::uint64_t n = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        const std::uint64_t v = w ^ (Unos * '\n');
        // The high bit of each byte that is zero in v, exactly (no borrow between bytes).
        n += static_cast<std::uint64_t>(std::popcount(~(((v & ~Altos) + ~Altos) | v) & Altos));
    }
    for (; i < t.size(); ++i)
        n += t[i] == '\n';
    return n;
}

// The first CR or LF in [desde, hasta) of d.
std::optional<std::size_t> PrimerFinDeLinea(const char* d, std::size_t desde, std::size_t hasta) {
    const void* lf = std::memchr(d + desde, '\n', hasta - desde);
    const std::size_t finLf =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - d) : hasta;
    if (const void* cr = std::memchr(d + desde, '\r', finLf - desde))
        return static_cast<std::size_t>(static_cast<const char*>(cr) - d);
    if (lf)
        return finLf;
    return std::nullopt;
}

} // namespace

// --- Cutting
// --------------------------------------------------------------------------------------

std::optional<std::size_t> CortadorCsv::Buscar(std::string_view texto, std::size_t minimo) {
    const char* d = texto.data();
    const std::size_t n = texto.size();
    const auto finRegistro = [&](std::size_t i) {
        return d[i] == '\r' && i + 1 < n && d[i + 1] == '\n' ? i + 2 : i + 1;
    };
    const auto terminaCampo = [&](char c) { return c == separador_ || c == '\r' || c == '\n'; };
    while (pos_ < n) {
        switch (modo_) {
        case Fuera: {
            const void* q = std::memchr(d + pos_, '"', n - pos_);
            const std::size_t comilla =
                q ? static_cast<std::size_t>(static_cast<const char*>(q) - d) : n;
            // Outside quotes every line end ends a record; the first one that ends at or after
            // `minimo`.
            const std::size_t desde = std::max(pos_, minimo > 0 ? minimo - 1 : 0);
            if (desde < comilla)
                if (const auto fin = PrimerFinDeLinea(d, desde, comilla))
                    return finRegistro(*fin);
            const bool abre = comilla == pos_ ? inicioDeCampo_ : terminaCampo(d[comilla - 1]);
            if (!q) {
                inicioDeCampo_ = abre;
                pos_ = n;
                break;
            }
            pos_ = comilla + 1;
            if (abre) {
                modo_ = EntreComillas;
                inicioCampo_ = comilla;
            }
            inicioDeCampo_ = false;
            break;
        }
        case EntreComillas: {
            const void* q = std::memchr(d + pos_, '"', n - pos_);
            if (!q) {
                pos_ = n;
                break;
            }
            pos_ = static_cast<std::size_t>(static_cast<const char*>(q) - d) + 1;
            modo_ = ComillaEntreComillas;
            break;
        }
        case ComillaEntreComillas: {
            const char c = d[pos_];
            if (c == separador_ || c == '\r' || c == '\n') {
                modo_ = Fuera;
                inicioDeCampo_ = true;
                if (c != separador_ && pos_ + 1 >= minimo)
                    return finRegistro(pos_);
                inicioCampo_ = pos_ + 1;
            } else {
                // "" is a quote; after any other character libcsv goes on inside the quotes.
                modo_ = EntreComillas;
            }
            ++pos_;
            break;
        }
        }
    }
    return std::nullopt;
}

std::size_t CortadorCsv::LargoCampo(std::string_view texto) {
    if (modo_ == Fuera) {
        // An unquoted field begins after the last separator or line end.
        for (std::size_t i = std::min(pos_, texto.size()); i > inicioCampo_; --i) {
            const char c = texto[i - 1];
            if (c == separador_ || c == '\r' || c == '\n') {
                inicioCampo_ = i;
                break;
            }
        }
    }
    return texto.size() - std::min(inicioCampo_, texto.size());
}

void Bloque::Vaciar() {
    Crudo.clear();
    Linea = 1;
    Final = false;
    BytesLeidos = Numero = 0;
    Texto.clear();
    FinCelda.clear();
    Filas.clear();
    FalloLectura.reset();
    Salida.clear();
    Rechazadas = 0;
    LineaPrimeraRechazada = 0;
    PrimerMensaje.clear();
}

// --- Reading a block
// ------------------------------------------------------------------------------

AnalizadorCsv::AnalizadorCsv(char separador) {
    csv_init(&parser_, CSV_REPALL_NL);
    csv_set_delim(&parser_, static_cast<unsigned char>(separador));
    csv_set_space_func(&parser_, NingunBlanco);
    csv_set_realloc_func(&parser_, ReservarLimitado);
    // The cell buffer grows by a fixed step: 4 KiB steps copied a 16 MiB cell 4096 times (half a
    // minute under the sanitizers); 1 MiB steps copy it 16 times.
    csv_set_blk_size(&parser_, std::size_t(1) << 20);
}

AnalizadorCsv::~AnalizadorCsv() {
    csv_free(&parser_);
}

void AnalizadorCsv::AlFinCelda(void* texto, std::size_t tamano, void* analizador) {
    static_cast<AnalizadorCsv*>(analizador)->FinCelda(static_cast<const char*>(texto), tamano);
}

void AnalizadorCsv::AlFinFila(int caracter, void* analizador) {
    static_cast<AnalizadorCsv*>(analizador)->FinFila(caracter);
}

void AnalizadorCsv::FinCelda(const char* texto, std::size_t tamano) {
    Bloque& b = *bloque_;
    // An empty unquoted cell may come with no text at all.
    if (tamano > 0) {
        b.Texto.append(texto, tamano);
        if (std::memchr(texto, '\n', tamano))
            saltosFila_ += static_cast<std::uint64_t>(std::count(texto, texto + tamano, '\n'));
    }
    b.FinCelda.push_back(b.Texto.size());
    ++celdasFila_;
}

void AnalizadorCsv::FinFila(int caracter) {
    Bloque& b = *bloque_;
    // A row of one blank cell is a blank line, skipped like an empty one.
    bool vacia = celdasFila_ == 0;
    if (celdasFila_ == 1) {
        const std::string_view celda = b.Celda(b.FinCelda.size() - 1);
        vacia = celda.find_first_not_of(" \t") == std::string_view::npos;
        if (vacia) {
            b.FinCelda.pop_back();
            b.Texto.resize(b.FinCelda.empty() ? 0 : b.FinCelda.back());
        }
    }
    if (!vacia)
        b.Filas.push_back({lineaFila_, b.FinCelda.size() - celdasFila_, celdasFila_, {}});
    // A CR before LF comes as a row of its own with no cells; only the LF ends a line.
    lineaFila_ += saltosFila_ + (caracter == '\n' ? 1 : 0);
    saltosFila_ = 0;
    celdasFila_ = 0;
}

void AnalizadorCsv::Analizar(Bloque& b) {
    bloque_ = &b;
    lineaFila_ = b.Linea;
    saltosFila_ = 0;
    celdasFila_ = 0;
    // Room for as many cells and rows as the last block had for its size, so that filling this
    // one seldom reallocates.
    const auto comoElAnterior = [&](double porByte) {
        return static_cast<std::size_t>(porByte * static_cast<double>(b.Crudo.size()) * 1.125) + 1;
    };
    b.Texto.reserve(b.Texto.size() + b.Crudo.size());
    b.FinCelda.reserve(b.FinCelda.size() + comoElAnterior(celdasPorByte_));
    b.Filas.reserve(b.Filas.size() + comoElAnterior(filasPorByte_));
    const std::size_t celdasAntes = b.FinCelda.size(), filasAntes = b.Filas.size();
    const std::size_t leidos =
        csv_parse(&parser_, b.Crudo.data(), b.Crudo.size(), AlFinCelda, AlFinFila, this);
    if (leidos != b.Crudo.size()) {
        b.FalloLectura = Fallo{
            csv_error(&parser_) == CSV_ENOMEM
                ? "La celda que empieza en la línea " + Numero(lineaFila_ + saltosFila_) +
                      " pasa de " + Numero(LimiteCelda >> 20) + " MiB: no se lee más."
                : "No se puede leer la entrada: " + std::string(csv_strerror(csv_error(&parser_))),
            {}};
    } else if (b.Final) {
        // Strict at the end only: a quoted field still open is reported, not taken as it is.
        csv_set_opts(&parser_, CSV_REPALL_NL | CSV_STRICT | CSV_STRICT_FINI);
        if (csv_fini(&parser_, AlFinCelda, AlFinFila, this) != 0)
            b.Filas.push_back({lineaFila_, b.FinCelda.size() - celdasFila_, celdasFila_,
                               "Falta la comilla que cierra el campo que empieza en la línea " +
                                   Numero(lineaFila_ + saltosFila_) +
                                   ": el resto de la entrada no se lee."}),
                celdasFila_ = 0;
        csv_set_opts(&parser_, CSV_REPALL_NL);
    }
    // Whatever was left of a record (after a failure) goes, for the next block.
    csv_fini(&parser_, nullptr, nullptr, nullptr);
    b.FinCelda.resize(b.FinCelda.size() - celdasFila_);
    b.Texto.resize(b.FinCelda.empty() ? 0 : b.FinCelda.back());
    if (!b.Crudo.empty()) {
        const auto tamano = static_cast<double>(b.Crudo.size());
        celdasPorByte_ = static_cast<double>(b.FinCelda.size() - celdasAntes) / tamano;
        filasPorByte_ = static_cast<double>(b.Filas.size() - filasAntes) / tamano;
    }
    bloque_ = nullptr;
}

// --- The input
// ------------------------------------------------------------------------------------

LectorCsv::LectorCsv(std::istream& entrada, std::optional<char> separador)
    : entrada_(entrada), separadorPedido_(separador) {}

LectorCsv::~LectorCsv() = default;

bool LectorCsv::LeerTrozo() {
    if (finEntrada_)
        return false;
    const std::size_t antes = pendiente_.size();
    pendiente_.resize(antes + TamanoTrozo);
    entrada_.read(pendiente_.data() + antes, static_cast<std::streamsize>(TamanoTrozo));
    const auto leidos = static_cast<std::size_t>(entrada_.gcount());
    pendiente_.resize(antes + leidos);
    if (entrada_.bad()) {
        fallo_ = Fallo{"No se puede leer la entrada.", {}};
        finEntrada_ = true;
        return false;
    }
    bytes_ += leidos;
    finEntrada_ = leidos == 0;
    return !finEntrada_;
}

bool LectorCsv::DetectarFormato() {
    // The first line, up to a line break outside quotes, whole or as far as it was read.
    std::size_t fin = std::string::npos;
    bool entreComillas = false;
    std::size_t i = 0;
    while (fin == std::string::npos && pendiente_.size() < LimiteDeteccion && LeerTrozo()) {
        if (i == 0 && std::string_view(pendiente_).substr(0, Bom.size()) == Bom)
            pendiente_.erase(0, Bom.size());
        for (; i < pendiente_.size() && fin == std::string::npos; ++i) {
            if (pendiente_[i] == '"')
                entreComillas = !entreComillas;
            else if (pendiente_[i] == '\n' && !entreComillas)
                fin = i;
        }
    }
    if (fallo_)
        return false;
    const std::string_view linea = std::string_view(pendiente_).substr(0, fin);
    crlf_ = fin != std::string::npos && fin > 0 && pendiente_[fin - 1] == '\r';

    if (separadorPedido_) {
        separador_ = *separadorPedido_;
    } else {
        std::size_t puntoYComa = 0, tabuladores = 0, comas = 0;
        bool comillas = false;
        for (char c : linea) {
            if (c == '"')
                comillas = !comillas;
            else if (!comillas)
                puntoYComa += c == ';', tabuladores += c == '\t', comas += c == ',';
        }
        separador_ = puntoYComa ? ';' : tabuladores ? '\t' : comas ? ',' : ';';
    }
    cortador_.emplace(separador_);
    analizador_ = std::make_unique<AnalizadorCsv>(separador_);
    return true;
}

Esperado<std::shared_ptr<Bloque>> LectorCsv::Cortar(std::size_t bytes,
                                                    std::shared_ptr<Bloque> usado) {
    if (terminado_) {
        if (fallo_)
            return *fallo_;
        return std::shared_ptr<Bloque>();
    }
    const std::size_t minimo = std::max<std::size_t>(bytes, 1);
    std::size_t corte = 0;
    bool final = false, desborda = false;
    for (;;) {
        const std::string_view texto = std::string_view(pendiente_).substr(inicio_);
        if (const auto fin = cortador_->Buscar(texto, minimo)) {
            corte = *fin;
            break;
        }
        // A field too long to be read: its parser stops at it, and the reading with it.
        if (texto.size() > LimiteCampoCrudo && cortador_->LargoCampo(texto) > LimiteCampoCrudo) {
            corte = texto.size();
            desborda = true;
            terminado_ = true;
            break;
        }
        if (!LeerTrozo()) {
            // After a failure to read, the records before it; the rest of one is left.
            corte = texto.size();
            final = !fallo_;
            terminado_ = true;
            break;
        }
    }
    cortador_->Reiniciar();
    if (corte == 0 && terminado_)
        return Cortar(bytes);

    std::shared_ptr<Bloque> b = std::move(usado);
    if (b)
        b->Vaciar();
    else
        b = std::make_shared<Bloque>();
    b->Crudo.assign(pendiente_, inicio_, corte);
    b->Linea = linea_;
    b->Final = final;
    b->BytesLeidos = bytes_;
    // Its parser stops at that cell with the line where it begins; this is only in case it did not.
    if (desborda)
        b->FalloLectura =
            Fallo{"Una celda pasa de " + Numero(LimiteCelda >> 20) + " MiB: no se lee más.", {}};
    linea_ += Saltos(b->Crudo);
    inicio_ += corte;
    // What was cut leaves the buffer now and then, not at every block.
    if (inicio_ > TamanoTrozo && inicio_ * 2 > pendiente_.size()) {
        pendiente_.erase(0, inicio_);
        inicio_ = 0;
    }
    return b;
}

Esperado<std::shared_ptr<Bloque>> LectorCsv::Leer(std::size_t bytes) {
    auto b = Cortar(bytes);
    if (!b || !*b)
        return b;
    analizador_->Analizar(**b);
    if ((*b)->FalloLectura) {
        fallo_ = (*b)->FalloLectura;
        terminado_ = true;
        if ((*b)->Filas.empty())
            return *fallo_;
    }
    return b;
}

Esperado<std::vector<std::string>> LectorCsv::LeerCabecera() {
    if (!DetectarFormato())
        return *fallo_;
    // One record at a time up to the first that is not blank.
    std::shared_ptr<Bloque> b;
    do {
        auto leido = Cortar(1);
        if (!leido)
            return leido.error();
        if (!*leido)
            return Fallo{"La entrada está vacía: falta la línea de cabecera con los nombres de "
                         "las columnas.",
                         {}};
        b = *leido;
        analizador_->Analizar(*b);
        if (b->FalloLectura)
            return *b->FalloLectura;
    } while (b->Filas.empty());
    const FilaLeida& primera = b->Filas.front();
    if (!primera.Error.empty())
        return Fallo{"Falta la comilla que cierra un campo de la cabecera (línea " +
                         Numero(primera.Linea) + ").",
                     {}};
    std::vector<std::string> cabecera;
    for (std::size_t i = 0; i < primera.Celdas; ++i) {
        const std::string_view celda = b->Celda(i);
        if (!utf8::is_valid(celda.begin(), celda.end()))
            return Fallo{"La cabecera no es texto UTF-8 válido (columna " + Numero(i + 1) +
                             "): guarde el archivo como «CSV UTF-8».",
                         {}};
        cabecera.emplace_back(celda);
    }
    return cabecera;
}

} // namespace pretensado::lote
