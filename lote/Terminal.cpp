// The console shim: the batch program's platform-specific code for the console (the output
// file's, POSIX, is in ArchivoSalida.cpp).
#include "Terminal.h"

#if defined(_WIN32)
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#elif __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace pretensado::lote {

bool ErroresEnTerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#elif __has_include(<unistd.h>)
    return isatty(2) == 1;
#else
    // Unknown: no progress bar rather than control characters in a log.
    return false;
#endif
}

void EntradaSalidaBinarias() {
#if defined(_WIN32)
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

} // namespace pretensado::lote
