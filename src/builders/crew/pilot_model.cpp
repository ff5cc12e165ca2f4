/*
 * Builds airmen, soldiers and a parachute from simple tinted solids, in metres, with the feet near
 * the origin, y up and z forward. A pose is a set of joints for the right side only; the limbs are
 * built around them, mirrored for the left, and joined by a trunk and head before each kind of
 * figure gets its kit. The canopy's lines run to the hands of the hanging pose, so changing that
 * pose moves them too.
 */
#include "builders/crew/pilot_model.h"

#include "builders/geometry/mesh_shapes.h"
#include "game/core/layers.h"

namespace skyrend {

namespace {

constexpr Color kLeather = Color::hex(0x4a3020), kSkin = Color::hex(0xd6a583);
constexpr Color kBoots = Color::hex(0x1d1815), kLifeVest = Color::hex(0xd9b127);
constexpr Color kSilk = Color::hex(0xf2efe4), kCord = Color::hex(0xcfcab8);
// The same in all poses, which lets one fixed trunk and head fit them all.
constexpr Vec3 kHip{0.1f, 0.92f, 0}, kShoulder{0.21f, 1.4f, 0};

/// The joints of the right side.
struct Limbs {
  Vec3 knee, ankle, elbow, hand;
};

Limbs limbsOf(PilotPose pose) {
  if (pose == PilotPose::Crouching) {
    // The knees are above the hips and the feet 0.6 m up, as if seated, so this figure needs
    // lowering to meet the ground.
    return {{0.14f, 0.98f, 0.42f}, {0.12f, 0.6f, 0.5f}, {0.26f, 1.14f, 0.1f}, {0.1f, 1.1f, 0.35f}};
  }
  if (pose == PilotPose::Hanging) {
    return {
        {0.12f, 0.52f, 0.14f}, {0.1f, 0.12f, 0.02f}, {0.36f, 1.58f, 0.1f}, {0.26f, 1.86f, 0.03f}};
  }
  if (pose == PilotPose::ArmsWide) {
    return {{0.12f, 0.5f, 0.03f}, {0.14f, 0.1f, 0}, {0.44f, 1.54f, 0.02f}, {0.64f, 1.74f, 0.04f}};
  }
  if (pose == PilotPose::RightStride) {
    // Arm and leg swing against each other: the right knee is forward here while the elbow is
    // back, and LeftStride has it the other way round.
    return {{0.11f, 0.62f, 0.3f}, {0.11f, 0.2f, 0.28f}, {0.27f, 1.18f, -0.2f}, {0.25f, 1.0f, 0}};
  }
  if (pose == PilotPose::LeftStride) {
    return {
        {0.11f, 0.52f, -0.16f}, {0.11f, 0.3f, -0.52f}, {0.25f, 1.15f, 0.14f}, {0.18f, 1.3f, 0.36f}};
  }
  // Standing, and any pose not handled above.
  return {{0.12f, 0.5f, 0.03f}, {0.14f, 0.1f, 0}, {0.28f, 1.12f, -0.02f}, {0.29f, 0.86f, 0.07f}};
}

Mesh rightLimbs(PilotPose pose, Color suit) {
  const Limbs limbs = limbsOf(pose);
  Mesh half;
  const auto addLimb = [&](Vec3 from, Vec3 to, float radius) {
    // Each limb narrows to 0.82 of its radius, close to where the next begins: the thigh ends at
    // 0.078 m and the shin starts at 0.076 m. The ball at the upper joint fills the gap when it
    // bends.
    half.append(tinted(rod(from, to, radius, 8, 0.82f * radius), suit));
    half.append(tinted(ellipsoid(from, Vec3(2 * radius), 8), suit));
  };
  addLimb(kHip, limbs.knee, 0.095f);
  addLimb(limbs.knee, limbs.ankle, 0.076f);
  addLimb(kShoulder, limbs.elbow, 0.065f);
  addLimb(limbs.elbow, limbs.hand, 0.052f);
  half.append(tinted(ellipsoid(limbs.hand, Vec3(0.1f), 6), kLeather));
  half.append(
      tinted(ellipsoid(limbs.ankle + Vec3(0, -0.03f, 0.05f), {0.12f, 0.15f, 0.3f}, 8), kBoots));
  return half;
}

Mesh bareheaded(PilotPose pose, Color suit) {
  // The left side of one stride is the mirrored right side of the other. The remaining poses are
  // symmetrical and mirror themselves.
  const PilotPose opposite = pose == PilotPose::LeftStride    ? PilotPose::RightStride
                             : pose == PilotPose::RightStride ? PilotPose::LeftStride
                                                              : pose;
  Mesh figure = rightLimbs(pose, suit);
  figure.append(mirrored(rightLimbs(opposite, suit)));
  figure.append(tinted(ellipsoid({0, 1.18f, 0}, {0.42f, 0.72f, 0.28f}), suit));
  figure.append(tinted(ellipsoid({0, 1.6f, 0.02f}, {0.17f, 0.23f, 0.2f}), kSkin));
  return figure;
}

}  // namespace

Mesh pilotMesh(PilotPose pose, int side) {
  Mesh figure = bareheaded(pose, Color::hex(side == kAllies ? 0x77704a : 0x566170));
  for (const float x : {-0.08f, 0.08f}) {
    figure.append(tinted(ellipsoid({x, 1.28f, 0.1f}, {0.15f, 0.36f, 0.14f}, 8), kLifeVest));
  }
  // Set slightly higher and further back than the head, so that the face shows about 2 cm in front
  // of the leather.
  figure.append(tinted(ellipsoid({0, 1.635f, -0.01f}, {0.2f, 0.21f, 0.22f}), kLeather));
  return figure;
}

Mesh soldierMesh(PilotPose pose, int side) {
  const Color uniform = Color::hex(side == kAllies ? 0x5f6340 : 0x5a6158);
  Mesh figure = bareheaded(pose, uniform);
  // Helmet and pack are shades of the uniform, so they follow any change to its colour.
  figure.append(tinted(ellipsoid({0, 1.68f, 0}, {0.26f, 0.17f, 0.29f}), uniform.scaled(0.75f)));
  figure.append(tinted(box({0, 1.27f, -0.18f}, {0.3f, 0.34f, 0.14f}), uniform.scaled(1.2f)));
  figure.append(
      tinted(rod({0.2f, 0.8f, -0.17f}, {0.24f, 1.85f, -0.12f}, 0.035f, 6, 0.012f), kLeather));
  return figure;
}

Mesh parachuteMesh() {
  constexpr int kGores = 16;
  constexpr float kRadius = 3.3f, kSkirtHeight = 7.2f;  // m
  constexpr float kVent = 6, kSkirt = 96;               // degrees from the apex
  // Each gore bulges between its two lines.
  const auto cloth = [](float gore, float fromApex) {
    // Zero at whole gores, where the lines run, and largest midway: there the radius grows from
    // 3.3 m to about 3.47 m.
    const float bulge = 1 + 0.05f * std::abs(std::sin(kPi * gore));
    const float around = 360 * gore / kGores;
    const float out = kRadius * bulge * sinDeg(fromApex);
    return Vec3{out * sinDeg(around), kSkirtHeight + 0.72f * kRadius * cosDeg(fromApex),
                out * cosDeg(around)};
  };
  const Vec3 hand = limbsOf(PilotPose::Hanging).hand;
  Mesh mesh;
  for (float gore = 0; gore < kGores; ++gore) {
    const Mesh panel =
        patch(evenly(gore + 0.01f, gore + 0.99f, 3), evenly(kVent, kSkirt, 6), cloth);
    // Every second gore is darker. The number of gores has to stay even, or two of the same shade
    // would meet where the circle closes.
    const Color shade = kSilk.scaled(wrap(gore, 2) < 1 ? 1 : 0.9f);
    mesh.append(tinted(panel, shade));
    // The same panel facing inwards, so that the canopy is also visible from below.
    mesh.append(tinted(insideOut(panel), shade));
    const Vec3 hem = cloth(gore, kSkirt);
    // Each line goes to the hand on its own side: a hem at x = -3 runs to the hand at x = -0.26.
    mesh.append(tinted(tube({{sign(hem.x) * hand.x, hand.y, hand.z}, hem}, 0.012f, 3), kCord));
  }
  return mesh;
}

}  // namespace skyrend
