// A clear sky with its sun.
#include "common.glsl"

in vec3 vDirection;
out vec4 oColor;

void main() {
  vec3 direction = normalize(vDirection);
  float offSun = length(direction - uToSun.xyz);
  float sun = 8.0 * (1.0 - smoothstep(0.009, 0.011, offSun)) + 0.0006 / (offSun * offSun + 0.001);
  oColor = vec4(toScreen(skyLight(direction) + uSunLight.rgb * sun * step(0.0, direction.y)), 1.0);
}
