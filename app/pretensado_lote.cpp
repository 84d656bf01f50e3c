// The batch program: every row of a CSV file through the data form's calculation.
#include "lote/ArchivoSalida.h"
#include "lote/Lote.h"
#include "lote/Ordenes.h"
#include "lote/Programa.h"
#include "lote/Terminal.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pretensado::lote;
    const pretensado::Esperado<Opciones> opciones = LeerOrdenes(argc, argv);
    if (!opciones) {
        std::cerr << opciones.error().Mensaje;
        return EntradaIlegible;
    }
    if (opciones->Mostrar) {
        std::cout << *opciones->Mostrar;
        return 0;
    }
    EntradaSalidaBinarias();
    std::ios::sync_with_stdio(false);
    // Standard output through a buffer that keeps the cause of a failed write.
    BufferDescriptor bufferSalida(1);
    std::ostream salida(&bufferSalida);
    return Ejecutar(*opciones, std::cin, salida, std::cerr, ErroresEnTerminal());
}
