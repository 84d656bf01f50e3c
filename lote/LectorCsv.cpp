// Streaming reading of a batch file with libcsv.
#include "LectorCsv.h"

#include <utf8.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pretensado::lote {

namespace {

constexpr std::size_t TamanoTrozo = 16 * 1024;
// How far the header line is looked for to detect the separator.
constexpr std::size_t LimiteDeteccion = 1 << 20;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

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

// A block with room for as much as the last one held, so that filling it seldom reallocates.
std::shared_ptr<Bloque> NuevoBloque(const Bloque& anterior) {
    auto b = std::make_shared<Bloque>();
    b->Texto.reserve(anterior.Texto.size() + anterior.Texto.size() / 4);
    b->FinCelda.reserve(anterior.FinCelda.size() + anterior.FinCelda.size() / 4);
    b->Filas.reserve(anterior.Filas.size() + anterior.Filas.size() / 4);
    return b;
}

} // namespace

LectorCsv::LectorCsv(std::istream& entrada, std::optional<char> separador)
    : entrada_(entrada), separadorPedido_(separador), bloque_(std::make_shared<Bloque>()) {}

LectorCsv::~LectorCsv() {
    if (iniciado_)
        csv_free(&parser_);
}

bool LectorCsv::LeerTrozo() {
    trozo_.resize(TamanoTrozo);
    entrada_.read(trozo_.data(), static_cast<std::streamsize>(trozo_.size()));
    trozo_.resize(static_cast<std::size_t>(entrada_.gcount()));
    if (entrada_.bad()) {
        fallo_ = Fallo{"No se puede leer la entrada.", {}};
        return false;
    }
    bytes_ += trozo_.size();
    return !trozo_.empty();
}

bool LectorCsv::DetectarFormato() {
    // The first line, up to a line break outside quotes, whole or as far as it was read.
    std::string inicio;
    std::size_t fin = std::string::npos;
    bool entreComillas = false;
    while (fin == std::string::npos && inicio.size() < LimiteDeteccion && LeerTrozo()) {
        const bool primero = inicio.empty();
        std::size_t i = inicio.size();
        inicio += trozo_;
        if (primero && std::string_view(inicio).substr(0, Bom.size()) == Bom)
            inicio.erase(0, Bom.size()), i = 0;
        for (; i < inicio.size() && fin == std::string::npos; ++i) {
            if (inicio[i] == '"')
                entreComillas = !entreComillas;
            else if (inicio[i] == '\n' && !entreComillas)
                fin = i;
        }
    }
    if (fallo_)
        return false;
    const std::string_view linea = std::string_view(inicio).substr(0, fin);
    crlf_ = fin != std::string::npos && fin > 0 && inicio[fin - 1] == '\r';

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

    csv_init(&parser_, CSV_REPALL_NL);
    iniciado_ = true;
    csv_set_delim(&parser_, static_cast<unsigned char>(separador_));
    csv_set_space_func(&parser_, NingunBlanco);
    csv_set_realloc_func(&parser_, ReservarLimitado);
    // The cell buffer grows by a fixed step: 4 KiB steps copied a 16 MiB cell 4096 times (half a
    // minute under the sanitizers); 1 MiB steps copy it 16 times.
    csv_set_blk_size(&parser_, std::size_t(1) << 20);
    return Alimentar(inicio.data(), inicio.size());
}

void LectorCsv::AlFinCelda(void* texto, std::size_t tamano, void* lector) {
    static_cast<LectorCsv*>(lector)->FinCelda(static_cast<const char*>(texto), tamano);
}

void LectorCsv::AlFinFila(int caracter, void* lector) {
    static_cast<LectorCsv*>(lector)->FinFila(caracter);
}

