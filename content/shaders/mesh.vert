// The vertex stage of every shader that has none of its own.
#include "common.glsl"

uniform mat4 uModel;
uniform mat4 uEyeToClip;
// w: m for each metre from the eye that a vertex moves out from the middle of its mesh, xyz, along
// each of the model's axes. Thus a wing seen edge-on keeps its top and bottom a pixel apart.
uniform vec4 uSwelling;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in vec4 aInstancePlace;  // w: yaw
layout(location = 5) in vec3 aInstanceScale;
layout(location = 6) in vec4 aInstanceTint;
#endif

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
centroid out vec4 vColor;

// A projector draws a surface again, and must hit the same depths.
invariant gl_Position;

void main() {
  vec3 position = aPosition;
  vec3 normal = aNormal;
  vColor = aColor;
#ifdef INSTANCED
  float yaw = radians(aInstancePlace.w);
  mat3 turn = mat3(cos(yaw), 0.0, -sin(yaw), 0.0, 1.0, 0.0, sin(yaw), 0.0, cos(yaw));
  position = turn * (position * aInstanceScale) + aInstancePlace.xyz;
  normal = turn * (normal / aInstanceScale);
  vColor *= aInstanceTint;
#endif
  mat3 axes = mat3(uModel);
  vec3 stretch = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vNormal = normalize(axes * (normal / max(stretch, 1e-12)));
  vPosition = (uModel * vec4(position, 1.0)).xyz;
  vec3 outwards = mat3(normalize(axes[0]), normalize(axes[1]), normalize(axes[2])) * sign(aPosition - uSwelling.xyz);
  vPosition += outwards * (uSwelling.w * length(vPosition));
  vUv = aUv;
  gl_Position = uEyeToClip * vec4(vPosition, 1.0);
}
