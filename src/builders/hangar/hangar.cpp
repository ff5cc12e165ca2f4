// The hangar behind the main menu: an arched shed with its doors open to the airfield. Its middle
// lies at the origin, and the doors are towards -z.

#include "builders/geometry/mesh_shapes.h"
#include "engine/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

// Metres.
constexpr float kHalfWidth = 27;
// The floor uses this for its width too, so it runs 3 m past the feet of the arch on either side.
constexpr float kHalfLength = 30;
constexpr float kHeight = 18;
// Trusses and side windows both step by this, from starts 1.2 m apart, which keeps the panes
// between the trusses.
constexpr float kBay = 6;  ///< from one truss to the next
constexpr float kDoorHalfWidth = 15;
constexpr float kDoorHeight = 9;
constexpr float kSlab = 5;

constexpr Color kSheeting = Color::hex(0x4b565e);
constexpr Color kSteel = Color::hex(0x2b3238);
constexpr Color kTimber = Color::hex(0x86683f);
constexpr Color kOlive = Color::hex(0x4d5538);
constexpr Color kMarking = Color::hex(0xc79a35);

/// On the arch, from the left foot (0) to the right (1), that far in from the sheeting.
Vec3 onArch(float along, float z, float inset = 0) {
  // Half an ellipse, with the inset taken off both of its half-axes. Without an inset, 0 gives x =
  // -27 at the floor and 0.5 gives the crown at 18 m.
  return {-cosDeg(180 * along) * (kHalfWidth - inset), sinDeg(180 * along) * (kHeight - inset), z};
}

/// The lamps hang over the middle, so everything darkens towards the walls.
Mesh lampLit(Mesh mesh) {
  for (Vertex& vertex : mesh.vertices) {
    // Height counts for 0.6 and length for 0.85 of their metres, so the light falls off fastest
    // across the hall. Up to a reach of 5 a vertex keeps its colour, and from 25 on it keeps 42%
    // of it. The shade is set per vertex, so a large face shows only what its corners get.
    const float reach = length(vertex.position * Vec3(1, 0.6f, 0.85f));
    vertex.color = vertex.color.scaled(blend(1, 0.42f, smoothFraction(5, 25, reach)));
  }
  return mesh;
}

std::shared_ptr<Material> concrete() {
  auto material = Material::lit(Color::hex(0x9a9890), 0.45f);
  material->setTexture(
      "_MainTex", Texture::generated(256, 256, [](Vec2 uv) {
        const Vec2 fromJoint = glm::min(uv, 1.f - uv);
        const float joint = smoothFraction(0.002f, 0.008f, std::min(fromJoint.x, fromJoint.y));
        // The seed comes from the place in the texture, so the grain is the same on each run.
        const float grain = RandomStream(roundToInt(uv.x * 9973 + uv.y * 2551093)).value();
        return colors::kWhite.scaled(blend(0.55f, 0.93f + 0.07f * grain, joint));
      }));
  return material;
}

Mesh floorSlabs() {
  // A fixed seed gives the same floor each time. Neighbouring slabs differ by their own tint
  // alone, because lampLit gives corners at the same place the same light.
  RandomStream random(3);
  Mesh floor;
  for (float x = -kHalfLength; x < kHalfLength; x += kSlab) {
    for (float z = -kHalfLength; z < kHalfLength; z += kSlab) {
      floor.addFace({x, 0, z + kSlab}, {x + kSlab, 0, z + kSlab}, {x + kSlab, 0, z}, {x, 0, z},
                    colors::kWhite.scaled(random.range(0.92f, 1)));
    }
  }
  return lampLit(floor);
}

