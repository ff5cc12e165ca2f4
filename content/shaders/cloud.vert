// A puff of a cumulus cloud. Puffs lie many deep, so they are lit here and not for each pixel.
#include "common.glsl"

uniform mat4 uModel;
uniform mat4 uEyeToClip;
uniform vec4 _Color = 1.0;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the way out of the cloud
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;   // red: the height above its base, in radii

out vec3 vPosition;
out vec3 vNormal;  // xy: how the light changes with the slopes of the billows; z: below 1 at the base
out vec2 vUv;
centroid out vec4 vColor;

void main() {
  vPosition = aPosition + uModel[3].xyz;
  float away = length(vPosition);
  vec3 view = vPosition / away;
  float sunlit = clamp(0.5 + 0.55 * dot(normalize(aNormal), uToSun.xyz), 0.0, 1.0);
  float lining = pow(max(dot(view, uToSun.xyz), 0.0), 6.0) * (0.1 + 0.2 * length(aNormal));
  float height = clamp(aColor.r * 1.4 + 0.15, 0.0, 1.0);
  vec3 light = uAmbientLight.rgb * (0.95 + 0.35 * height) +
               uSunLight.rgb * (0.08 + sunlit * (0.3 + 0.36 * height) + lining);
  float haze = hazeAmount(vPosition, away);
  vColor = vec4(toScreen(mix(toLinear(_Color.rgb) * light, hazeLight(view), haze)), aColor.a);

  vec3 right = normalize(vec3(view.z, 0.0, 1e-4 - view.x));
  vec2 sunward = vec2(dot(right, uToSun.xyz), dot(cross(view, right), uToSun.xyz));
  vNormal = vec3(sunward * (0.2 * (1.0 - haze)), 0.5 + aColor.r * 9.0 + 6.0 * view.y * view.y);
  vUv = aUv;
  gl_Position = uEyeToClip * vec4(vPosition, 1.0);
}
