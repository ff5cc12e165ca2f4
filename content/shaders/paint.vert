// The painter's triangles, given in pixels.
uniform mat4 uModel;

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEdgeColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aBlur;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vEdgeColor;
flat out vec4 vShape;
flat out float vBlur;

void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vEdgeColor = vec4(aEdgeColor.rgb * aEdgeColor.a, aEdgeColor.a);
  vShape = aShape;
  vBlur = aBlur;
  gl_Position = uModel * vec4(aPosition, 0.0, 1.0);
}
