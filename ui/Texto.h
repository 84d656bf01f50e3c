// The engine's UTF-8 texts as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace pretensado {

inline QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

} // namespace pretensado
