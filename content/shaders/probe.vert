// One point, to ask whether anything solid lies in front of it.
uniform mat4 uModel;  // its last column is the point in clip space

void main() {
  gl_Position = uModel[3];
  gl_PointSize = 3.0;
}
