// A computed value, or the reason why it could not be computed.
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
template <typename T> class Esperado {
public:
    Esperado(T valor) : datos_(std::in_place_index<0>, std::move(valor)) {}
    Esperado(Fallo fallo) : datos_(std::in_place_index<1>, std::move(fallo)) {}

    bool has_value() const { return datos_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T& value() const { return std::get<0>(datos_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const Fallo& error() const { return std::get<1>(datos_); }

private:
    std::variant<T, Fallo> datos_;
};

} // namespace pretensado
