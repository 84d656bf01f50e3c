// The two things the batch program asks of the console that standard C++ cannot: whether
// standard error is a terminal, and standard input and output without line-end translation.
#pragma once

namespace pretensado::lote {

bool ErroresEnTerminal();
void EntradaSalidaBinarias();

} // namespace pretensado::lote
