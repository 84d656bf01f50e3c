// The report's small conversions of the engine's texts and numbers to the toolkit's strings.
#pragma once

#include "engine/NumeroTexto.h"

#include <QString>
#include <string>

namespace pretensado {

inline QString DeUtf8(const std::string& texto) {
    return QString::fromStdString(texto);
}

// A value as the results show it, with the decimal comma.
inline QString Coma(float valor) {
    return DeUtf8(TextoPantalla(valor));
}

} // namespace pretensado
