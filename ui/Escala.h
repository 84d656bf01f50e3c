// The child forms' layout scale: the smallest k at which every caption of their tables fits whole
// in its box at the toolkit's default font.
#pragma once

#include "TablaControles.h"

#include <QFont>
#include <initializer_list>
#include <span>

namespace pretensado {

// The step of the layout scale.
inline constexpr double PasoEscala = 1.0 / 16;

// True when every caption and text of the table fits its box in this font at the scale k.
bool CabenLosRotulos(std::span<const Control> tabla, const QFont& fuente, double k);

// The smallest k ≥ 1, in steps of 1/16, at which every caption of the tables fits (at most 4).
double EscalaQueCabe(std::initializer_list<std::span<const Control>> tablas, const QFont& fuente);

} // namespace pretensado
