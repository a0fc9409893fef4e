#version 120
// Turns the mask of the marked models (white) into a line just outside their edges: a
// pixel outside the mask takes the line colour when a mask pixel lies within
// lineThickness steps of it; every other pixel stays fully transparent.
uniform sampler2D mask;
uniform vec4 lineColor;
uniform float width;
uniform float height;
uniform float lineThickness;
varying vec2 maskCoord;

// Loop bounds must be constants in this GLSL version; the view asks for at most 3 steps.
const int reach = 3;

bool marked(vec2 at)
{
  return texture2D(mask, at).r > 0.5;
}

void main()
{
  if (marked(maskCoord)) {
    gl_FragColor = vec4(0.0);
    return;
  }
  vec2 texelStep = vec2(1.0 / width, 1.0 / height);
  // Half a step more than asked, so that a thin line still reaches the edge pixel.
  float radius = lineThickness + 0.5;
  for (int i = -reach; i <= reach; ++i) {
    for (int j = -reach; j <= reach; ++j) {
      vec2 offset = vec2(float(i), float(j));
      if (length(offset) <= radius && marked(maskCoord + offset * texelStep)) {
        gl_FragColor = lineColor;
        return;
      }
    }
  }
  gl_FragColor = vec4(0.0);
}
