// The floats whose 7-digit display text does not survive a read back by the number entry.
//
// Seven significant digits do not determine a float everywhere, but a read back normally gives a
// float that shows the same digits again. It does not just above a power of ten 10^k whose
// nearest float lies below it, where the floats are spaced wider than the 7-digit step below the
// power (10^(k-6)): the floats just above 10^k show as "10^k" (their step is 10^(k-5)), that text
// reads back as the float nearest 10^k, and that float, below the power, shows the finer digits
// "9999999". Among all floats this happens only at
// - 1e-38, in the subnormals, which are spaced 2^-149 ≈ 1.4e-45 apart, wider than the step 1e-45:
//   1e-38 reads back as 0x006ce3ee ≈ 9.9999994e-39, shown "0,000…009999999";
// - 1e28, just above 2^93 ≈ 9.90e27, where the floats are spaced 2^70 ≈ 1.18e21 apart, wider than
//   the step 1e21: 1e28 reads back as 0x6e013f39 ≈ 9.9999994e27, shown "9999999000…";
// and at the same values with a minus sign.
#pragma once

#include <cstdint>

namespace pretensado {

struct FlotanteAmbiguo {
    std::uint32_t bits;
    const char* primero; // its display text
    const char* segundo; // the display text of the float that the first text reads back as
};

// Sorted by bit pattern.
inline constexpr FlotanteAmbiguo FlotantesAmbiguos[] = {
    {0x006ce3ef, "0,00000000000000000000000000000000000001",
     "0,000000000000000000000000000000000000009999999"},
    {0x006ce3f0, "0,00000000000000000000000000000000000001",
     "0,000000000000000000000000000000000000009999999"},
    {0x006ce3f1, "0,00000000000000000000000000000000000001",
     "0,000000000000000000000000000000000000009999999"},
    {0x006ce3f2, "0,00000000000000000000000000000000000001",
     "0,000000000000000000000000000000000000009999999"},
    {0x6e013f3a, "10000000000000000000000000000", "9999999000000000000000000000"},
    {0x6e013f3b, "10000000000000000000000000000", "9999999000000000000000000000"},
    {0x6e013f3c, "10000000000000000000000000000", "9999999000000000000000000000"},
    {0x6e013f3d, "10000000000000000000000000000", "9999999000000000000000000000"},
    {0x806ce3ef, "-0,00000000000000000000000000000000000001",
     "-0,000000000000000000000000000000000000009999999"},
    {0x806ce3f0, "-0,00000000000000000000000000000000000001",
     "-0,000000000000000000000000000000000000009999999"},
    {0x806ce3f1, "-0,00000000000000000000000000000000000001",
     "-0,000000000000000000000000000000000000009999999"},
    {0x806ce3f2, "-0,00000000000000000000000000000000000001",
     "-0,000000000000000000000000000000000000009999999"},
    {0xee013f3a, "-10000000000000000000000000000", "-9999999000000000000000000000"},
    {0xee013f3b, "-10000000000000000000000000000", "-9999999000000000000000000000"},
    {0xee013f3c, "-10000000000000000000000000000", "-9999999000000000000000000000"},
    {0xee013f3d, "-10000000000000000000000000000", "-9999999000000000000000000000"},
};

} // namespace pretensado
