// The Spanish cause of a failed file operation, from the system's error number: one table for
// every writer and reader that reports what the system said.
#pragma once

#include <string>

namespace pretensado {

// The cause as a phrase to follow "porque" or a colon, in lower case and without a final stop:
// "no queda espacio en el disco" for ENOSPC. A number not in the table gives
// "error del sistema N (texto del sistema)".
std::string CausaSistema(int numeroError);

} // namespace pretensado
