// The calculation's frozen records: designs with the texts the program gave for them, kept as a
// table in datos/calculos.tsv, that the reference test and the reference fuzz target replay. The
// table is written by generar_calculos (GenerarCalculos.cpp), only when the outputs change on
// purpose.
#pragma once

#include "Defectos.h"
#include "diagram/Diagrama.h"
#include "engine/Calculos.h"
#include "engine/DatosDiseno.h"
#include "engine/Esperado.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pretensado::prueba {

// One design as the data form holds it: the strength field's text as typed or as filled in, and
// the cursor positions whose read-out is recorded.
struct DisenoCongelado {
    std::string nombre;
    bool cementoRapido = true;
    std::string dia;
    TextosDatos textos;
    std::vector<double> lecturas;
};

// What the program gives for it, each as the text shown; an empty text where there is none.
struct SalidasCongeladas {
    std::string Advertencia; // "sí" or "no"
    std::string TextoDia, TextoFckj, FalloFckj, ControlFckj;
    std::string Fallo, Control; // of the record or of the results
    TextosResultado Textos;
    std::string Lecturas; // the captions at each position, joined by " | "
};

struct RegistroCongelado {
    DisenoCongelado diseno;
    SalidasCongeladas salidas;
};

// What the program gives for the design.
SalidasCongeladas CalcularCongelado(const DisenoCongelado& d);

// The table's header line, and one record as a line of it (no line end).
std::string CabeceraCongelados();
std::string LineaCongelada(const RegistroCongelado& r);

// A record's inputs, as a failure names them.
std::string DescribirDiseno(const DisenoCongelado& d);
// The outputs that differ, one line each (none when they agree): "TxtPmax: «2718,21» guardado,
// «2718,2» ahora".
std::string Diferencias(const SalidasCongeladas& guardadas, const SalidasCongeladas& obtenidas);

// The stored table; a table that cannot be read or whose header is not the expected one is a
// failure.
std::filesystem::path ArchivoCongelados();
Esperado<std::vector<RegistroCongelado>> LeerCongelados(const std::filesystem::path& archivo);

} // namespace pretensado::prueba
