// The batch program: every row of a CSV file through the data form's calculation.
#include "ArchivoSalida.h"
#include "Ordenes.h"
#include "Programa.h"
#include "Terminal.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pretensado::lote;
    const Ordenes ordenes = LeerOrdenes(argc, argv);
    if (!ordenes.Valor) {
        (ordenes.Estado == 0 ? std::cout : std::cerr) << ordenes.Texto;
        return ordenes.Estado;
    }
    EntradaSalidaBinarias();
    std::ios::sync_with_stdio(false);
    // Standard output through a buffer that keeps the cause of a failed write.
    BufferDescriptor bufferSalida(1);
    std::ostream salida(&bufferSalida);
    return Ejecutar(*ordenes.Valor, std::cin, salida, std::cerr, ErroresEnTerminal());
}
