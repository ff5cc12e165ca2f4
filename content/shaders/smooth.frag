// Stretches a smaller picture over the screen and softens the steps along its edges: where the
// brightness changes, it blends along the edge, never across it.
uniform sampler2D _MainTex;
uniform vec4 _Texel;  // xy: one of the picture's pixels, in texture units

in vec2 vUv;
out vec4 fragColor;

const float kFaintest = 1.0 / 128.0;  // a step of brightness below this is left alone
const float kLongest = 4.0;           // pixels along an edge that are blended

float brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 offset) { return texture(_MainTex, vUv + offset * _Texel.xy).rgb; }

void main() {
  vec3 middle = at(vec2(0.0));
  // Between pixels, so that each reads four.
  float nw = brightness(at(vec2(-0.5, -0.5)));
  float ne = brightness(at(vec2(0.5, -0.5)));
  float sw = brightness(at(vec2(-0.5, 0.5)));
  float se = brightness(at(vec2(0.5, 0.5)));
  float own = brightness(middle);
  float darkest = min(own, min(min(nw, ne), min(sw, se)));
  float brightest = max(own, max(max(nw, ne), max(sw, se)));

  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float damping = max((nw + ne + sw + se) * 0.03125, kFaintest);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongest, kLongest);

  vec3 near = 0.5 * (at(along * (-1.0 / 6.0)) + at(along * (1.0 / 6.0)));
  vec3 far = 0.5 * near + 0.25 * (at(along * -0.5) + at(along * 0.5));
  float farBrightness = brightness(far);
  fragColor = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, 1.0);
}
