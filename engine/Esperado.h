// A computed value, or the reason why it could not be computed.
//
// The one failure idiom of the engine and the diagram: a step that can fail returns Esperado<T>,
// and its caller tests the result at once and hands the failure on: `if (!v) return v.error();`.
//
// A type of our own rather than std::expected: clang-14 with this machine's libstdc++ 12 (the
// fuzz build) has no <expected>, and GCC 12's std::expected has no and_then.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace pretensado {

// Why a computation stopped. The message is Spanish and is shown to the user as it stands;
// Control names the data-form field at fault (for example "TxtInerc"), or is empty.
struct Fallo {
    std::string Mensaje;
    std::string Control;
};

// Holds either a T or a Fallo, never a substitute value.
template <typename T> class [[nodiscard]] Esperado {
public:
    // A value moved in once, not taken by value and moved again.
    Esperado(const T& valor) : datos_(std::in_place_index<0>, valor) {}
    Esperado(T&& valor) : datos_(std::in_place_index<0>, std::move(valor)) {}
    Esperado(Fallo fallo) : datos_(std::in_place_index<1>, std::move(fallo)) {}

    bool has_value() const { return datos_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T& value() const { return std::get<0>(datos_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    // Also to change, or to move out, a value the caller is done with.
    T& value() { return std::get<0>(datos_); }
    T& operator*() { return value(); }
    T* operator->() { return &value(); }
    const Fallo& error() const { return std::get<1>(datos_); }

private:
    std::variant<T, Fallo> datos_;
};

} // namespace pretensado
