// Water of a given colour, which mirrors the sky and the sun.
uniform sampler2D _WaterBump1;
uniform vec4 _WaterBump1_Placement;
uniform sampler2D _WaterBump2;
uniform vec4 _WaterBump2_Placement;
uniform sampler2D _WaterTex2;  // patches of rougher and calmer sea
uniform vec4 _WaterTex2_Placement;

vec3 waterLight(vec3 color, vec2 at, float sun) {
  vec2 turned = vec2(0.8 * at.x + 0.6 * at.y, 0.8 * at.y - 0.6 * at.x);
  float wind = texture(_WaterTex2, turned * _WaterTex2_Placement.xy + 0.02 * _WaterTex2_Placement.zw).r;
  vec2 ripples = texture(_WaterBump1, at * _WaterBump1_Placement.xy + _WaterBump1_Placement.zw).rg;
  vec2 swell = texture(_WaterBump2, turned * _WaterBump2_Placement.xy + _WaterBump2_Placement.zw + wind, -0.7).rg;
  float away = length(vPosition);
  vec3 view = vPosition / away;
  vec2 slope = (0.5 * (ripples - 0.5) + 0.3 * (swell - 0.5)) * (0.5 + wind);
  vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

  // Waves too small to see still tilt the sea towards the eye, and spread the sun's glitter.
  float grazing = 1.0 - clamp(dot(normal, -view) + 0.05 + 0.08 * wind, 0.0, 1.0);
  float fresnel = 0.02 + 0.8 * grazing * grazing * grazing * grazing * grazing;
  vec3 bounce = reflect(view, normal);
  bounce.y = abs(bounce.y) * 0.85 + 0.13;
  float width = 0.002 + (0.01 + 0.03 * wind) * away / (away + 900.0);
  float aligned = max(dot(normal, normalize(uToSun.xyz - view)), 0.0);
  float lobe = aligned * aligned * (width - 1.0) + 1.0;
  float glitter = width / (lobe * lobe) * (0.005 + 0.1 * fresnel) * smoothstep(-0.02, 0.03, uToSun.y);

  // Faces that tilt towards the eye are darker, and the steepest crests break.
  float shade = 0.65 + 0.4 * wind + 1.8 * dot(slope + 0.5 * (swell - 0.5), view.xz + 0.3);
  float foam = smoothstep(0.33, 0.55, (swell.x - 0.5) + 0.5 * (ripples.y - 0.5) + 0.35 * (wind - 0.5));
  vec3 body = mix(toLinear(color) * max(shade, 0.2), vec3(0.6), 0.5 * foam) *
              diffuseLight(normal, 0.4 + 0.6 * sun);
  return mix(body, skyLight(normalize(bounce)), fresnel) + uSunLight.rgb * (glitter * sun);
}
