// iconpainter: draws the main window's built-in icons and logos as PNG files.
//
//   iconpainter OUT_FOLDER
//
// Every icon is drawn on a 100 x 100 design grid and scaled to twice the size at which
// the window shows it, so it stays sharp on high-density screens. Icons for the dark
// side bars come in a light set and a dimmed "_grey" set for the disabled state; the
// camera icons of the light top bar come in a navy and a grey set.
#include <QColor>
#include <QDir>
#include <QLineF>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The colours one icon is drawn with: strokes, soft face fills and a highlight.
struct Ink {
  QColor line;
  QColor fill;
  QColor accent;
};

const QColor navy(21, 44, 67);

// On the navy side bars.
const Ink light{QColor(245, 247, 250), QColor(255, 255, 255, 60), QColor(91, 189, 234)};
const Ink dimmed{QColor(118, 126, 136), QColor(118, 126, 136, 50), QColor(118, 126, 136)};
// On the light grey top bar.
const Ink navyInk{navy, QColor(21, 44, 67, 70), navy};
const Ink greyInk{QColor(120, 120, 120), QColor(120, 120, 120, 70), QColor(120, 120, 120)};
// On the grey cartridge toggle and in the white radius box.
const Ink darkInk{QColor(35, 35, 35), QColor(35, 35, 35, 60), QColor(35, 35, 35)};

QPen strokePen(const QColor& color, qreal width)
{
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled arrow head whose tip is at `tip`, pointing along the direction from `from`.
void arrowHead(QPainter& p, QPointF from, QPointF tip, qreal length, qreal halfWidth, const QColor& color)
{
  QLineF axis(tip, from);
  axis.setLength(length);
  const QPointF base = axis.p2();
  QLineF normal = axis.normalVector();
  normal.setLength(halfWidth);
  const QPointF side = normal.p2() - normal.p1();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({tip, base + side, base - side}));
  p.restore();
}

// Cuts a transparent hole, so that a shape drawn later does not show the lines behind it.
void clearRect(QPainter& p, const QRectF& rect)
{
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(rect, Qt::transparent);
  p.restore();
}

// Open model: a folder with an arrow coming out of it.
void drawLoad(QPainter& p, const Ink& ink)
{
  QPainterPath folder;
  folder.moveTo(12, 30);
  folder.lineTo(12, 84);
  folder.lineTo(88, 84);
  folder.lineTo(88, 38);
  folder.lineTo(48, 38);
  folder.lineTo(40, 28);
  folder.lineTo(14, 28);
  folder.closeSubpath();
  p.setPen(strokePen(ink.line, 5));
  p.setBrush(ink.fill);
  p.drawPath(folder);
  p.setPen(strokePen(ink.accent, 6));
  p.drawLine(QPointF(50, 74), QPointF(50, 52));
  arrowHead(p, QPointF(50, 74), QPointF(50, 40), 16, 12, ink.accent);
}

// Settings: three sliders with their knobs at different places.
void drawAdjust(QPainter& p, const Ink& ink)
{
  const qreal rows[] = {26, 50, 74};
  const qreal knobs[] = {64, 34, 56};
  for (int i = 0; i < 3; ++i) {
    p.setPen(strokePen(ink.line, 5));
    p.drawLine(QPointF(14, rows[i]), QPointF(86, rows[i]));
    p.setPen(strokePen(ink.line, 4));
    p.setBrush(i == 1 ? ink.accent : ink.line);
    p.drawEllipse(QPointF(knobs[i], rows[i]), 9, 9);
  }
}

// The corners of a cube seen from the front, with its depth drawn to the upper right
// (or upper left when mirrored).
struct ObliqueCube {
  QPolygonF front, top, side;
};

ObliqueCube obliqueCube(bool mirrored)
{
  const qreal d = 20;
  const qreal x0 = mirrored ? 32 : 14;
  const qreal x1 = x0 + 54;
  const qreal y0 = 34, y1 = 88;
  const qreal dx = mirrored ? -d : d;
  ObliqueCube c;
  c.front = QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  c.top = QPolygonF({{x0, y0}, {x0 + dx, y0 - d}, {x1 + dx, y0 - d}, {x1, y0}});
  const qreal sx = mirrored ? x0 : x1;
  c.side = QPolygonF({{sx, y0}, {sx + dx, y0 - d}, {sx + dx, y1 - d}, {sx, y1}});
  return c;
}

