// Colours as the design gives them: 24-bit values with red in the low byte, and the diagram's
// palette.
#pragma once

#include <cstdint>

namespace pretensado {

// A colour as 0xBBGGRR: red in the low byte, blue in the high byte.
using Color = std::uint32_t;
inline constexpr Color ColorRecta1 = 0xFF0000;        // blue
inline constexpr Color ColorRecta2 = 0xFF00FF;        // magenta
inline constexpr Color ColorRecta3 = 0x0000FF;        // red
inline constexpr Color ColorRecta4 = 0x00FF00;        // green
inline constexpr Color ColorExcentricidad = 0x0080FF; // orange

} // namespace pretensado
