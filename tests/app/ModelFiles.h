#pragma once

#include <QFile>
#include <QString>

#include <array>
#include <vector>

namespace tavikp::test {

// An axis-aligned box: low corner and size, millimetres.
struct Box {
  double x, y, z, dx, dy, dz;
};

// The twelve facets of a box, each as three corners, millimetres, outward by the right hand.
inline std::vector<std::array<std::array<double, 3>, 3>> boxFacets(const Box& b)
{
  static const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  const double p[8][3] = {{b.x, b.y, b.z},
                          {b.x + b.dx, b.y, b.z},
                          {b.x + b.dx, b.y + b.dy, b.z},
                          {b.x, b.y + b.dy, b.z},
                          {b.x, b.y, b.z + b.dz},
                          {b.x + b.dx, b.y, b.z + b.dz},
                          {b.x + b.dx, b.y + b.dy, b.z + b.dz},
                          {b.x, b.y + b.dy, b.z + b.dz}};
  std::vector<std::array<std::array<double, 3>, 3>> facets;
  for (const auto& f : faces)
    facets.push_back({{{p[f[0]][0], p[f[0]][1], p[f[0]][2]},
                       {p[f[1]][0], p[f[1]][1], p[f[1]][2]},
                       {p[f[2]][0], p[f[2]][1], p[f[2]][2]}}});
  return facets;
}

// An ASCII STL of closed boxes, each with its own twelve facets.
inline bool writeBoxes(const QString& path, const std::vector<Box>& boxes)
{
  QByteArray text = "solid boxes\n";
  for (const Box& b : boxes) {
    for (const auto& facet : boxFacets(b)) {
      text += "  facet normal 0 0 0\n    outer loop\n";
      for (const auto& c : facet)
        text += QStringLiteral("      vertex %1 %2 %3\n").arg(c[0]).arg(c[1]).arg(c[2]).toLatin1();
      text += "    endloop\n  endfacet\n";
    }
  }
  text += "endsolid boxes\n";
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text) == text.size();
}

// A binary STL of closed boxes: the size of a large model in little time to write.
inline bool writeBinaryBoxes(const QString& path, const std::vector<Box>& boxes)
{
  QByteArray bytes(80, ' ');
  const quint32 count = static_cast<quint32>(boxes.size() * 12);
  bytes.append(reinterpret_cast<const char*>(&count), 4);  // little-endian, as the format is
  bytes.reserve(84 + static_cast<int>(count) * 50);
  for (const Box& b : boxes) {
    for (const auto& facet : boxFacets(b)) {
      float values[12] = {};
      for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) values[3 + c * 3 + k] = static_cast<float>(facet[c][k]);
      bytes.append(reinterpret_cast<const char*>(values), sizeof values);
      bytes.append(2, '\0');
    }
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An ASCII STL box of the given size with its low corner at the origin, millimetres.
inline bool writeBox(const QString& path, double x, double y, double z)
{
  return writeBoxes(path, {{0, 0, 0, x, y, z}});
}

// A plate of side x side square pillars 0.5 mm wide on a 1.2 mm pitch, height mm tall,
// as a binary STL: side x side islands on every layer, each with a skirt or brim base of
// its own on the first.
inline bool writePillarPlate(const QString& path, int side, double height)
{
  std::vector<Box> pillars;
  for (int i = 0; i < side * side; ++i) pillars.push_back({(i % side) * 1.2, (i / side) * 1.2, 0, 0.5, 0.5, height});
  return writeBinaryBoxes(path, pillars);
}

}  // namespace tavikp::test
