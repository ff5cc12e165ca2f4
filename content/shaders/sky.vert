// One triangle behind everything, with the direction of view at its corners.
#include "common.glsl"

uniform mat4 uModel;  // from the corners of the picture to directions

out vec3 vDirection;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vDirection = mat3(uModel) * vec3(corner, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}
