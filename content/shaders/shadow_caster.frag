// Only the depth counts.
#include "surface.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_Placement;

void main() {
#if defined(BLEND_Cutout) && defined(HAS_MainTex)
  if (texture(_MainTex, placed(_MainTex_Placement)).a < 0.5) discard;
#endif
}
