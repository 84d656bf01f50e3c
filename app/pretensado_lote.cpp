// The batch program: every row of a CSV file through the data form's calculation.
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
    return Ejecutar(*ordenes.Valor, std::cin, std::cout, std::cerr, ErroresEnTerminal());
}
