#include "model/FitToVolume.h"

#include "model/FootprintImage.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding of the world box must not push a model resting on a limit over it.
constexpr double kRangeTolerance = 0.0001;

}  // namespace

double adhesionMargin(const std::vector<ConfigSettings>& configs)
{
  if (configs.empty()) return 0.0;
  const ConfigSettings& first = configs.front();
  double margin = 0.0;  // micrometres
  if (first.raftBaseThickness > 0 && first.raftInterfaceThickness > 0) {
    margin = first.raftMargin + first.raftBaseLinewidth * 0.5 * std::sqrt(2.0) + first.extrusionWidth;
  } else if (first.skirtLineCount != 0) {
    const double line = first.layer0extrusionWidth;
    margin = first.skirtLineCount * line + first.skirtDistance + std::sqrt(2.0) / 2.0 * line + line;
  }
  // Supports may be printed by another cartridge, the one the settings in force name (as
  // the engine takes it); it decides whether they exist, the first cartridge how far
  // they spread.
  const int supportCartridge = first.supportExtruder;
  if (supportCartridge >= 0 && supportCartridge < static_cast<int>(configs.size()) &&
      configs[supportCartridge].supportPlacement != codeOf(SupportPlacement::None))
    margin += first.supportHorizontalExpansion;
  return margin * 0.001;
}

double raftHeight(const std::vector<ConfigSettings>& configs)
{
  if (configs.empty()) return 0.0;
  const ConfigSettings& first = configs.front();
  if (first.raftBaseThickness <= 0 || first.raftInterfaceThickness <= 0) return 0.0;
  // Summed in whole micrometres; the 100 is the gap the raft leaves to the model.
  const long long height = static_cast<long long>(first.raftBaseThickness) + first.raftInterfaceThickness +
                           static_cast<long long>(first.raftSurfaceLayers) * first.raftSurfaceThickness +
                           first.raftAirGapAll + 100;
  return height * 0.001;
}

QVector3D roomForModel(const MachineRoom& machine, const QVector3D& margins)
{
  int plateWidth = 2 * machine.offsetX + machine.width;
  // Replication printing prints a copy on the right half, so only the left half is free.
  if (machine.replication) plateWidth /= 2;
  return QVector3D(plateWidth - 2 * margins.x(), 2 * machine.offsetY + machine.depth - 2 * margins.y(),
                   machine.height - margins.z());
}

double fitRatio(const QVector3D& limits, const QVector3D& size, int* axis)
{
  const double rx = static_cast<double>(limits.x()) / size.x();
  const double ry = static_cast<double>(limits.y()) / size.y();
  const double rz = static_cast<double>(limits.z()) / size.z();
  if (std::min(rx, ry) > rz)
    *axis = 2;
  else
    *axis = rx > ry ? 1 : 0;
  return std::min({rx, ry, rz});
}

CornerFit rearCornerFit(const QVector3D& limits, const QVector3D& size, double marginX, double marginY, int offsetX,
                        int offsetY, float cornerWidth, float cornerDepth)
{
  const int cornerX = static_cast<int>(std::ceil(marginX));
  const int cornerY = static_cast<int>(std::ceil(marginY));
  // The corners are on the rear side only, so the depth loses them once.
  QVector3D narrower = limits;
  if (cornerWidth + 1 > cornerX) narrower.setX(limits.x() - 2 * ((cornerWidth + 1) - (cornerX + offsetX)));
  QVector3D shorter = limits;
  if (cornerDepth + 1 > cornerY) shorter.setY(limits.y() - ((cornerDepth + 1) - (cornerY + offsetY)));

  CornerFit narrowerFit{narrower, 0, 1.0};
  CornerFit shorterFit{shorter, 0, 1.0};
  narrowerFit.ratio = fitRatio(narrower, size, &narrowerFit.axis);
  shorterFit.ratio = fitRatio(shorter, size, &shorterFit.axis);
  return narrowerFit.ratio > shorterFit.ratio ? narrowerFit : shorterFit;
}

bool insidePrintableBox(const QVector3D& low, const QVector3D& high, double xLow, double yLow, int widthLimit,
                        int depthLimit, int heightLimit, double zTop)
{
  return !(low.x() < xLow - kRangeTolerance || low.y() < yLow - kRangeTolerance || low.z() < -kRangeTolerance ||
           high.x() > widthLimit + kRangeTolerance - xLow || high.y() > depthLimit + kRangeTolerance - yLow ||
           high.z() > heightLimit + kRangeTolerance - zTop);
}

bool coversRearCorners(const QImage& top, int cornerWidth, int cornerDepth)
{
  const int width = top.width();
  for (int j = 0; j < std::min(cornerDepth, top.height()); ++j) {
    const QRgb* row = reinterpret_cast<const QRgb*>(top.constScanLine(j));
    for (int i = 0; i < std::min(cornerWidth, width); ++i)
      if (footprintCovered(row[i]) || footprintCovered(row[width - 1 - i])) return true;
  }
  return false;
}

bool coversFrontUpperRegion(const QImage& side, int depth, int height)
{
  const int columns = std::min(depth, side.width());
  const int rows = std::min(height, side.height());
  for (int j = 0; j < rows; ++j) {
    const QRgb* row = reinterpret_cast<const QRgb*>(side.constScanLine(j));
    for (int i = 0; i < columns; ++i)
      if (footprintCovered(row[i])) return true;
  }
  return false;
}
