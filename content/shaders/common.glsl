// What every shader of the scene knows. Positions are relative to the eye, along the world's axes.
//
// A material's uniforms begin with an underscore, and may be given the value that they have when the
// material is silent: `uniform float _Gloss = 0.3;`. For each texture that the material has, a
// macro such as HAS_MainTex is defined; so are BLEND_Alpha and its kin, FOG, SHADOWS, LAMPS,
// INSTANCED and, at the lowest quality, PLAIN, where they apply.

layout(std140) uniform View {
  mat4 uEyeToShadow[2];
  vec4 uEye;           // from the world's zero; w: the time in seconds
  vec4 uToSun;         // w: the distance at which shadows end
  vec4 uSunLight;      // w: the size of a shadow texel, as a fraction of the map
  vec4 uAmbientLight;
  vec4 uSkyLight;
  vec4 uFogLight;      // w: density at the height of the eye
  vec4 uShadowTexels;  // xy: their size in each cascade, in metres
  vec4 uLampPlace[4];  // w: 1 / range squared
  vec4 uLampLight[4];
  vec4 uLampCone[4];   // w: the cosine of half its angle
};

const float kHazeHeight = 2600.0;  // m over which it thins to a third

vec3 toLinear(vec3 color) { return color * color; }

// With a shoulder, so that bright things keep their hue and shape.
vec3 toScreen(vec3 light) {
  vec3 over = max(light - 0.7, 0.0);
  return sqrt(max(light - over, 0.0) + over / (1.0 + over * 3.0));
}

// The haze is brighter and warmer towards the sun.
vec3 hazeLight(vec3 direction) {
  float towards = max(dot(direction, uToSun.xyz), 0.0);
  towards *= towards;
  towards *= towards;
  return uFogLight.rgb + uSunLight.rgb * (0.05 * towards + 0.09 * towards * towards * towards);
}

// `up` is the sine of the angle above the horizon.
vec3 skyLight(vec3 direction, float up) {
  float low = 1.0 - up;
  float low2 = low * low;
  float low8 = low2 * low2 * low2 * low2;
  return mix(uSkyLight.rgb, hazeLight(direction), 0.3 * low2 + 0.4 * low8 + 0.3 * low8 * low8 * low8);
}

vec3 skyLight(vec3 direction) { return skyLight(direction, max(direction.y, 0.0)); }

// How much of a point is lost in air that thins with height. Before the world ends, all of it is.
float hazeAmount(vec3 position, float away) {
  float rise = position.y / kHazeHeight;
  float thinning = abs(rise) < 0.01 ? 1.0 : (1.0 - exp(-max(rise, -12.0))) / rise;
  return 1.0 - exp(-uFogLight.w * away * thinning) * (1.0 - smoothstep(4.0e4, 1.15e5, away));
}
