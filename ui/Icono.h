// The program's icon from the ui library's resources, each size read only when it is first drawn.
#pragma once

#include <QIcon>

namespace pretensado {

// The sides, in pixels, at which the icon is drawn; the resources hold one picture for each.
inline constexpr int LadosIcono[] = {16, 24, 32, 48, 64, 128, 256};

// The icon as a set of pictures of those sizes gives it, pixel for pixel, without reading the
// pictures before they are needed: a title bar reads only its 16-pixel one.
QIcon IconoPrograma();

// The same icon with every picture read at once, as QIcon::addFile does.
QIcon IconoProgramaLeido();

} // namespace pretensado
