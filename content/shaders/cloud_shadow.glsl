// The share of the sunlight that gets past the clouds to a point below them.
uniform sampler2D _CloudShadows;
uniform float _CloudBase;

// The view without fog is the tactical map, which shows no clouds.
float cloudShare() {
#if defined(PLAIN) || !defined(FOG)
  return 1.0;
#else
  vec3 place = vPosition + uEye.xyz;
  vec2 overhead = place.xz + uToSun.xz * (max(_CloudBase - place.y, 0.0) / max(uToSun.y, 0.25));
  return 0.25 + 0.75 * textureLod(_CloudShadows, overhead / 48000.0, 0.0).r;
#endif
}
