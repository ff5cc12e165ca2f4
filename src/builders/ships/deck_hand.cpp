/*
 * Builds a man from simple solids, with a body and two arms as separate objects, and gives him
 * looping clips that swing the arms. The clips find the arms by name, so the names given at
 * mounting and those of the tracks must match. He starts in "idle", and other code can pick
 * another clip by its name.
 */
#include "builders/ships/deck_hand.h"

#include "builders/metalwork/workpiece.h"
#include "engine/animation/animation_player.h"

namespace skyrend {
namespace {

constexpr float kRange = 500;  // m
constexpr Color kSkin = Color::hex(0xc99a78);
constexpr Color kDenim = Color::hex(0x2f3f5c);

/// Each arm swings between two attitudes, as Euler angles from hanging straight down.
struct Signal {
  const char* name;
  float seconds;
  std::array<Vec3, 2> left;
  std::array<Vec3, 2> right;
};

// Where both attitudes are equal, the arm holds still: in "maxPower" the left arm stays down while
// the right one moves.
constexpr std::array kSignals{
    Signal{"idle", 4, {{{0, 0, -6}, {-4, 0, -8}}}, {{{0, 0, 6}, {-4, 0, 8}}}},
    Signal{"forward", 1, {{{-95, 0, -15}, {-165, 0, -15}}}, {{{-95, 0, 15}, {-165, 0, 15}}}},
    Signal{"stop", 1, {{{-175, 0, 25}, {-175, 0, 30}}}, {{{-175, 0, -25}, {-175, 0, -30}}}},
    Signal{"maxPower", 0.4f, {{{0, 0, -25}, {0, 0, -25}}}, {{{-170, 0, 25}, {-175, 0, -10}}}},
    Signal{"launch", 2, {{{30, 0, -15}, {35, 0, -15}}}, {{{0, 0, 100}, {0, 0, 85}}}},
    Signal{"left", 1, {{{0, 0, -90}, {0, 0, -90}}}, {{{-90, 0, 30}, {-150, 0, -30}}}},
};

std::shared_ptr<AnimationClip> clipOf(const Signal& signal) {
  const auto clip = std::make_shared<AnimationClip>(signal.name, signal.seconds, ClipEnd::Loop);
  for (const auto& [arm, swing] : {std::pair("LeftArm", signal.left), {"RightArm", signal.right}}) {
    // The last key repeats the first, so the loop closes without a jump. In "forward" the arms go
    // from -95 to -165 degrees in half a second and are back after one.
    clip->track(arm)
        .rotation.add(0, fromEuler(swing[0]))
        .add(signal.seconds / 2, fromEuler(swing[1]))
        .add(signal.seconds, fromEuler(swing[0]));
  }
  return clip;
}

}  // namespace

Object& addDeckHand(Object& deck, const std::string& name, Vec3 position, float facing,
                    Color jersey) {
  Workpiece body;
  body.fit(rod({0.12f, 0.05f, 0}, {0.09f, 0.95f, 0}, 0.065f, 6, 0.1f), kDenim);
  body.fit(box({0.12f, 0.04f, 0.04f}, {0.11f, 0.08f, 0.27f}), finish::kRubber);
  // Only the leg and the boot exist so far, and they get their images here. The trunk and the head
  // lie on the centreline and are added afterwards, or they would be doubled.
  body.mirror();
  body.fit(ellipsoid({0, 1.2f, 0}, {0.44f, 0.72f, 0.28f}, 8), jersey);
  body.fit(ellipsoid({0, 1.64f, 0.01f}, {0.18f, 0.23f, 0.2f}, 8), kSkin);
  body.fit(ellipsoid({0, 1.69f, -0.015f}, {0.21f, 0.19f, 0.22f}, 8), jersey);
  // The coat may be null, as nothing on him is painted.
  Object& man = body.mount(deck, name, position, nullptr, kRange);
  man.setLocalEuler({0, facing, 0});

  // The shoulder is at the origin and the arm hangs down from it, so that a rotation swings it
  // about the shoulder. One drawing serves both sides.
  Workpiece arm;
  arm.fit(rod({}, -kUp * 0.56f, 0.06f, 6, 0.04f), jersey);
  arm.fit(ellipsoid(-kUp * 0.61f, Vec3(0.11f), 6), kSkin);
  arm.mount(man, "LeftArm", {-0.2f, 1.44f, 0}, nullptr, kRange);
  arm.mount(man, "RightArm", {0.2f, 1.44f, 0}, nullptr, kRange);

  AnimationPlayer& player = man.add<AnimationPlayer>();
  for (const Signal& signal : kSignals) player.clips.push_back(clipOf(signal));
  player.clip = "idle";
  player.playOnEnable = true;
  return man;
}

}  // namespace skyrend
