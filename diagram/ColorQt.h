// A 0xBBGGRR colour as the toolkit's colour: the one conversion for the drawing area and the forms.
#pragma once

#include "Color.h"

#include <QColor>

namespace pretensado {

inline QColor ColorDeBgr(Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace pretensado
