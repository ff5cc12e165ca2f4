// The meshes and textures that come with the engine.

#include "engine/content/library.h"
#include "engine/math/noise.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

// Shared by the disc, sphere and cylinder. It must stay even, as the sphere uses half of it for
// its rows.
constexpr int kSides = 32;

// Side 0 is {1, 0} and side 8 is {0, 1}. Side kSides comes round to side 0, which the seams below
// rely on.
Vec2 onCircle(int side) {
  const float degrees = 360.f * static_cast<float>(side) / kSides;
  return {cosDeg(degrees), sinDeg(degrees)};
}

Mat4 turned(Vec3 degrees, Vec3 offset) {
  Mat4 matrix = glm::mat4_cast(fromEuler(degrees));
  // The offset is turned as well, so callers give it in the shape's own axes, before the turn.
  matrix[3] = Vec4(fromEuler(degrees) * offset, 1);
  return matrix;
}

Mesh quad() {
  Mesh mesh;
  mesh.addFace({-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0});
  return mesh;
}

Mesh disc() {
  Mesh mesh;
  mesh.add({{}, -kForward, Vec2(0.5f)});
  for (int i = 0; i < kSides; ++i) {
    const Vec2 rim = onCircle(i) / 2.f;
    mesh.add({{rim, 0}, -kForward, {0.5f + rim.x, 0.5f - rim.y}});
    // Vertex 0 is the centre, so rim corner i is vertex 1 + i. For i = 31 the modulo leads back to
    // vertex 1.
    mesh.addTriangle(0, 1 + (i + 1) % kSides, 1 + i);
  }
  return mesh;
}

Mesh cube() {
  Mesh mesh;
  // Four turns about y make the sides and two about x the top and bottom. Each quad is first moved
  // half a unit the way it faces.
  for (const Vec2 turn : {Vec2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}}) {
    mesh.append(quad(), turned({turn, 0}, -kForward / 2.f));
  }
  return mesh;
}

Mesh sphere() {
  Mesh mesh;
  for (int row = 0; row <= kSides / 2; ++row) {
    // Runs to kSides inclusive: the seam needs two vertices in one place, one with u 0 and one
    // with u 1.
    for (int side = 0; side <= kSides; ++side) {
      const Vec2 flat = onCircle(side) * onCircle(row).y;
      // Row angles start at the top pole, with x as the height and y as the ring's radius: row 0
      // is the pole, row 8 the equator, row 16 the bottom.
      const Vec3 normal(flat.x, onCircle(row).x, flat.y);
      mesh.add({normal / 2.f, normal, Vec2(side, 2 * row) / float{kSides}});
    }
  }
  mesh.joinGrid(kSides + 1, kSides / 2 + 1);
  return mesh;
}

Mesh cylinder() {
  Mesh mesh;
  for (const float v : {0.f, 1.f}) {
    for (int side = 0; side <= kSides; ++side) {
      const Vec3 normal(onCircle(side).x, 0, onCircle(side).y);
      mesh.add({normal / 2.f + kUp * (0.5f - v), normal, {static_cast<float>(side) / kSides, v}});
    }
  }
  mesh.joinGrid(kSides + 1, 2);
  // The caps bring their own vertices and normals, so the edge between them and the wall stays
  // sharp.
  for (const float pitch : {90.f, 270.f})
    mesh.append(disc(), turned({pitch, 0, 0}, -kForward / 2.f));
  return mesh;
}

Color softDot(Vec2 uv) {
  // The bounds run backwards, so alpha falls with distance. At 0.5 from the centre just 0.05 of
  // the 0.6 span is left, and squaring brings that close to nothing.
  return colors::kWhite.withAlpha(square(smoothFraction(0.55f, -0.05f, length(uv - 0.5f))));
}

Color softBand(Vec2 uv) {
  // Depends on v alone, which on a ribbon runs across the band, so both its edges fade out.
  return colors::kWhite.withAlpha(smoothFraction(0.5f, 0.05f, std::abs(uv.y - 0.5f)));
}

Color puff(Vec2 uv) {
  const float billows = fractalNoise(uv * 4.5f, 4);
  const float fromCenter = length(uv - 0.5f);
  // Noise added to the distance makes the outline ragged: where it is high, the puff thins out
  // nearer the centre. The second factor reaches zero at 0.5, whatever the noise, so no smoke is
  // cut off at the texture's border.
  const float density = smoothFraction(0.46f, 0.1f, fromCenter + 0.14f * billows) *
                        fractionOf(0.5f, 0.42f, fromCenter);
  return colors::kWhite.scaled(0.9f - 0.14f * billows).withAlpha(density);
}

void addMesh(std::string_view path, Mesh (*make)()) {
  // Registers a maker, so the mesh is built when the library calls it and not at registration.
  Library<Mesh>::add(path, [make] { return std::make_shared<Mesh>(make()); });
}

void addTexture(std::string_view path, int side, Color (*colorAt)(Vec2)) {
  Library<Texture>::add(
      path, [=] { return Texture::generated(side, side, colorAt, Texture::Wrap::Clamp); });
}

}  // namespace

RESOURCES(stock) {
  addMesh("meshes/quad", quad);
  addMesh("meshes/disc", disc);
  addMesh("meshes/cube", cube);
  addMesh("meshes/sphere", sphere);
  addMesh("meshes/cylinder", cylinder);
  addTexture("textures/white", 1, [](Vec2) { return colors::kWhite; });
  addTexture("textures/softDot", 64, softDot);
  addTexture("textures/softBand", 32, softBand);
  addTexture("textures/puff", 128, puff);
}

}  // namespace skyrend
