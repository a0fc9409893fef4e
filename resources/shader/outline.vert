#version 120
// The quad's corners arrive as clip-space positions with identity matrices.
varying vec2 maskCoord;

void main()
{
  gl_Position = vec4(gl_Vertex.xy, 0.0, 1.0);
  maskCoord = (gl_Vertex.xy + 1.0) * 0.5;
}
