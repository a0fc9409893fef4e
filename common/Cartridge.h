#pragma once

#include <QString>

#include <array>
#include <cstddef>

// Facts about cartridges and their filament that the profile conversion, the engine and
// the G-code writer share. The printers take filament 1.75 mm across.

// Cross-section of 1.75 mm filament, square millimetres: π × 0.875².
constexpr double FILAMENT_SECTION = 2.405281875404683;

// A material the G-code header weighs, with its density in grams per cubic millimetre.
struct MaterialDensity {
  const char* material;  // as a profile names it, compared exactly and case-sensitively
  double density;        // g/mm³
};

// The header's materials, in the order the engine holds their densities.
constexpr std::array<MaterialDensity, 8> MATERIAL_DENSITIES = {{
    {"PLA", 0.00124},
    {"ABS", 0.00104},
    {"WOOD", 0.0007},
    {"PETG", 0.00123},
    {"HIPS", 0.00105},
    {"FLEXIBLE", 0.00121},
    {"PVA", 0.00125},
    {"PVA+", 0.00125},
}};

// The densities of MATERIAL_DENSITIES alone, in its order.
constexpr std::array<double, MATERIAL_DENSITIES.size()> materialDensities()
{
  std::array<double, MATERIAL_DENSITIES.size()> densities{};
  for (std::size_t i = 0; i < densities.size(); ++i) densities[i] = MATERIAL_DENSITIES[i].density;
  return densities;
}

// The row of the material in MATERIAL_DENSITIES (the first exact match). A material
// outside the table gets row 0: it is weighed as PLA, the printers' default material.
std::size_t materialDensityRow(const QString& material);

// Grams of `millimetres` of filament of the given density, the density taken in single
// precision, as the header's mass figures have always been computed.
double filamentMass(double millimetres, double density);

// Grams of filament in the slicing summary lines. Kept for compatibility, apart from the
// table: these lines have always weighed every material at 0.00125 g/mm³ (in single
// precision) over a cross-section with π taken as 3.141592, and rounded the mass to
// single precision.
double summaryFilamentMass(double millimetres);

// On a printer with two cartridges, the one that stands by while cartridge c prints:
// cartridge 1 for cartridge 0, else the one before c.
inline int otherCartridge(int c) { return c > 0 ? c - 1 : 1; }
