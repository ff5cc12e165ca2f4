// A replacement shader: everything in shades of green, whatever the light.
#include "surface.glsl"

uniform vec4 _Color = 1.0;
uniform float _Bright = 0.0;
uniform float _Brightness = 1.0;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Placement;

void main() {
  vec4 paint = _Color * vColor;
#ifdef HAS_MainTex
  paint *= texture(_MainTex, placed(_MainTex_Placement));
#endif
  float facing = abs(dot(normalize(vNormal), normalize(vPosition)));
  float level = dot(paint.rgb, vec3(0.3, 0.5, 0.2)) * (0.3 + 0.4 * facing);
  level *= mix(1.0, _Brightness, _Bright);
  finish(toLinear(vec3(0.25, 1.0, 0.3) * level), paint.a);
}
