// What surrounds the dials. Positions are from the pilot's eye.

#include "builders/aircraft/cockpit/instrument_panel.h"
#include "builders/aircraft/model/canopy_shape.h"
#include "builders/aircraft/model/model_draft.h"
#include "engine/animation/animation_player.h"
#include "engine/render/mesh_renderer.h"

namespace skyrend {
namespace {

constexpr float kCoamingDrop = 0.088f;  // m
constexpr float kHoodDepth = 0.03f;     // m
constexpr float kPlateDepth = 0.66f;    // m below the eye
constexpr float kLeastHalfWidth = 0.29f;
// Switch plates keep out of this width on both sides of the eye, except that a helicopter's dials
// reach farther right.
constexpr float kDialsHalfWidth = 0.35f;
constexpr float kStickThrow = 14;  // degrees
constexpr Color kPlate = Color::hex(0x34363a);
constexpr Color kLeather = Color::hex(0x232020);
constexpr Color kCasing = Color::hex(0x2b2d2f);

// The mesh is moved into shared ownership, so a caller that still needs its own must pass a copy.
void addMesh(Object& object, Mesh mesh, const char* material = "materials/Furnishing") {
  MeshRenderer::addTo(object, std::make_shared<Mesh>(std::move(mesh)),
                      Library<Material>::get(material));
}

/// Fills the panel beside the dials.
Mesh switchPlate() {
  // The plate is centred on its own origin and its nine levers stick out towards -z, which is
  // towards the pilot once it is placed on the panel.
  Mesh mesh = tinted(box({}, {0.115f, 0.15f, 0.006f}), kLeather);
  for (const float y : {-0.045f, 0.f, 0.045f}) {
    for (const float x : {-0.036f, 0.f, 0.036f}) {
      mesh.append(
          tinted(rod({x, y, 0}, {x, y - 0.004f, -0.013f}, 0.003f, 6, 0.0045f), finishes::kSteel));
      mesh.append(
          tinted(box({x, y + 0.014f, -0.003f}, {0.022f, 0.005f, 0.002f}), finishes::kSteel));
    }
  }
  return mesh;
}

/// A plate with an arched top, under a hood with a padded rim.
Mesh plateAndCoaming(const Airframe& frame) {
  const bool fillsCabin = frame.sheet.canopy.style != CanopyStyle::Nose;
  const float sill = CanopyShape(frame).sill(frame.eye.z + kPanelDistance).x;
  // Positions count from the eye, so an eye 0.45 m left of the centreline puts the cabin's centre
  // at +0.45. The half width is then at least 0.74, which still leaves 0.29 m of panel to the
  // pilot's left.
  const float centre = fillsCabin ? -frame.eye.x : 0;
  const float halfWidth =
      std::max(kLeastHalfWidth + std::abs(centre), fillsCabin ? sill + 0.02f : 0);
  const float dialsEnd = frame.sheet.helicopter() ? 0.54f : kDialsHalfWidth;
  const float shoulder = 0.2f;
  // Two equal sections make a short straight hull, of which only the upper half is used as the
  // arch. The farther the eye is from the centreline, the boxier the arch: 0.45 m gives 6.3
  // instead of 3.6.
  const Hull arch({{1, halfWidth, -kCoamingDrop, -kCoamingDrop - 2 * shoulder},
                   {0, halfWidth, -kCoamingDrop, -kCoamingDrop - 2 * shoulder}},
                  3.6f + 6 * std::abs(centre), centre);
  // The plate lies 2 mm beyond the panel distance, so it does not share a plane with what is
  // mounted there.
  const float z = kPanelDistance + 0.002f;
  std::vector<Vec3> rim;
  for (const float angle : evenly(-90, 90, 24)) rim.push_back(arch.point(z - kHoodDepth, angle));
  std::vector<Vec3> outline{{centre + halfWidth, -kPlateDepth, z},
                            {centre - halfWidth, -kPlateDepth, z}};
  // The outline takes x and y from the rim but lies at the plate's depth; the rim itself is nearer
  // the pilot by the depth of the hood.
  for (const Vec3 point : rim) outline.emplace_back(point.x, point.y, z);

  // The rim gets its lower corners only now. Added before the outline was copied from it, they
  // would appear there twice.
  rim.insert(rim.begin(), outline[1] - kForward * kHoodDepth);
  rim.push_back(outline[0] - kForward * kHoodDepth);

  Mesh mesh = tinted(flatFace(outline, -kForward), kPlate);
  // For a centre of 0.45 and a half width of 0.74 the steps start at -0.19. Those up to 0.33 fall
  // among the dials and are skipped, so five plates are added, from 0.46 to 0.98.
  for (float x = centre - halfWidth + 0.1f; x < centre + halfWidth - 0.09f; x += 0.13f) {
    if (x < -kDialsHalfWidth || x > dialsEnd) mesh.append(placed(switchPlate(), {x, -0.21f, z}));
  }
  mesh.append(tinted(tube(rim, 0.008f, 8), kLeather));
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    const Vec3 depth = kForward * kHoodDepth;
    mesh.addFace(rim[i], rim[i + 1], rim[i + 1] + depth, rim[i] + depth, kLeather);
  }
  return mesh;
}

/// The projector and the slanting glass on which the ring appears.
void addGunsight(Object& interior) {
  constexpr Vec3 kLens{0, -0.052f, 0.48f};
  constexpr Vec2 kGlass{0.04f, 0.085f};  // half width, height
  Mesh body = rod(kLens - kUp * 0.03f, kLens, 0.03f, 16);
  body.append(box(kLens + Vec3(0, -0.024f, 0.04f), {0.05f, 0.022f, 0.1f}));
  body.append(rod(kLens + Vec3(-0.042f, -0.014f, 0), kLens + Vec3(0.042f, -0.014f, 0), 0.008f));
  const auto onGlass = [&](float across, float up) {
    // `across` runs from -1 to 1 and `up` from 0 to 1. The glass leans towards the pilot, from 25
    // mm beyond the lens at its foot to 35 mm before it at the top. The level line of sight
    // crosses it at about 0.61 of its height.
    return kLens + Vec3(across * kGlass.x, up * kGlass.y, 0.025f - 0.06f * up);
  };
  for (const float side : {-1.f, 1.f})
    body.append(rod(onGlass(side, -0.15f), onGlass(side, 0.55f), 0.0022f, 6));
  addMesh(interior.addChild("Gunsight"), tinted(body, kCasing));
  // The glass is an object of its own because it needs another material than the casing.
  addMesh(interior.addChild("Gunsight Glass"),
          flatFace({onGlass(-1, 0), onGlass(-1, 0.8f), onGlass(-0.6f, 1), onGlass(0.6f, 1),
                    onGlass(1, 0.8f), onGlass(1, 0)},
                   -kForward),
          "materials/SightGlass");
}

/// Shelves along both walls, with rows of switches.
Mesh consoles(const Airframe& frame) {
  Mesh right = tinted(box({0.29f, -0.7f, 0.15f}, {0.12f, 0.12f, 0.8f}), kCasing);
  for (const float z : evenly(0, 0.45f, 6)) {
    for (const float x : {0.27f, 0.31f}) {
      right.append(
          tinted(rod({x, -0.64f, z}, {x, -0.62f, z + 0.006f}, 0.004f, 5), finishes::kSteel));
    }
  }
  // Only a pilot on the centreline gets the left shelf. The mirrored copy is complete before it is
  // appended, so the mesh is not read while it grows.
  if (frame.eye.x == 0) right.append(mirrored(right));
  return right;
}

/// Has one of the model's clips turn the object too. Other templates keep the clip as it was.
void swingWith(AircraftBuild& build, Name clipName, Object& moved, Vec3 axis, float from,
               float to) {
  // A clip finds its target by the names from the model down, so the object must already hang
  // below the model under its final name; the climb has no other end.
  std::string path = moved.name();
  for (Ref<Object> above = moved.parent(); above != build.parts.model; above = above->parent()) {
    path = above->name() + "/" + path;
  }
  // `clip` refers to the entry in the player's list, so assigning to it puts the widened copy in
  // place. If the model lacks the clip, the loop changes nothing and the lever stands still.
  for (auto& clip : build.parts.model->get<AnimationPlayer>()->clips) {
    if (clip->name != clipName) continue;
    const auto wider = std::make_shared<AnimationClip>(*clip);
    wider->track(path).turn({}, axis, from, to, 0, clip->length);
    clip = wider;
  }
}

// The rod starts at the origin, so turning the object swings the lever about its foot.
Mesh lever(float reach, float radius, Color grip) {
  Mesh mesh = tinted(rod({}, kUp * reach, radius), finishes::kStructure);
  mesh.append(tinted(ellipsoid(kUp * reach, Vec3(3.2f, 7, 3.2f) * radius), grip));
  return mesh;
}

void addLevers(AircraftBuild& build, Object& interior) {
  // The gimbal takes the elevator's turn and the stick inside it the aileron's. On a single object
  // the two clips would compete for one rotation; nested, the turns combine.
  Object& gimbal = interior.addChild("Stick Gimbal", {0, -0.92f, 0.36f});
  Object& stick = gimbal.addChild("Stick");
  addMesh(stick, lever(0.45f, 0.013f, kLeather));
  swingWith(build, "elevator", gimbal, kRight, kStickThrow, -kStickThrow);
  swingWith(build, "aileron", stick, kForward, -kStickThrow, kStickThrow);

  // A pilot on the centreline has the throttle at -0.27, under his left hand; one who sits to the
  // side has it at +0.27.
  const float hand = build.airframe.eye.x == 0 ? -1 : 1;  // crews share a pedestal
  Object& throttle = interior.addChild("Throttle Lever", {0.27f * hand, -0.67f, 0.3f});
  addMesh(throttle, lever(0.13f, 0.007f, Color::hex(0x9c2a22)));
  swingWith(build, "throttle", throttle, kRight, -30, 30);
}

}  // namespace

// `interior` must lie at the pilot's eye and below the model, whose animation player must already
// hold its clips. What never moves is merged into one mesh, while the levers stay separate objects
// so that the clips can turn them.
void addFurnishings(AircraftBuild& build, Object& interior) {
  Mesh fixed = plateAndCoaming(build.airframe);
  fixed.append(consoles(build.airframe));
  addMesh(interior.addChild("Furnishings"), std::move(fixed));
  if (build.sheet.kind == AircraftKind::Fighter || build.sheet.kind == AircraftKind::DiveBomber)
    addGunsight(interior);
  addLevers(build, interior);
}

}  // namespace skyrend
