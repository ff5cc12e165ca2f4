// Paint, bare metal and, when blended, glass.
#include "surface.glsl"

uniform vec4 _Color = 1.0;
uniform vec4 _Emission = 0.0;
uniform float _Gloss = 0.3;
uniform float _Metal = 0.0;
uniform float _Reflection = 1.0;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Placement;
uniform sampler2D _DecalTex;
uniform vec4 _DecalTex_Placement;

void main() {
  vec4 paint = _Color * vColor;
#ifdef HAS_MainTex
  paint *= texture(_MainTex, placed(_MainTex_Placement));
#endif
#ifdef HAS_DecalTex
  vec4 decal = texture(_DecalTex, placed(_DecalTex_Placement));
  paint.rgb = mix(paint.rgb, decal.rgb, decal.a);
#endif
  vec3 albedo = toLinear(paint.rgb);
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 view = normalize(vPosition);
  float sun = sunShare(normal);

  float grazing = 1.0 - clamp(dot(normal, -view), 0.0, 1.0);
  grazing *= grazing;
  vec3 mirror = mix(vec3(0.05 * min(_Gloss * 4.0, 1.0)), albedo, _Metal);
  vec3 fresnel = mix(mirror, vec3(1.0), grazing * grazing * _Gloss * _Gloss * 0.8);

  vec3 bounce = reflect(view, normal);
  vec3 blurred = ambientLight(bounce);
  float rough = 1.0 - _Gloss;
  vec3 sharp = mix(blurred * 0.6, skyLight(bounce), smoothstep(-0.02 - rough, rough, bounce.y));
  vec3 reflected = fresnel * mix(blurred, sharp, _Gloss) * _Reflection;

  float width = max(rough * rough * rough * rough, 2e-4);
  float aligned = max(dot(normal, normalize(uToSun.xyz - view)), 0.0);
  float lobe = aligned * aligned * (width - 1.0) + 1.0;
  float glint = min(width / (4.0 * lobe * lobe), 60.0);
  reflected += mirror * uSunLight.rgb * (glint * sun * max(dot(normal, uToSun.xyz), 0.0));

  vec3 light = albedo * (1.0 - 0.7 * _Metal) * diffuseLight(normal, sun) + toLinear(_Emission.rgb);
#ifdef BLEND_Alpha
  // What a pane reflects does not fade with the pane.
  float alpha = min(paint.a + max(reflected.g, reflected.b) * min(paint.a * 20.0, 1.0), 1.0);
  finish((light * paint.a + reflected) / max(alpha, 1e-3), alpha);
#else
  finish(light + reflected, paint.a);
#endif
}
