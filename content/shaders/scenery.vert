// Instanced trees and houses, which sink into the ground towards the end of their reach.
#include "common.glsl"

uniform mat4 uModel;
uniform mat4 uEyeToClip;
uniform float _Reach;  // m

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;          // alpha: how far the instance's tint applies
layout(location = 4) in vec4 aInstancePlace;  // w: yaw
layout(location = 5) in vec3 aInstanceScale;
layout(location = 6) in vec4 aInstanceTint;   // alpha: the lightness of what it does not tint

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
centroid out vec4 vColor;

void main() {
  vec3 foot = aInstancePlace.xyz + uModel[3].xyz;
  float grown = 1.0 - smoothstep(0.6 * _Reach, _Reach, length(foot));
  float yaw = radians(aInstancePlace.w);
  mat3 turn = mat3(cos(yaw), 0.0, -sin(yaw), 0.0, 1.0, 0.0, sin(yaw), 0.0, cos(yaw));
  vec3 local = aPosition * aInstanceScale;
  vPosition = foot + turn * local * grown;
  vNormal = turn * aNormal;
  vColor = vec4(aColor.rgb * mix(vec3(0.6 + 0.45 * aInstanceTint.a), aInstanceTint.rgb, aColor.a), 1.0);
#ifdef HAS_MainTex
  vUv = aUv;
#else
  // On a wall: windows across, and storeys up.
  vUv = aColor.a > 0.5 || aPosition.y > 1.0 ? vec2(0.0) : vec2((local.x + local.z) / 2.8, (local.y - 1.5) / 3.2);
#endif
  gl_Position = uEyeToClip * vec4(vPosition, 1.0);
}