// A camera view: the cube with the face the camera looks at filled.
enum class Face { Front, Top, Left, Right };

void drawCubeFace(QPainter& p, const Ink& ink, Face face)
{
  const ObliqueCube c = obliqueCube(face == Face::Left);
  const QPolygonF& filled = face == Face::Front ? c.front : face == Face::Top ? c.top : c.side;
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawPolygon(filled);
  p.setPen(strokePen(ink.line, 6));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(c.front);
  p.drawPolygon(c.top);
  p.drawPolygon(c.side);
}

// The corners of a cube seen from above the front-right edge.
struct IsoCube {
  QPolygonF top, left, right;
};

IsoCube isoCube()
{
  const QPointF apex(50, 10), upperLeft(14, 30), upperRight(86, 30), centre(50, 50);
  const QPointF lowerLeft(14, 72), lowerRight(86, 72), bottom(50, 92);
  return {QPolygonF({apex, upperRight, centre, upperLeft}), QPolygonF({upperLeft, centre, bottom, lowerLeft}),
          QPolygonF({centre, upperRight, lowerRight, bottom})};
}

void drawIsometric(QPainter& p, const Ink& ink)
{
  const IsoCube c = isoCube();
  QColor strong = ink.line;
  strong.setAlpha(200);
  QColor soft = ink.line;
  soft.setAlpha(110);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawPolygon(c.top);
  p.setBrush(strong);
  p.drawPolygon(c.left);
  p.setBrush(soft);
  p.drawPolygon(c.right);
  p.setPen(strokePen(ink.line, 6));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(c.top);
  p.drawPolygon(c.left);
  p.drawPolygon(c.right);
}

// Normal view: a plain solid cube.
void drawNormalViewer(QPainter& p, const Ink& ink)
{
  const IsoCube c = isoCube();
  p.setPen(strokePen(ink.line, 6));
  p.setBrush(ink.accent);
  p.drawPolygon(c.top);
  p.setBrush(ink.fill);
  p.drawPolygon(c.left);
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(c.right);
}

// Support editing: an overhang held up by a support pillar, and the brush that paints it.
void drawEditViewer(QPainter& p, const Ink& ink)
{
  p.setPen(strokePen(ink.line, 5));
  p.drawLine(QPointF(8, 90), QPointF(92, 90));
  p.setBrush(ink.fill);
  p.drawRect(QRectF(40, 16, 50, 16));
  p.setPen(strokePen(ink.accent, 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(62, 32, 18, 58));
  for (qreal y = 42; y < 90; y += 12) p.drawLine(QPointF(62, y), QPointF(80, y + 8));
  // The brush, head down, beside the pillar.
  p.setPen(strokePen(ink.line, 6));
  p.drawLine(QPointF(14, 18), QPointF(30, 48));
  p.setBrush(ink.line);
  p.setPen(strokePen(ink.line, 3));
  p.drawPolygon(QPolygonF({{24, 52}, {38, 45}, {48, 74}, {40, 76}}));
}

// Layer view: a stack of thin layers.
void drawLayerViewer(QPainter& p, const Ink& ink)
{
  p.setPen(strokePen(ink.line, 6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{12, 68}, {50, 86}, {88, 68}}));
  p.drawPolyline(QPolygonF({{12, 52}, {50, 70}, {88, 52}}));
  p.setBrush(ink.accent);
  p.drawPolygon(QPolygonF({{50, 16}, {88, 34}, {50, 52}, {12, 34}}));
}

// Move: an arrow to each of the four sides.
void drawMove(QPainter& p, const Ink& ink)
{
  const QPointF centre(50, 50);
  const QPointF tips[] = {{50, 8}, {92, 50}, {50, 92}, {8, 50}};
  p.setPen(strokePen(ink.line, 6));
  for (const QPointF& tip : tips) {
    QLineF shaft(centre, tip);
    shaft.setLength(shaft.length() - 12);
    p.drawLine(shaft);
    arrowHead(p, centre, tip, 18, 13, ink.line);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink.accent);
  p.drawEllipse(centre, 8, 8);
}

