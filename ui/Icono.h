// The program's icon from the pixels of its pictures built into the ui library, each size made
// only when it is first drawn.
#pragma once

#include <QIcon>

namespace pretensado {

// The sides, in pixels, at which the icon is drawn; the library holds one picture for each.
inline constexpr int LadosIcono[] = {16, 24, 32, 48, 64, 128, 256};

// The icon as a set of pictures of those sizes gives it, pixel for pixel, without making the
// pictures before they are needed: a title bar makes only its 16-pixel one.
QIcon IconoPrograma();

} // namespace pretensado
