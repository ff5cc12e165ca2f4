// A clear sky with its sun.
#include "common.glsl"

uniform mat4 uModel;  // from the corners of the picture to directions

in vec3 vDirection;
out vec4 oColor;

void main() {
  vec3 direction = normalize(vDirection);
  // The sun is measured on the picture where it is ahead, so that it stays round towards the edges
  // as a lens shows it, rather than stretched as the picture's flat projection would have it.
  vec3 off = direction - uToSun.xyz;
  vec3 ahead = normalize(mat3(uModel)[2]);
  float sunAhead = dot(uToSun.xyz, ahead);
  if (sunAhead > 0.2) off = (direction / dot(direction, ahead) - uToSun.xyz / sunAhead) * sunAhead;
  float offSun = length(off);
  float sun = 8.0 * (1.0 - smoothstep(0.009, 0.011, offSun)) + 0.0006 / (offSun * offSun + 0.001);
  oColor = vec4(toScreen(skyLight(direction) + uSunLight.rgb * sun * step(0.0, direction.y)), 1.0);
}
