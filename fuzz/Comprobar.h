// Property checks shared by the fuzz targets: a broken property stops the run with a message, so
// that libFuzzer keeps the input and the replay test fails.
#pragma once

#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace pretensado::fuzz {

[[noreturn]] inline void Romper(std::string_view que, std::string_view detalle) {
    std::fprintf(stderr, "Propiedad rota: %.*s [%.*s]\n", static_cast<int>(que.size()), que.data(),
                 static_cast<int>(detalle.size()), detalle.data());
    std::abort();
}

inline void Comprobar(bool cierto, std::string_view que, std::string_view detalle = {}) {
    if (!cierto)
        Romper(que, detalle);
}

// The same with a detail that is worked out only when the property breaks.
template <std::invocable F> void Comprobar(bool cierto, std::string_view que, F&& detalle) {
    if (!cierto)
        Romper(que, std::forward<F>(detalle)());
}

} // namespace pretensado::fuzz
