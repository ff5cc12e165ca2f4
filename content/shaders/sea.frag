// The open sea.
#include "surface.glsl"
#include "cloud_shadow.glsl"
#include "water.glsl"

uniform vec4 _Color = 1.0;

void main() {
  float sun = cloudShare() * sunShare(vec3(0.0, 1.0, 0.0));
  finish(waterLight(_Color.rgb, vPosition.xz + uEye.xz, sun), 1.0);
}
