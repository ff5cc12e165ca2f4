// The painter's boxes, glyphs and pictures, with colours multiplied by their alpha.
uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
flat in vec4 vEdgeColor;
flat in vec4 vShape;
flat in float vBlur;

out vec4 oColor;

void main() {
#if defined(BOXES)
  vec2 beyond = abs(vUv) - vShape.xy + vShape.z;
  float inwards = vShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  float cover = clamp(inwards / (1.0 + vBlur) + 0.5, 0.0, 1.0);
  if (vBlur > 0.0) cover = smoothstep(0.0, 1.0, cover);
  float border = vShape.w > 0.0 ? clamp(vShape.w - inwards + 0.5, 0.0, 1.0) : 0.0;
  oColor = (vEdgeColor * border + vColor * (1.0 - vEdgeColor.a * border)) * cover;
#elif defined(GLYPHS)
  float inwards = (texture(_MainTex, vUv).a - 0.5) * vShape.x + vShape.y;
  oColor = vColor * clamp(inwards * 1.15 + 0.56, 0.0, 1.0);
#elif defined(HAS_MainTex)
  vec4 texel = texture(_MainTex, vUv);
  oColor = vColor * vec4(texel.rgb * texel.a, texel.a);
#else
  oColor = vColor;
#endif
}
