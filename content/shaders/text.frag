// Glyphs in the scene, from their distance field.
#define EXACT_COLORS
#include "surface.glsl"

uniform vec4 _Color = 1.0;
uniform sampler2D _MainTex;

void main() {
  float field = texture(_MainTex, vUv).a;
  float cover = clamp((field - 0.5) / max(fwidth(field), 1e-4) + 0.5, 0.0, 1.0);
  vec4 paint = _Color * vColor;
  finish(toLinear(paint.rgb), paint.a * cover);
}
