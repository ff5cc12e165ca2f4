// Displays, flames and smoke.
#define EXACT_COLORS
#include "surface.glsl"

uniform vec4 _Color = 1.0;
uniform vec4 _TintColor = 1.0;
uniform float _Daylight = 0.0;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Placement;

void main() {
  vec4 paint = _Color * _TintColor * vColor;
#ifdef HAS_MainTex
  paint *= texture(_MainTex, placed(_MainTex_Placement));
#endif
  vec3 daylight = min(uAmbientLight.rgb + 0.55 * uSunLight.rgb, 1.0);
  finish(toLinear(paint.rgb) * mix(vec3(1.0), daylight, _Daylight), paint.a);
}
