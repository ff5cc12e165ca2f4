// A projector's picture on a surface that is already drawn.
#include "surface.glsl"

uniform mat4 uEyeToPicture;
uniform vec4 _Color = 1.0;
uniform sampler2D _ShadowTex;
uniform sampler2D _MainTex;

void main() {
  vec3 place = (uEyeToPicture * vec4(vPosition, 1.0)).xyz;
  vec2 uv = place.xy * vec2(0.5, -0.5) + 0.5;
#ifdef HAS_ShadowTex
  vec4 paint = _Color * texture(_ShadowTex, uv);
#else
  vec4 paint = _Color * texture(_MainTex, uv);
#endif
  float depth = place.z * 0.5 + 0.5;
  bool inside = all(lessThan(abs(place), vec3(1.0)));
  oColor = vec4(paint.rgb, inside ? paint.a * (1.0 - depth * depth) : 0.0);
}
