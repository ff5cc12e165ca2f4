// Concrete, and the paint on it.
#include "surface.glsl"
#include "cloud_shadow.glsl"

uniform sampler2D _MainTex;

void main() {
  vec4 paint = vColor * texture(_MainTex, vUv, -1.0);
  vec3 up = vec3(0.0, 1.0, 0.0);
  finish(toLinear(paint.rgb) * diffuseLight(up, cloudShare() * sunShare(up)), paint.a);
}