Mesh markings() {
  constexpr float kCircle = 8.5f;
  // The ring lies 1 cm above the floor so that the two do not flicker through each other. The
  // dashes are 2 cm thick and centred on the floor, which brings their tops to the same height.
  Mesh paint = patch(evenly(0, 360, 72), {kCircle, kCircle + 0.22f}, [](float angle, float radius) {
    return Vec3(cosDeg(angle) * radius, 0.01f, sinDeg(angle) * radius);
  });
  for (float z = -kHalfLength; z < kHalfLength; z += 2) {
    // Dashes are 1.2 m long and start every 2 m. Those with their centre within 9.5 m of the
    // middle are left out, so the line stops short of the ring on both sides: the one at -9.4 is
    // dropped and the one at -11.4 stays.
    if (std::abs(z + 0.6f) > kCircle + 1) paint.append(box({0, 0, z + 0.6f}, {0.22f, 0.02f, 1.2f}));
  }
  return lampLit(tinted(paint, kMarking));
}

Mesh sheeting() {
  Mesh shell = patch(evenly(0, 1, 32), evenly(-kHalfLength, kHalfLength, 10),
                     [](float along, float z) { return onArch(along, z); });
  // The end walls are planks of sheeting, short over the doorway.
  RandomStream random(5);
  // Planks of 1.5 m starting at the wall put a joint exactly at x = -15 and 15, the sides of the
  // doorway. A door width that is no multiple of the plank would leave the opening wider or
  // narrower than its posts.
  for (float x = -kHalfWidth + 0.75f; x < kHalfWidth; x += 1.5f) {
    const Color shade = colors::kWhite.scaled(random.range(0.85f, 1));
    const float foot = std::abs(x) < kDoorHalfWidth ? kDoorHeight : 0;
    shell.append(
        tinted(box({x, (foot + kHeight) / 2, -kHalfLength}, {1.5f, kHeight - foot, 0.3f}), shade));
    shell.append(tinted(box({x, kHeight / 2, kHalfLength}, {1.5f, kHeight, 0.3f}), shade));
  }
  Mesh painted;
  painted.append(shell, Mat4(1), kSheeting);
  return painted;
}

Mesh truss(float z) {
  constexpr int kPanels = 36;
  std::vector<Vec3> outer, inner, web;
  // One point more than there are panels, since each web bar below joins point i to i + 1. The web
  // takes even points from the outer chord and odd ones from the inner, which makes the zigzag.
  for (int i = 0; i <= kPanels; ++i) {
    const float along = static_cast<float>(i) / kPanels;
    outer.push_back(onArch(along, z, 0.15f));
    inner.push_back(onArch(along, z, 1.5f));
    web.push_back(i % 2 == 0 ? outer.back() : inner.back());
  }
  Mesh mesh = tube(outer, 0.16f, 4);
  mesh.append(tube(inner, 0.16f, 4));
  for (int i = 0; i < kPanels; ++i) mesh.append(tube({web[i], web[i + 1]}, 0.07f, 4));
  return mesh;
}

Mesh steelwork() {
  Mesh steel;
  for (float z = -kHalfLength + 0.5f; z < kHalfLength; z += kBay) steel.append(truss(z));
  for (const float along : evenly(0.03f, 0.97f, 16)) {
    // These run the length of the hall at the inset of the trusses' outer chord, and so tie the
    // trusses together.
    steel.append(
        tube({onArch(along, -kHalfLength, 0.15f), onArch(along, kHalfLength, 0.15f)}, 0.09f, 4));
  }
  const float z = -kHalfLength + 0.4f;
  steel.append(box({0, kDoorHeight, z}, {2 * kHalfWidth, 0.7f, 0.6f}));
  for (const float x : {-kDoorHalfWidth, kDoorHalfWidth}) {
    steel.append(box({x, kDoorHeight / 2, z}, {0.7f, kDoorHeight, 0.6f}));
  }
  return tinted(steel, kSteel);
}

