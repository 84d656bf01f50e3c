// The progress bar on standard error.
#include "Progreso.h"

#include <algorithm>
#include <string>

namespace pretensado::lote {

namespace {

constexpr auto Intervalo = std::chrono::milliseconds(200);
constexpr int Ancho = 30;

// 1234567 as "1 234 567", the Spanish grouping of a count.
std::string Agrupado(std::uint64_t n) {
    std::string cifras = std::to_string(n);
    for (std::size_t i = cifras.size(); i > 3; i -= 3)
        cifras.insert(i - 3, " ");
    return cifras;
}

} // namespace

Progreso::Progreso(std::ostream& terminal, std::optional<std::uint64_t> bytesTotales)
    : terminal_(terminal), total_(bytesTotales), inicio_(std::chrono::steady_clock::now()),
      ultimo_(inicio_) {}

void Progreso::Avance(std::uint64_t bytes, std::uint64_t filas) {
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultimo_ < Intervalo)
        return;
    ultimo_ = ahora;
    Dibujar(bytes, filas);
}

void Progreso::Dibujar(std::uint64_t bytes, std::uint64_t filas) {
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
    std::string linea = "\r";
    if (total_ && *total_ > 0) {
        const double parte =
            std::min(1.0, static_cast<double>(bytes) / static_cast<double>(*total_));
        const int llenos = static_cast<int>(parte * Ancho);
        linea += "[" + std::string(static_cast<std::size_t>(llenos), '#') +
                 std::string(static_cast<std::size_t>(Ancho - llenos), '.') + "] " +
                 std::to_string(static_cast<int>(parte * 100)) + " %  ";
    }
    linea += Agrupado(filas) + " filas";
    if (segundos > 0)
        linea += ", " +
                 Agrupado(static_cast<std::uint64_t>(static_cast<double>(filas) / segundos)) +
                 " filas/s";
    linea += "   ";
    terminal_ << linea << std::flush;
    dibujado_ = true;
}

void Progreso::Terminar() {
    if (dibujado_)
        terminal_ << "\r" << std::string(Ancho + 60, ' ') << "\r" << std::flush;
    dibujado_ = false;
}

} // namespace pretensado::lote