// Scale: a box with arrows leaving its corners.
void drawScale(QPainter& p, const Ink& ink)
{
  p.setPen(strokePen(ink.accent, 5));
  p.setBrush(ink.fill);
  p.drawRect(QRectF(34, 34, 32, 32));
  const QPointF corners[][2] = {{{34, 34}, {8, 8}}, {{66, 34}, {92, 8}}, {{66, 66}, {92, 92}}, {{34, 66}, {8, 92}}};
  p.setPen(strokePen(ink.line, 6));
  for (const auto& c : corners) {
    QLineF shaft(c[0], c[1]);
    shaft.setLength(shaft.length() - 10);
    p.drawLine(shaft);
    arrowHead(p, c[0], c[1], 18, 11, ink.line);
  }
}

// Rotate: an almost closed circle ending in an arrow.
void drawRotate(QPainter& p, const Ink& ink)
{
  const QRectF circle(16, 16, 68, 68);
  p.setPen(strokePen(ink.line, 7));
  p.setBrush(Qt::NoBrush);
  // Qt angles run counter-clockwise from three o'clock, in sixteenths of a degree.
  p.drawArc(circle, 60 * 16, 290 * 16);
  // The head sits where the arc ends and points on along its direction of travel.
  const qreal end = qDegreesToRadians(350.0);
  const QPointF endPoint(50 + 34 * std::cos(end), 50 - 34 * std::sin(end));
  const QPointF travel(-std::sin(end), -std::cos(end));
  arrowHead(p, endPoint - travel * 10, endPoint + travel * 14, 24, 15, ink.line);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.accent);
  p.drawEllipse(QPointF(50, 50), 9, 9);
}

// Print: a printer with a sheet coming out.
void drawPrint(QPainter& p, const Ink& ink)
{
  p.setPen(strokePen(ink.line, 5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(28, 10, 44, 28));
  p.setBrush(ink.fill);
  p.drawRoundedRect(QRectF(10, 36, 80, 36), 8, 8);
  clearRect(p, QRectF(24, 56, 52, 38));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(28, 60, 44, 30));
  p.setPen(strokePen(ink.line, 3));
  p.drawLine(QPointF(36, 70), QPointF(64, 70));
  p.drawLine(QPointF(36, 80), QPointF(58, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(ink.accent);
  p.drawEllipse(QPointF(78, 46), 4, 4);
}

// The cartridge panel toggle: a chevron pointing down (panel closed) or up (open).
void drawChevron(QPainter& p, const Ink& ink, bool up)
{
  p.setPen(strokePen(ink.line, 13));
  p.setBrush(Qt::NoBrush);
  if (up)
    p.drawPolyline(QPolygonF({{22, 64}, {50, 36}, {78, 64}}));
  else
    p.drawPolyline(QPolygonF({{22, 36}, {50, 64}, {78, 36}}));
}

// A support-brush radius: a dot that grows with the radius step.
void drawRadius(QPainter& p, const Ink& ink, int step)
{
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawEllipse(QPointF(50, 50), 6 + 8.8 * step, 6 + 8.8 * step);
}

// An open-material cartridge: a filament spool with its loose end, light for the dark panel.
void drawOpenMaterial(QPainter& p, const Ink& ink)
{
  p.setBrush(Qt::NoBrush);
  p.setPen(strokePen(ink.line, 10));
  p.drawEllipse(QPointF(45, 50), 36, 36);
  p.setBrush(ink.line);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(45, 50), 11, 11);
  p.setPen(strokePen(ink.accent, 8));
  p.drawLine(QPointF(70, 80), QPointF(95, 95));
}

// The window icon: a navy tile with a white Z over a turquoise build plate.
void drawLogo(QPainter& p, const Ink&)
{
  p.setPen(Qt::NoPen);
  p.setBrush(navy);
  p.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
  p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{30, 26}, {70, 26}, {30, 66}, {70, 66}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 240, 212));
  p.drawRoundedRect(QRectF(22, 78, 56, 7), 3, 3);
}

// The product wordmark "ZEFTA", white for the dark bar, filling `box` with its aspect kept.
void drawWordmark(QPainter& p, const QRectF& box, bool underline)
{
  QFont font(QStringLiteral("Liberation Sans"), 100, QFont::Black);
  font.setLetterSpacing(QFont::PercentageSpacing, 108);
  QPainterPath text;
  text.addText(0, 0, font, QStringLiteral("ZEFTA"));
  const QRectF bounds = text.boundingRect();
  const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(fit.map(text));
  if (underline) {
    const qreal width = bounds.width() * scale;
    p.setBrush(QColor(0, 240, 212));
    p.drawRect(QRectF(box.center().x() - width / 2, box.bottom() + 6, width, 4));
  }
}

