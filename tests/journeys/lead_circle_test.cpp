#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_machine_gun.h"
#include "game/core/global.h"
#include "support/battle.h"
#include "support/targets.h"

namespace skyrend {
namespace {

constexpr std::string_view kFighter = "UK_SPIT_MK1A";
constexpr std::string_view kEnemy = "NAZI_BF_109F";
// m: a fighter's body, seen from behind, is about this far from its middle to its top or bottom;
// a stream of rounds that passes farther off goes by under or over it.
constexpr float kFuselage = 1;

struct Shot {
  float range;    // m
  Vec3 crossing;  // m/s of the enemy's own motion beside the player's, right, up and ahead
  const char* what;
};

Vec2 centreOf(const Ref<Object>& reticle) { return reticle->get<Box>()->screenRect().center(); }

/// Moves the enemy across the view until the lead circle drawn for it lies on the sight.
void layTheSightOnTheCircle(Battle& battle, Object& enemy, float range) {
  const HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
  const Object& eye = Camera::main()->object();
  const float pixelsPerMetre =
      Screen::size().y / (2 * tanDeg(Camera::main()->fieldOfView / 2)) / range;
  for (int look = 0; look < 8; ++look) {
    battle.wait(0.05f);
    ASSERT_TRUE(hud.red_Rectile->active()) << "no lead circle at " << range << " m";
    const Vec2 off = (centreOf(hud.white_Rectile) - centreOf(hud.red_Rectile)) / pixelsPerMetre;
    enemy.setPosition(enemy.position() + eye.right() * off.x + eye.up() * off.y);
  }
}

/// How far the middle of the guns' stream passes from the enemy's middle, in metres, with both
/// going on as they go.
float missOf(const Object& player, const Object& enemy) {
  Vec3 muzzles, aim;
  float muzzleSpeed = 0;
  const auto guns = player.allBelow<SimMachineGun>(Search::All);
  for (const Ref<SimMachineGun> gun : guns) {
    muzzles += gun->object().position() / static_cast<float>(guns.size());
    aim += gun->object().forward() / static_cast<float>(guns.size());
    muzzleSpeed = gun->goBullet.root().get<Round>()->bulletSpeed;
  }
  const Vec3 round = normalized(aim) * muzzleSpeed + player.get<Body>()->velocity;
  const Vec3 relative = round - enemy.get<Body>()->velocity;
  const Vec3 from = muzzles - enemy.position();
  const float meets = -dot(from, relative) / dot(relative, relative);
  return length(from + relative * meets);
}

/// In the view from behind one's own aircraft, the sight laid on the lead circle puts the rounds
/// into the enemy at the ranges one fights at, tail-on and crossing.
TEST(Journey, RoundsLaidOnTheLeadCircleMeetTheEnemy) {
  Battle battle({.vehicle = std::string(kFighter), .driver = {.width = 1280, .height = 720}});
  battle.wait(3);
  HUDHightLightScript::isActive = false;
  Object& player = Battle::player();
  player.get<Body>()->frozen = freeze::kAll;
  ASSERT_FALSE(player.allBelow<SimMachineGun>(Search::All).empty());
  // The eye sits metres above the guns, where the fault shows most.
  ASSERT_GT(player.pointToLocal(Camera::main()->object().position()).y, 2);
  // The sight's radar locks on while the world runs; then it stands still, and each body keeps the
  // velocity it is given.
  Object& enemy = launchDrone(kEnemy, player.pointToWorld({0, 0, 250}), 0, 0);
  Body& body = *enemy.get<Body>();
  body.frozen = freeze::kAll;
  battle.wait(2);
  GlobalDifficulty::timeScale = 0;
  player.get<Body>()->frozen = body.frozen = freeze::kNone;
  const Vec3 ownVelocity = player.forward() * 120.f;

  const Shot shots[] = {
      {150, {0, 0, -20}, "tail-on"},
      {250, {0, 0, -20}, "tail-on"},
      {250, {60, 0, 0}, "crossing to the right"},
      {300, {0, 40, -10}, "climbing across"},
      {200, {-80, -20, 0}, "crossing to the left and down"},
  };
  for (const Shot& shot : shots) {
    enemy.setPose(player.pointToWorld({0, 0, shot.range}), player.rotation());
    player.get<Body>()->velocity = ownVelocity;
    body.velocity = ownVelocity + player.directionToWorld(shot.crossing);
    layTheSightOnTheCircle(battle, enemy, shot.range);
    std::cout << "  " << shot.what << " at " << shot.range << " m: the rounds pass "
              << missOf(player, enemy) << " m off\n";
    EXPECT_LT(missOf(player, enemy), kFuselage) << shot.what << " at " << shot.range << " m";
  }
}

}  // namespace
}  // namespace skyrend
