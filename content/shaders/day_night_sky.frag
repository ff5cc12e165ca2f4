// The sky of a battle: its gradient, the glow on the horizon, sun, moon, stars and high cloud.
#include "common.glsl"

uniform vec3 _ToSun;
uniform vec3 _ToMoon;
uniform vec4 _TintColor;     // the glow around the sun
uniform vec4 _HorizonColor;  // a band that is widest under the sun
uniform vec4 _MoonColor;     // its alpha also brings out the stars
uniform sampler2D _MainTex;
uniform mat4 uModel;  // from the corners of the picture to directions

in vec3 vDirection;
out vec4 oColor;

const float kHorizonDistance = 1.8e5;  // m
const float kCirrusHeight = 11000.0;  // m
const float kCirrusTile = 90000.0;    // m

vec3 chance(vec3 cell) {
  cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
  cell += dot(cell, cell.yxz + 33.33);
  return fract((cell.xxy + cell.yxx) * cell.zyx);
}

// At most one in each cell of a grid that turns with the night.
float stars(vec3 direction) {
  vec3 across = normalize(cross(_ToSun, _ToMoon));
  vec3 place = direction * mat3(_ToSun, across, cross(_ToSun, across)) * 70.0;
  vec3 luck = chance(floor(place));
  float glow = max(1.0 - 7.0 * length(fract(place) - 0.2 - 0.6 * luck), 0.0);
  float rank = fract(luck.x * 37.0);
  return glow * glow * (0.05 + 1.5 * rank * rank * rank * rank);
}

float moon(vec3 direction) {
  vec3 off = (direction - _ToMoon) / 0.016;
  vec3 blot = abs(fract(off * 0.8 + off.yzx * off.zxy) - 0.5);
  float seas = 0.6 + 0.5 * (blot.x + blot.y + blot.z);
  return 1.3 * seas * (1.0 - smoothstep(0.93, 1.0, length(off))) + 0.05 / (1.0 + 0.2 * dot(off, off));
}

void main() {
  vec3 direction = normalize(vDirection);
  float aboveHorizon = direction.y + max(uEye.y, 0.0) / kHorizonDistance;
  float up = clamp(aboveHorizon, 0.0, 1.0);
  vec3 light = skyLight(direction, up);

  float sunward = dot(direction, _ToSun) * 0.5 + 0.5;
  sunward *= sunward;
  float band = smoothstep(0.0, 0.035, up) / (1.0 + up * up * mix(260.0, 45.0, sunward));
  light = mix(light, toLinear(_HorizonColor.rgb), band * _HorizonColor.a * (0.15 + 0.85 * sunward));

  // The sun is measured on the picture where it is ahead, so that it stays round towards the edges
  // as a lens shows it, rather than stretched as the picture's flat projection would have it.
  vec3 offSun = direction - _ToSun;
  vec3 ahead = normalize(mat3(uModel)[2]);
  float sunAhead = dot(_ToSun, ahead);
  if (sunAhead > 0.2) {
    offSun = (direction / dot(direction, ahead) - _ToSun / sunAhead) * sunAhead;
  }
  float squared = dot(offSun, offSun);
  float disc = 12.0 * (1.0 - smoothstep(0.9e-4, 1.4e-4, squared));
  vec3 bodies = toLinear(_TintColor.rgb) * _TintColor.a * (disc + 0.004 / (squared + 0.004));
  bodies += toLinear(_MoonColor.rgb) * _MoonColor.a * (moon(direction) + stars(direction) * min(up * 5.0, 1.0));
  light += bodies * smoothstep(-0.012, 0.012, aboveHorizon);

#if defined(HAS_MainTex) && !defined(PLAIN)
  vec2 overhead = uEye.xz + direction.xz * (max(kCirrusHeight - uEye.y, 2000.0) / (up + 0.06));
  float cirrus = texture(_MainTex, overhead / kCirrusTile).a * smoothstep(0.01, 0.2, up);
  light = mix(light, uAmbientLight.rgb + 0.55 * uSunLight.rgb, cirrus * 0.6);
#endif
  // A little noise hides the steps of the gradient.
  oColor = vec4(toScreen(light) + (fract(dot(gl_FragCoord.xy, vec2(0.755, 0.57))) - 0.5) / 255.0, 1.0);
}