// One file: its name, its size in pixels and how to draw it on the 100 x 100 grid (or,
// for the wordmarks, on the image's own pixels).
struct Icon {
  QString name;
  QSize size;
  std::function<void(QPainter&)> draw;
  bool onGrid = true;
};

std::vector<Icon> icons()
{
  std::vector<Icon> list;
  auto add = [&list](const QString& name, int side, std::function<void(QPainter&)> draw) {
    list.push_back({name, QSize(side, side), std::move(draw), true});
  };
  // Light for the navy bars, dimmed for the disabled state.
  auto addBarIcon = [&add](const QString& name, int side, void (*draw)(QPainter&, const Ink&)) {
    add(name + ".png", side, [draw](QPainter& p) { draw(p, light); });
    add(name + "_grey.png", side, [draw](QPainter& p) { draw(p, dimmed); });
  };

  add(QStringLiteral("logo.png"), 256, [](QPainter& p) { drawLogo(p, light); });
  list.push_back({QStringLiteral("ci_ver.png"), QSize(160, 80),
                  [](QPainter& p) { drawWordmark(p, QRectF(8, 12, 144, 44), true); }, false});
  list.push_back({QStringLiteral("ci_ver_s.png"), QSize(200, 54),
                  [](QPainter& p) { drawWordmark(p, QRectF(10, 8, 180, 38), false); }, false});

  addBarIcon(QStringLiteral("menu_load"), 120, drawLoad);
  addBarIcon(QStringLiteral("menu_adjust"), 120, drawAdjust);
  addBarIcon(QStringLiteral("viewer_normal"), 60, drawNormalViewer);
  addBarIcon(QStringLiteral("viewer_edit"), 64, drawEditViewer);
  addBarIcon(QStringLiteral("viewer_layer"), 60, drawLayerViewer);
  addBarIcon(QStringLiteral("icon_move"), 60, drawMove);
  addBarIcon(QStringLiteral("icon_scale"), 60, drawScale);
  addBarIcon(QStringLiteral("icon_rotate"), 60, drawRotate);
  addBarIcon(QStringLiteral("icon_print"), 70, drawPrint);

  const std::pair<const char*, const Ink*> cameraSets[] = {{"-navy", &navyInk}, {"-grey", &greyInk}};
  for (const auto& set : cameraSets) {
    const Ink ink = *set.second;
    const QString suffix = QLatin1String(set.first) + QStringLiteral(".png");
    add(QStringLiteral("isometric") + suffix, 44, [ink](QPainter& p) { drawIsometric(p, ink); });
    add(QStringLiteral("front") + suffix, 44, [ink](QPainter& p) { drawCubeFace(p, ink, Face::Front); });
    add(QStringLiteral("top") + suffix, 44, [ink](QPainter& p) { drawCubeFace(p, ink, Face::Top); });
    add(QStringLiteral("left") + suffix, 44, [ink](QPainter& p) { drawCubeFace(p, ink, Face::Left); });
    add(QStringLiteral("right") + suffix, 44, [ink](QPainter& p) { drawCubeFace(p, ink, Face::Right); });
  }

  add(QStringLiteral("FilaDown.png"), 28, [](QPainter& p) { drawChevron(p, darkInk, false); });
  add(QStringLiteral("FilaUp.png"), 28, [](QPainter& p) { drawChevron(p, darkInk, true); });
  add(QStringLiteral("open_material.png"), 20, [](QPainter& p) { drawOpenMaterial(p, light); });
  for (int step = 1; step <= 5; ++step)
    add(QStringLiteral("radiusSize%1.png").arg(step), 28, [step](QPainter& p) { drawRadius(p, navyInk, step); });
  return list;
}

bool paint(const Icon& icon, const QDir& folder)
{
  QImage image(icon.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (icon.onGrid) p.scale(icon.size.width() / 100.0, icon.size.height() / 100.0);
    icon.draw(p);
  }
  const QString path = folder.filePath(icon.name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "iconpainter: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv)
{
  // The wordmark needs the font machinery of a GUI application, but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: iconpainter OUT_FOLDER\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "iconpainter: cannot create %s\n", argv[1]);
    return 1;
  }
  int written = 0;
  for (const Icon& icon : icons()) {
    if (!paint(icon, folder)) return 1;
    ++written;
  }
  std::printf("iconpainter: %d images written to %s\n", written, qPrintable(folder.absolutePath()));
  return 0;
}
