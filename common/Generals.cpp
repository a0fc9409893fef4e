/*
 * Answers questions about material names from small tables, converts temperatures, and wraps
 * folder creation and file copying. The functions share no changing state and can be called in any
 * order. A material name missing from a table gets a neutral result, not an error.
 */
#include "common/Generals.h"

#include "common/Diagnostics.h"
#include "common/Utilities.h"

#include <QDir>

namespace Generals {

const QString unknownProfileName = QStringLiteral("Unknown Profile");

QString getMaterialShortName(const QString& material)
{
  return material == QLatin1String("FLEXIBLE") ? QStringLiteral("FLEX") : material;
}

int getWeightForMaterial(const QString& material)
{
  static const struct {
    const char* name;
    int weight;
  } weights[] = {{"PLA", 70},  {"ABS", 40},      {"WOOD", 50}, {"PETG", 40},
                 {"HIPS", 30}, {"FLEXIBLE", 20}, {"PVA", 80},  {"PVA+", 100}};
  // Whole names are compared, so "PVA" never matches the "PVA+" entry and the order of entries is
  // free.
  for (const auto& entry : weights)
    if (material == QLatin1String(entry.name)) return entry.weight;
  return 0;
}

int checkMaterialCombination(const QString& first, const QString& second)
{
  static const char* const names[] = {"PLA", "ABS", "FLEXIBLE", "PVA", "PVA+"};
  // Rows and columns both follow the order of names, so a new material needs its place in both,
  // and the 5 in index() raised. ABS with PVA reads table[1][3], which is 9.
  static const int table[5][5] = {
      {0, 9, 9, 0, 0},  // PLA
      {9, 0, 9, 9, 9},  // ABS
      {9, 9, 1, 9, 9},  // FLEXIBLE
      {0, 9, 9, 9, 9},  // PVA
      {0, 9, 9, 9, 9},  // PVA+
  };
  auto index = [](const QString& material) {
    for (int i = 0; i < 5; ++i)
      if (material == QLatin1String(names[i])) return i;
    return -1;
  };
  const int a = index(first);
  const int b = index(second);
  return a < 0 || b < 0 ? 0 : table[a][b];
}

double convertTemperatureUnitCtoF(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

double convertTemperatureUnitFtoC(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }

void checkPath(const QString& folder)
{
  if (!QDir(folder).exists()) QDir().mkpath(folder);
}

bool fileCopyFuction(const QString& source, const QString& target)
{
  if (Utilities::CopyTofile(source, target)) return true;
  diagnosticError("File copying error!!\n");
  return false;
}

}  // namespace Generals
