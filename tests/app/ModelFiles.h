#pragma once

#include <QFile>
#include <QString>

#include <vector>

namespace tavikp::test {

// An axis-aligned box: low corner and size, millimetres.
struct Box {
  double x, y, z, dx, dy, dz;
};

// An ASCII STL of closed boxes, each with its own twelve facets.
inline bool writeBoxes(const QString& path, const std::vector<Box>& boxes)
{
  static const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  QByteArray text = "solid boxes\n";
  for (const Box& b : boxes) {
    const double p[8][3] = {{b.x, b.y, b.z},
                            {b.x + b.dx, b.y, b.z},
                            {b.x + b.dx, b.y + b.dy, b.z},
                            {b.x, b.y + b.dy, b.z},
                            {b.x, b.y, b.z + b.dz},
                            {b.x + b.dx, b.y, b.z + b.dz},
                            {b.x + b.dx, b.y + b.dy, b.z + b.dz},
                            {b.x, b.y + b.dy, b.z + b.dz}};
    for (const auto& f : faces) {
      text += "  facet normal 0 0 0\n    outer loop\n";
      for (int c : f)
        text += QStringLiteral("      vertex %1 %2 %3\n").arg(p[c][0]).arg(p[c][1]).arg(p[c][2]).toLatin1();
      text += "    endloop\n  endfacet\n";
    }
  }
  text += "endsolid boxes\n";
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text) == text.size();
}

// An ASCII STL box of the given size with its low corner at the origin, millimetres.
inline bool writeBox(const QString& path, double x, double y, double z)
{
  return writeBoxes(path, {{0, 0, 0, x, y, z}});
}

}  // namespace tavikp::test