/// Along both walls, and over the doors.
Mesh windows() {
  Mesh panes;
  for (float z = -kHalfLength + 1.7f; z < kHalfLength - 1; z += kBay) {
    for (const float offset : {0.f, 1.25f, 2.5f}) {
      // The two bands mirror each other: 0.092 to 0.134 from the left foot, and 0.866 to 0.908,
      // which is as far from the right one. They lie about 5 to 7 m up. The inset of 0.1 puts them
      // just inside the sheeting, where they are not hidden by it.
      for (const float along : {0.092f, 0.866f}) {
        const float near = z + offset, far = near + 1.1f, top = along + 0.042f;
        panes.addFace(onArch(along, near, 0.1f), onArch(along, far, 0.1f), onArch(top, far, 0.1f),
                      onArch(top, near, 0.1f));
      }
    }
  }
  for (const float x : evenly(-12, 12, 16)) {
    panes.append(box({x, kDoorHeight + 2.2f, -kHalfLength + 0.2f}, {1.25f, 1.9f, 0.05f}));
  }
  return tinted(panes, Color::hex(0xcfd9df));
}

Mesh crate(Vec3 foot, float size, float yaw, Color color) {
  Mesh mesh = tinted(box({0, size / 2, 0}, Vec3(size)), color);
  // Each band is 12% of the height, so the lowest starts at the foot and the highest ends level
  // with the lid. They stand out 2% on each side.
  for (const float height : {0.06f, 0.5f, 0.94f}) {
    mesh.append(
        tinted(box({0, size * height, 0}, Vec3(1.04f, 0.12f, 1.04f) * size), color.scaled(0.72f)));
  }
  return placed(mesh, foot, fromEuler(0, yaw, 0));
}

Mesh drum(Vec3 foot, Color color) {
  Mesh mesh = rod(foot, foot + kUp * 0.9f, 0.3f, 12);
  for (const float height : {0.28f, 0.6f}) {
    mesh.append(rod(foot + kUp * height, foot + kUp * (height + 0.04f), 0.32f, 12));
  }
  return tinted(mesh, color);
}

Mesh bench() {
  Mesh mesh = tinted(box({0, 0.9f, 0}, {1, 0.1f, 3.2f}), kTimber);
  for (const float z : {-1.4f, 1.4f})
    mesh.append(tinted(box({0, 0.45f, z}, {0.85f, 0.9f, 0.1f}), kSteel));
  mesh.append(tinted(box({0, 1.1f, 0.7f}, {0.35f, 0.3f, 0.7f}), Color::hex(0x9c2f27)));
  return mesh;
}

// Each heap takes its numbers from the caller's stream, so the heaps differ. One more draw in here
// changes all the heaps that follow.
Mesh heap(RandomStream& random) {
  const float size = random.range(1.2f, 1.7f);
  Mesh mesh = crate({}, size, random.range(-15, 15), kTimber);
  mesh.append(crate(kUp * size, size * 0.65f, random.range(0, 90), kOlive));
  mesh.append(crate({0.3f, 0, 1.8f}, 1.1f, random.range(-25, 25), kOlive));
  for (int i = 0; i < 3; ++i) {
    // Drums stand 0.7 m apart, a little more than the 0.64 m across their ribs, so they do not run
    // into each other whatever x is drawn.
    const Vec3 foot(random.range(-0.5f, 0.5f), 0, -1.5f - 0.7f * static_cast<float>(i));
    mesh.append(drum(foot, i == 1 ? Color::hex(0x8c3a2a) : kOlive));
  }
  return mesh;
}

/// Along the walls, beyond the camera's orbit. Each is an object, so that it can keep its size.
void addStores(Object& stores) {
  // The stores are drawn about their own feet, so lampLit, which measures from the hangar's
  // middle, would not fit them. One half-white material dims them all alike.
  const auto dim = Material::lit(colors::kWhite.scaled(0.5f), 0.15f);
  const auto add = [&](Vec2 spot, Mesh mesh) {
    MeshRenderer::addTo(stores.addChild("Store", {spot.x, 0, spot.y}),
                        std::make_shared<Mesh>(std::move(mesh)), dim);
  };
  RandomStream random(11);
  for (const Vec2 spot :
       {Vec2(-22, -21), Vec2(-23, -8), Vec2(-23, 9), Vec2(-17, 25), Vec2(-18, -26), Vec2(21, -23),
        Vec2(23, -6), Vec2(23, 12), Vec2(10, 26), Vec2(-8, -26)}) {
    add(spot, heap(random));
  }
  for (const Vec2 spot : {Vec2(-24, -15), Vec2(24, 3), Vec2(-24, 1)}) add(spot, bench());
}