void LectorCsv::FinCelda(const char* texto, std::size_t tamano) {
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

void LectorCsv::FinFila(int caracter) {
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

bool LectorCsv::Alimentar(const char* datos, std::size_t tamano) {
    const std::size_t leidos = csv_parse(&parser_, datos, tamano, AlFinCelda, AlFinFila, this);
    if (leidos == tamano)
        return true;
    fallo_ = Fallo{csv_error(&parser_) == CSV_ENOMEM
                       ? "La celda que empieza en la línea " + Numero(lineaFila_ + saltosFila_) +
                             " pasa de " + Numero(LimiteCelda >> 20) + " MiB: no se lee más."
                       : "No se puede leer la entrada: " +
                             std::string(csv_strerror(csv_error(&parser_))),
                   {}};
    return false;
}

void LectorCsv::Terminar() {
    terminado_ = true;
    if (fallo_)
        return;
    // Strict at the end only: a quoted field still open is reported, not taken as it is.
    csv_set_opts(&parser_, CSV_REPALL_NL | CSV_STRICT | CSV_STRICT_FINI);
    if (csv_fini(&parser_, AlFinCelda, AlFinFila, this) != 0) {
        Bloque& b = *bloque_;
        const std::uint64_t lineaCampo = lineaFila_ + saltosFila_;
        b.Filas.push_back({lineaFila_, b.FinCelda.size() - celdasFila_, celdasFila_,
                           "Falta la comilla que cierra el campo que empieza en la línea " +
                               Numero(lineaCampo) + ": el resto de la entrada no se lee."});
        celdasFila_ = 0;
    }
}

Esperado<std::vector<std::string>> LectorCsv::LeerCabecera() {
    if (!DetectarFormato())
        return *fallo_;
    while (bloque_->Filas.empty() && !terminado_) {
        if (!LeerTrozo()) {
            Terminar();
            break;
        }
        if (!Alimentar(trozo_.data(), trozo_.size()))
            return *fallo_;
    }
    if (fallo_)
        return *fallo_;
    Bloque& b = *bloque_;
    if (b.Filas.empty())
        return Fallo{"La entrada está vacía: falta la línea de cabecera con los nombres de las "
                     "columnas.",
                     {}};
    const FilaLeida primera = b.Filas.front();
    if (!primera.Error.empty())
        return Fallo{"Falta la comilla que cierra un campo de la cabecera (línea " +
                         Numero(primera.Linea) + ").",
                     {}};
    std::vector<std::string> cabecera;
    for (std::size_t i = 0; i < primera.Celdas; ++i) {
        const std::string_view celda = b.Celda(i);
        if (!utf8::is_valid(celda.begin(), celda.end()))
            return Fallo{"La cabecera no es texto UTF-8 válido (columna " + Numero(i + 1) +
                             "): guarde el archivo como «CSV UTF-8».",
                         {}};
        cabecera.emplace_back(celda);
    }
    // The header leaves the block.
    const std::size_t finCabecera = primera.Celdas ? b.FinCelda[primera.Celdas - 1] : 0;
    b.Texto.erase(0, finCabecera);
    b.FinCelda.erase(b.FinCelda.begin(),
                     b.FinCelda.begin() + static_cast<std::ptrdiff_t>(primera.Celdas));
    for (std::size_t& f : b.FinCelda)
        f -= finCabecera;
    b.Filas.erase(b.Filas.begin());
    for (FilaLeida& f : b.Filas)
        f.PrimeraCelda -= primera.Celdas;
    return cabecera;
}

Esperado<std::shared_ptr<Bloque>> LectorCsv::Leer(std::size_t filas) {
    while (!terminado_ && bloque_->Filas.size() < filas) {
        if (!LeerTrozo() || !Alimentar(trozo_.data(), trozo_.size()))
            Terminar();
    }
    if (bloque_->Filas.empty()) {
        if (fallo_)
            return *fallo_;
        return std::shared_ptr<Bloque>();
    }
    // The cells of a row not yet ended go on to the next block.
    auto listo = std::move(bloque_);
    bloque_ = NuevoBloque(*listo);
    if (celdasFila_ > 0) {
        const std::size_t primera = listo->FinCelda.size() - celdasFila_;
        const std::size_t desde = primera == 0 ? 0 : listo->FinCelda[primera - 1];
        bloque_->Texto.assign(listo->Texto, desde);
        for (std::size_t i = primera; i < listo->FinCelda.size(); ++i)
            bloque_->FinCelda.push_back(listo->FinCelda[i] - desde);
        listo->FinCelda.resize(primera);
        listo->Texto.resize(desde);
    }
    listo->BytesLeidos = bytes_;
    return listo;
}

} // namespace pretensado::lote
