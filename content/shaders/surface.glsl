// The inputs, the light and the output of a fragment of a mesh.
#include "common.glsl"

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
centroid in vec4 vColor;

out vec4 oColor;

vec2 placed(vec4 placement) { return vUv * placement.xy + placement.zw; }

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;  // two cascades, side by side

float sunShare(vec3 normal) {
  float away = length(vPosition);
  vec3 inner = (uEyeToShadow[0] * vec4(vPosition + normal * (2.0 * uShadowTexels.x), 1.0)).xyz;
  vec3 outer = (uEyeToShadow[1] * vec4(vPosition + normal * (2.0 * uShadowTexels.y), 1.0)).xyz;
  bool isInner = max(max(abs(inner.x), abs(inner.y)), abs(inner.z)) < 0.98;
  vec3 place = isInner ? inner : outer;
  float fade = max(away / uToSun.w, isInner ? 0.0 : max(abs(place.x), abs(place.y)));
  place = place * vec3(0.25, 0.5, 0.5) + vec3(isInner ? 0.25 : 0.75, 0.5, 0.5);
  vec3 a = vec3(0.4, 0.3, 0.0) * uSunLight.w;
  vec3 b = vec3(-0.15, 0.8, 0.0) * uSunLight.w;
  float lit = textureLod(uShadowMap, place + a, 0.0) + textureLod(uShadowMap, place - a, 0.0) +
              textureLod(uShadowMap, place + b, 0.0) + textureLod(uShadowMap, place - b, 0.0);
  return mix(lit / 4.0, 1.0, smoothstep(0.8, 1.0, fade));
}
#else
float sunShare(vec3 normal) { return 1.0; }
#endif

vec3 lampLight(vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef LAMPS
  for (int i = 0; i < 4; ++i) {
    vec3 toLamp = uLampPlace[i].xyz - vPosition;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared + 1e-6);
    float reach = max(1.0 - squared * uLampPlace[i].w, 0.0);
    float edge = uLampCone[i].w;
    float cone = smoothstep(edge, mix(edge, 1.0, 0.4), dot(-toLamp, uLampCone[i].xyz));
    sum += uLampLight[i].rgb * (reach * reach * cone * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0));
  }
#endif
  return sum;
}

// The sky from above, and from below the sunlight that the ground throws back.
vec3 ambientLight(vec3 normal) {
  vec3 ground = uAmbientLight.rgb * 0.5 + uSunLight.rgb * (0.1 * max(uToSun.y, 0.0));
  return mix(ground, uAmbientLight.rgb, normal.y * 0.5 + 0.5);
}

vec3 diffuseLight(vec3 normal, float sun) {
  return uSunLight.rgb * (sun * max(dot(normal, uToSun.xyz), 0.0)) + ambientLight(normal) +
         lampLight(normal);
}

// Sends the fragment through the haze and readies it for the material's kind of blending.
void finish(vec3 light, float alpha) {
#ifdef FOG
  float away = length(vPosition);
  float haze = hazeAmount(vPosition, away);
#if defined(BLEND_Additive) || defined(BLEND_Multiply)
  alpha *= 1.0 - haze;
#else
  light = mix(light, hazeLight(vPosition / away), haze);
#endif
#endif

#ifdef EXACT_COLORS
  vec3 color = sqrt(light);
#else
  vec3 color = toScreen(light);
#endif

#if defined(BLEND_Cutout)
  if (alpha < 0.5) discard;
  oColor = vec4(color, 1.0);
#elif defined(BLEND_Opaque)
  oColor = vec4(color, 1.0);
#elif defined(BLEND_Multiply)
  oColor = vec4(mix(vec3(1.0), color, alpha), 1.0);
#else
  oColor = vec4(color, clamp(alpha, 0.0, 1.0));
#endif
}
