// More answers from the same diagram: whether the vertex 1-4 is the least admissible force, the
// band of eccentricities admissible for a force, and the number of strands of a tendon.
#pragma once

#include "Calculos.h"
#include "DatosDiseno.h"
#include "Esperado.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pretensado {

// What the vertex 1-4, the leftmost corner of the region, is: the least admissible force, or why
// not. The region is empty when one line of a parallel pair lies beyond the other or the vertex
// 1-4 lies beyond the vertex 2-3; with cinf + csup below zero the vertex 1-4 is the largest force.
enum class EstadoVertice14 { MenorFuerza, MasAllaDeE0, NoPositiva, RegionVacia, MayorFuerza };

struct Vertice14 {
    double P = 0;            // kN
    std::optional<double> e; // m, Recta1(P)/P; none at no force
    EstadoVertice14 Estado = EstadoVertice14::RegionVacia;
};
Esperado<Vertice14> AnalizarVertice14(const DatosDiseno& d, const ResultadoDiseno& r);

// The mark beside the vertex's fields (empty for the least force) and the sentence that explains
// it.
struct MarcaVertice14 {
    std::string_view Marca;
    std::string_view Explicacion;
};
MarcaVertice14 Marcar(EstadoVertice14 estado);

// The eccentricities at which the force P meets the four limits with the tendon within e0:
// max(Recta3, Recta4)/P ≤ e ≤ min(Recta1, Recta2, e0·P)/P. None for P ≤ 0 and where the lower
// bound passes the upper. Each line is rounded to float and the forces met at the corners are
// float values, so two bounds that meet at P may differ by a few units in the 24th bit of the
// moments: within 2^-22 of the moments' sizes the band is the single point of the upper bound.
struct Banda {
    double eMin = 0; // m
    double eMax = 0; // m
};
Esperado<std::optional<Banda>> BandaExcentricidad(const DatosDiseno& d, double P);

// The seven-wire strands Y1860S7 of EN 10138-3 that the results form offers.
struct Cordon {
    std::string_view Nombre; // as the list shows it
    double Diametro = 0;     // mm
    double Area = 0;         // mm², Ap of one strand
};
inline constexpr Cordon TablaCordones[] = {
    {"13,0 mm", 13.0, 100},
    {"15,2 mm", 15.2, 140},
    {"15,7 mm", 15.7, 150},
};
inline constexpr std::size_t CordonPorDefecto = 1; // 15,2 mm
inline constexpr std::string_view DesignacionCordones = "Y1860S7";

inline constexpr double fpk = 1860;         // MPa, characteristic tensile strength
inline constexpr double fp01k = 0.88 * fpk; // MPa, 0,1 % proof stress
// EN 1992-1-1, 5.10.3 (2): after tensioning the stress in the tendon is at most
// σpm0 = min(k7·fpk, k8·fp0,1k), with the recommended k7 = 0,75 and k8 = 0,85.
inline constexpr double k7 = 0.75;
inline constexpr double k8 = 0.85;
inline constexpr double TensionLimite = std::min(k7 * fpk, k8* fp01k); // MPa: 1391,28

// The force one strand may carry after tensioning, Ap·σpm0, in kN.
constexpr double FuerzaCordon(const Cordon& c) {
    return c.Area * TensionLimite / 1000;
}

// The least number n of strands of force F with n·F ≥ P, n·F as computed: ⌈P/F⌉ without the
// quotient's rounding pushing a whole P/F to the next number. None for a force below zero, one
// that is not finite or one that would need more strands than can be counted.
std::optional<std::int64_t> NumeroCordones(double P, double F);

// Every new answer of a complete calculation as the forms, the report, the clipboard and the batch
// show it, in display form; an empty text where there is none.
struct TextosRespuestas {
    EstadoVertice14 Vertice = EstadoVertice14::RegionVacia;
    std::string eMinPmin, eMaxPmin;       // the band at Pmín, m
    std::string eMinPmax, eMaxPmax;       // the band at Pmáx, m
    std::string Cordones;                 // n
    std::string TensionPmin, TensionPmax; // MPa; the latter "1391,28 (límite)" when limited
    bool PmaxLimitada = false;
    bool EnVertice14 = false;              // n is for P1_4 at e1_4
    std::size_t Cordon = CordonPorDefecto; // the strand, in TablaCordones
};

// What CalcularRespuestas writes: every text, or only the batch's columns (the band at Pmáx and
// n), the others left empty. Both fail alike: the batch's still reads the band at Pmín where it
// could fail alone, and writes none of it.
enum class AlcanceRespuestas { Todas, Lote };

// The least force, the bands at Pmín and Pmáx and the tendon of the strand at the index given in
// TablaCordones.
Esperado<TextosRespuestas> CalcularRespuestas(const DatosDiseno& d, const ResultadoDiseno& r,
                                              std::size_t cordon,
                                              AlcanceRespuestas alcance = AlcanceRespuestas::Todas);

// "0,422 … 0,500", or "—" for a band that is empty.
std::string TextoBanda(const std::string& eMin, const std::string& eMax);

} // namespace pretensado
