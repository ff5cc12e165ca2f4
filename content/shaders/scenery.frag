// Foliage from a texture, or a house with windows.
#include "surface.glsl"
#include "cloud_shadow.glsl"

uniform sampler2D _MainTex;

void main() {
  vec3 normal = normalize(vNormal);
  float sun = cloudShare();
#ifdef HAS_MainTex
  vec4 paint = vColor * texture(_MainTex, vUv);
  paint.a *= 1.25;  // or small mipmaps would thin the leaves away
#else
  vec2 pane = step(abs(fract(vUv) - 0.55), vec2(0.2, 0.22));
  float window = mix(pane.x * pane.y, 0.18, smoothstep(0.1, 0.4, length(fwidth(vUv))));
  vec4 paint = vec4(vColor.rgb * (1.0 - 0.6 * window), 1.0);
  sun *= sunShare(normal);
#endif
  finish(toLinear(paint.rgb) * diffuseLight(normal, sun), paint.a);
}
