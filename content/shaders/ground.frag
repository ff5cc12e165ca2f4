// A map's land and, where the material has waves, its coastal water.
#include "surface.glsl"
#include "cloud_shadow.glsl"
#include "water.glsl"

// Charts of the whole map.
uniform sampler2D _MainTex;  // the colour of open land or of the water
uniform sampler2D _Relief;   // the normal's x and z, openness to the sky, distance from the shore
uniform sampler2D _Cover;    // woods, town, farms
// Patterns that repeat.
uniform sampler2D _Detail;  // mottling, crowns of trees, the two slopes of bumps
uniform sampler2D _Fields;
uniform sampler2D _Streets;

uniform vec4 _Woods;
uniform vec4 _Rock;
uniform vec4 _Sand;
uniform float _Beach;  // m

const float kMapSize = 64000.0;
const float kShoreRange = 160.0;
const float kSharper = -0.6;  // the ground is mostly seen at a slant

void main() {
  vec2 at = vPosition.xz + uEye.xz;
  vec2 turned = vec2(0.8 * at.x + 0.6 * at.y, 0.8 * at.y - 0.6 * at.x);
  vec2 onPlan = at + 260.0 * sin(at.yx / 900.0);
  float away = length(vPosition);

  vec3 base = texture(_MainTex, vUv, kSharper).rgb;
  vec4 relief = texture(_Relief, vUv, kSharper);
  vec3 cover = texture(_Cover, vUv, kSharper).rgb;
  vec4 broad = texture(_Detail, turned / 830.0, kSharper);
  vec4 fine = mix(vec4(0.5), texture(_Detail, at / 47.0, -1.2), 500.0 / (400.0 + away));
#ifndef PLAIN
  fine.r += (texture(_Detail, turned / 5.3, -1.0).r - 0.5) * (40.0 / (40.0 + away));
#endif
  float mottle = broad.r - 0.5;

  // A mirror image of the map has its slopes mirrored too.
  vec2 slope = (relief.rg * 2.0 - 1.0) * sign(1.0 - mod(at / kMapSize + 0.5, 2.0));
  float steep = length(slope);
  vec3 color = base * (1.0 + 0.3 * mottle);

#ifdef HAS_Fields
  vec4 field = texture(_Fields, mix(at, onPlan, 0.35) / 5200.0, kSharper);
  color = mix(color, mix(field.rgb, base, 0.15) * (1.0 + 0.2 * mottle),
              smoothstep(-0.04, 0.04, cover.b - field.a));
#endif
#ifdef HAS_Streets
  vec4 block = texture(_Streets, onPlan / 1024.0, kSharper);
  color = mix(color, block.rgb * (0.92 + 0.7 * mottle), clamp((cover.g - block.a) * mix(30.0, 3.0, min(away / 6000.0, 1.0)) + 0.5, 0.0, 1.0) * min(cover.g * 12.0, 1.0));
#endif
  float wooded = smoothstep(0.47, 0.53, cover.r + 0.25 * mottle + 0.08 * (broad.g - 0.6));
  color = mix(color, mix(_Woods.rgb, 0.6 * base, 0.3) * (0.5 + 0.8 * broad.g + 0.5 * mottle), wooded);
  color = mix(color, _Rock.rgb * (1.0 + mottle), smoothstep(0.68, 0.82, steep + 0.4 * mottle));

  float inland = (relief.a * 2.0 - 1.0) * kShoreRange + 22.0 * mottle;
  vec3 sand = _Sand.rgb * (0.8 + 0.2 * smoothstep(0.0, 12.0, inland));
  color = mix(sand, color, smoothstep(0.7, 1.1, inland / _Beach + mottle));
  color *= 0.75 + 0.5 * fine.r;

  slope += (broad.ba - 0.5) * (0.12 + 0.9 * steep + 0.25 * wooded) + (fine.ba - 0.5) * 0.12;
  vec3 normal = normalize(vec3(slope.x, sqrt(max(1.0 - steep * steep, 0.05)), slope.y));
  float sun = cloudShare() * sunShare(vec3(0.0, 1.0, 0.0));
  vec3 light = toLinear(color) * diffuseLight(normal, sun) * (relief.b * 1.2);

#ifdef HAS_WaterBump1
  float surge = 0.5 + 0.5 * sin(inland * 0.3 - uEye.w * 0.9 + 14.0 * mottle);
  float surf = smoothstep(-0.6 * _Beach, 0.0, inland) * smoothstep(0.55, 0.95, 0.5 * surge + 0.8 * fine.r);
  vec3 water = waterLight(mix(base, vec3(0.95), 0.7 * surf), at, sun);
  light = mix(water, light, clamp(inland / (1.5 + away * 0.002) + 0.5, 0.0, 1.0));
#endif
  finish(light, 1.0);
}
