// The billows and the flat base of a puff that cloud.vert has lit.
uniform sampler2D _MainTex;

in vec3 vNormal;
in vec2 vUv;
centroid in vec4 vColor;

out vec4 oColor;

void main() {
  vec4 puff = texture(_MainTex, vUv);
  oColor = vec4(vColor.rgb * (1.0 + dot(puff.rg - 0.5, vNormal.xy)),
                puff.a * vColor.a * smoothstep(0.0, 1.0, vNormal.z));
}