/// What is seen through the doors: the apron, the grass and a far line of trees.
Mesh airfield() {
  // The top of the grass is at -0.1 and that of the apron at -0.02, so the grass stays hidden
  // under the apron and both stay under the hangar floor.
  Mesh field = tinted(box({0, -0.6f, -1500}, {6000, 1, 3000}), Color::hex(0x66733f));
  field.append(tinted(box({0, -0.52f, -kHalfLength - 25}, {200, 1, 50}), Color::hex(0x8f8d85)));
  RandomStream random(7);
  // A step is at most 13 m and a crown at least 13.5 m wide, so seen from the front the row closes
  // up. The centres are at a quarter of the size, which sinks the undersides into the ground.
  for (float x = -900; x < 900; x += random.range(5, 13)) {
    const float size = random.range(9, 20);
    const Vec3 center(x, size * 0.25f, random.range(-520, -430));
    field.append(tinted(ellipsoid(center, {size * 1.5f, size, size}, 7),
                        Color::hex(0x35482d).scaled(random.range(0.8f, 1.15f))));
  }
  return field;
}

void buildHangar(Object& root) {
  const auto add = [&](const char* name, Mesh mesh, std::shared_ptr<Material> material) {
    // The sun stands in for the lamps, so the building must not shade what is in it.
    MeshRenderer::addTo(root.addChild(name), std::make_shared<Mesh>(std::move(mesh)),
                        std::move(material))
        .castShadows = false;
  };
  const auto matt = Material::lit(colors::kWhite, 0.15f);
  const auto daylight = Material::unlit();
  // The arch and its panes are single sheets without a back, so they are drawn from both sides.
  matt->doubleSided = daylight->doubleSided = true;
  add("Floor", floorSlabs(), concrete());
  add("Markings", markings(), matt);
  add("Sheeting", sheeting(), matt);
  add("Steelwork", steelwork(), matt);
  add("Windows", windows(), daylight);
  add("Airfield", airfield(), matt);
  addStores(root.addChild("Stores"));
}

/// The light that a vehicle keeps from the floor, which shows also when shadows are switched off.
void buildShade(Object& root) {
  const auto material = Material::unlit(colors::kBlack, Blend::Alpha);
  material->depthBias = 1;
  material->setTexture("_MainTex",
                       Texture::generated(
                           128, 128,
                           [](Vec2 uv) {
                             const auto blot = [&](Vec2 center, Vec2 reach) {
                               return 1 - smoothFraction(0.1f, 1, length((uv - center) / reach));
                             };
                             // Taking the larger of the two blots, and not their sum, keeps the
                             // alpha within 0.62 where they cross. Both fade to nothing by the
                             // edge of the texture, so the square itself never shows.
                             const float cover = std::max(blot({0.5f, 0.5f}, {0.2f, 0.5f}),
                                                          blot({0.5f, 0.36f}, {0.5f, 0.24f}));
                             return colors::kWhite.withAlpha(0.62f * cover);
                           },
                           Texture::Wrap::Clamp));
  const auto mesh = std::make_shared<Mesh>();
  constexpr float kHalf = 0.62f;
  // High enough to clear the hangar's markings, which end at 0.01.
  constexpr float kLift = 0.03f;
  mesh->addFace({-kHalf, kLift, kHalf}, {kHalf, kLift, kHalf}, {kHalf, kLift, -kHalf},
                {-kHalf, kLift, -kHalf});
  MeshRenderer::addTo(root, mesh, material);
}

}  // namespace

RESOURCES(hangar) {
  Template::define("scenery/Hangar", buildHangar);
  Template::define("scenery/Shade", buildShade);
}

}  // namespace skyrend
