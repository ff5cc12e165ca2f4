/*
 * Plants trees over the map as instances of one mesh of three cards. Their picture has two halves,
 * a side view for the upright cards and a view from above for the level one, and each face is
 * mapped to its half. For each plot, a grid of 20 m cells is walked and at most one tree set in
 * each, as the land cover there decides.
 */
#include "builders/maps/drawing/scenery.h"
#include "engine/math/noise.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr float kSpacing = 20;         // m, in a wood
constexpr float kStrayTrees = 0.012f;  // the share of open ground that has one
constexpr float kCard = 256;           // pixels

// The picture holds a tree from the side and, to its right, from above.

void paintFoliage(Painter& painter, Vec2 center, Vec2 radii, Vec2 toLight, Color leaf,
                  RandomStream& random) {
  for (int bough = 0; bough < 34; ++bough) {
    const Vec2 out = random.insideUnitCircle();
    for (int i = 0; i < 46; ++i) {
      const Vec2 within = random.insideUnitCircle();
      // Lit by the bough's place in the crown and by the dab's place in the bough, so that each
      // bough looks round.
      const float light = 1 + 0.22f * dot(out, toLight) + 0.26f * dot(within, toLight);
      painter.circle(center + out * radii + within * 27.f, random.range(2.5f, 6),
                     leaf.scaled(light * random.range(0.85f, 1.15f)));
    }
  }
}

void paintFronds(Painter& painter, Vec2 crown, float droop, Color leaf, RandomStream& random) {
  constexpr int kFronds = 15;
  constexpr int kLeaflets = 16;
  for (int frond = 0; frond < kFronds; ++frond) {
    const float angle = (static_cast<float>(frond) + random.value()) * 360 / kFronds;
    // Up is negative in the picture. A droop of 1 squeezes the ring of fronds to 0.6 of its height
    // for the side view; 0 leaves a circle for the view from above.
    const Vec2 way(sinDeg(angle), -cosDeg(angle) * (1 - 0.4f * droop));
    const Color color = leaf.scaled(random.range(0.9f, 1.45f));
    for (int i = 1; i <= kLeaflets; ++i) {
      const float along = static_cast<float>(i) / kLeaflets;
      // The sag grows with the square: 12 pixels halfway along, 48 at the tip.
      const Vec2 point = crown + way * (105 * along) + Vec2(0, 48 * droop * square(along));
      const Vec2 across = Vec2(-way.y, way.x) * (15 * sinDeg(20 + 145 * along));
      for (const float side : {-1.f, 1.f}) {
        painter.line(point, point + across * side + way * 8.f + Vec2(0, 7 * droop), 5, color);
      }
    }
  }
}

void paintTree(Painter& painter, MapSheet::Tree tree, Color leaf) {
  constexpr Color kBark = Color::hex(0x54473a);
  constexpr float kMiddle = kCard / 2;
  const Vec2 fromAbove(kCard + kMiddle, kMiddle);
  // A fixed seed, so the same tree is painted every time.
  RandomStream random(3);
  if (tree == MapSheet::Tree::Palm) {
    painter.line({kMiddle, kCard}, {kMiddle, 70}, 8, kBark.scaled(1.4f));
    paintFronds(painter, {kMiddle, 70}, 1, leaf, random);
    paintFronds(painter, fromAbove, 0, leaf, random);
  } else {
    painter.line({kMiddle, kCard}, {kMiddle, kMiddle}, 13, kBark);
    // Reaches at most 92 + 27 + 6 = 125 pixels to each side, within the 128 it has before the
    // other view begins.
    paintFoliage(painter, {kMiddle, 116}, {92, 78}, {0, -1}, leaf, random);
    paintFoliage(painter, fromAbove, {88, 88}, {0.5f, -0.5f}, leaf.scaled(1.08f), random);
  }
}

/// Two crossed cards and a level one through the crown; 1 m tall.
Mesh treeCards(float crownHeight) {
  Mesh mesh;
  for (const Vec3 half : {kRight / 2.f, kForward / 2.f}) {
    mesh.addFace(kUp - half, kUp + half, half, -half);
  }
  const auto corner = [&](float x, float z) { return Vec3(x / 2, crownHeight, z / 2); };
  mesh.addFace(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    // The first eight vertices are those of the two upright faces and take the left half of the
    // picture; the rest take the right.
    vertex.uv.x = (vertex.uv.x + (i < 8 ? 0.f : 1.f)) / 2;
    // Normals lean out from the trunk instead of standing square to the cards, which shades the
    // crossed cards as one round crown.
    vertex.normal = normalized(horizontal(vertex.position) + kUp * (0.15f + vertex.position.y));
  }
  return mesh;
}

std::vector<Instance> plant(const Geography& geography, Rect plot) {
  std::vector<Instance> trees;
  const glm::ivec2 first = glm::round(plot.corner() / kSpacing);
  const int across = roundToInt(plot.width / kSpacing);
  for (int i = 0; i < across * across; ++i) {
    const glm::ivec2 cell = first + glm::ivec2(i % across, i / across);
    const auto chance = [&](int salt) { return cellNoise(cell.x, cell.y, salt); };
    const Vec2 point = (Vec2(cell) + Vec2(chance(1), chance(2))) * kSpacing;
    const LandCover cover = geography.coverAt(point);
    // Woods of 0.4 give 0.012 + 0.6 * 0.0256, about 0.027. Woods of 0 give no strays, which leaves
    // only the trees of a town. From 0.5 up every cell has its tree.
    const float strays = cover.woods > 0 ? kStrayTrees + 0.6f * square(square(cover.woods)) : 0;
    if (cover.woods < 0.5f && chance(3) > strays + 0.07f * cover.town) continue;
    const float height = (cover.woods < 0.5f ? 9.f : 13.f) + 8 * chance(4);
    // Trees in a wood are about 16 to 26 m wide on cells of 20 m, so that their crowns close.
    const float width = height * (cover.woods < 0.5f ? 0.95f : 1.25f);
    const float light = 0.78f + 0.22f * chance(5);
    trees.push_back({geography.surfaceAt(point) - kUp * 0.5f,
                     360 * chance(6),
                     {width, height, width},
                     Color{0.92f + 0.16f * chance(7), 1, 0.9f}.scaled(light)});
  }
  return trees;
}

}  // namespace

// Each trunk stays within its own cell and so within its plot, hence no `stray`. The level card
// sits where the crown is painted: 116 of 256 pixels down is about 0.55 of the height.
std::shared_ptr<SceneryKit> SceneryKit::trees(const std::shared_ptr<const Geography>& geography) {
  const MapSheet::Tree tree = geography->sheet().cover.tree;
  const Color leaf = geography->sheet().palette.woods.scaled(1.3f);
  auto kit = std::make_shared<SceneryKit>(SceneryKit{
      .mesh = treeCards(tree == MapSheet::Tree::Palm ? 0.7f : 0.55f),
      .material = *Library<Material>::get("materials/Tree"),
      .plotSize = 400,
      .reach = 1700,
      .stray = 0,
      .populate = [geography](Rect plot) { return plant(*geography, plot); },
  });
  kit->material.setTexture("_MainTex", Texture::painted(2 * kCard, kCard, [=](Painter& painter) {
                             paintTree(painter, tree, leaf);
                           }));
  return kit;
}

}  // namespace skyrend
