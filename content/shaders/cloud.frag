// A puff of a cumulus cloud. The vertex colour's red is its height above the cloud's base.
#include "surface.glsl"

uniform vec4 _Color = 1.0;
uniform sampler2D _MainTex;

void main() {
  vec4 puff = texture(_MainTex, vUv);
  vec3 view = normalize(vPosition);
  vec3 right = normalize(vec3(view.z, 0.0, 1e-4 - view.x));
  vec2 billow = puff.rg - 0.5;
  vec3 normal = normalize(vNormal + 0.6 * (right * billow.x + cross(view, right) * billow.y));

  float sunlit = smoothstep(-0.7, 0.9, dot(normal, uToSun.xyz));
  float lining = pow(max(dot(view, uToSun.xyz), 0.0), 6.0) * (0.12 + 0.3 * smoothstep(0.4, 1.3, length(vNormal)));
  float height = smoothstep(-0.05, 0.4, vColor.r);
  vec3 light = uAmbientLight.rgb * (0.95 + 0.35 * height) +
               uSunLight.rgb * (0.08 + sunlit * (0.3 + 0.4 * height) + lining);
  float flatBase = mix(smoothstep(-0.06, 0.05, vColor.r), 1.0, view.y * view.y);
  finish(toLinear(_Color.rgb) * light, puff.a * vColor.a * flatBase);
}
