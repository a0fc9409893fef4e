/*
 * Turns filament lengths into grams as volume times density, and finds a material's table row by
 * linear search.
 */
#include "common/Cartridge.h"

std::size_t materialDensityRow(const QString& material)
{
  for (std::size_t i = 0; i < MATERIAL_DENSITIES.size(); ++i) {
    if (material == QLatin1String(MATERIAL_DENSITIES[i].material)) return i;
  }
  return 0;
}

double filamentMass(double millimetres, double density)
{
  // 1000 mm at 0.00124 g/mm³: 2405.28 mm³, about 2.98 g.
  return static_cast<double>(static_cast<float>(density)) * (millimetres * FILAMENT_SECTION);
}

double summaryFilamentMass(double millimetres)
{
  const double section = 3.141592 * 0.875 * 0.875;
  return static_cast<double>(static_cast<float>(millimetres * section * static_cast<double>(0.00125f)));
}
