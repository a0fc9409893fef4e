#pragma once

namespace engine {

// One kind of path: how fast and how wide its moves are printed and the type name the
// layer planner writes after ";TYPE:". A plain value; the name points to a constant text.
struct GCodePathConfig {
  int speed = 0;           // speed of the moves, mm/s
  int lineWidth = 0;       // width of the extruded line, micrometres; 0 for travel
  const char* name = "";   // type name, one of the path type names
  bool spiralize = false;  // printed with a continuously rising Z (spiralize mode)

  GCodePathConfig() = default;
  GCodePathConfig(int speed, int lineWidth, const char* name, bool spiralize = false)
      : speed(speed), lineWidth(lineWidth), name(name), spiralize(spiralize)
  {
  }
};

}  // namespace engine
