// The progress bar on standard error: the share of the input read when its size is known, the rows
// written and their rate, redrawn at most a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>

namespace pretensado::lote {

class Progreso {
public:
    Progreso(std::ostream& terminal, std::optional<std::uint64_t> bytesTotales);
    void Avance(std::uint64_t bytes, std::uint64_t filas);
    // Clears the bar's line.
    void Terminar();

private:
    void Dibujar(std::uint64_t bytes, std::uint64_t filas);

    std::ostream& terminal_;
    std::optional<std::uint64_t> total_;
    std::chrono::steady_clock::time_point inicio_;
    std::chrono::steady_clock::time_point ultimo_;
    bool dibujado_ = false;
};

} // namespace pretensado::lote
