// The batch program's run: opening the input and the output, the progress bar and the summary
// on standard error.
#pragma once

#include "Ordenes.h"

#include <istream>
#include <ostream>

namespace pretensado::lote {

// Runs the batch and returns the exit status. The standard streams are passed in so that tests
// can run it whole; an output file is written beside its place and put there only when complete.
int Ejecutar(const Opciones& opciones, std::istream& entradaEstandar, std::ostream& salidaEstandar,
             std::ostream& errores, bool progreso);

} // namespace pretensado::lote
