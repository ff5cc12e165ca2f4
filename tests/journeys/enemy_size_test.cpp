#include "builders/aircraft/aircraft_sheet.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/guns/sim_bullet_lead_calc.h"
#include "game/core/global.h"
#include "game/core/settings/global_graphics.h"
#include "support/battle.h"
#include "support/targets.h"

namespace skyrend {
namespace {

constexpr std::string_view kEnemy = "NAZI_BF_109E";
constexpr int kWidth = 960, kHeight = 540;
// A true picture is off by where each wing tip's edge falls in its pixel, and by the pixel more
// that smoothing blends in beyond it; the sizes seen lie within 2.1 px at every range and quality.
constexpr float kPixelsOff = 2.5f;

/// The columns in which the two pictures differ, near that point.
int widthOfChange(const Image& with, const Image& without, glm::ivec2 around) {
  // Pixels; the clouds drift farther off, and the label stands higher.
  constexpr glm::ivec2 kReach{50, 8};
  int left = kWidth, right = -1;
  for (int y = std::max(0, around.y - kReach.y); y < std::min(kHeight, around.y + kReach.y); ++y) {
    for (int x = std::max(0, around.x - kReach.x); x < std::min(kWidth, around.x + kReach.x); ++x) {
      const Color a = with.at(x, y), b = without.at(x, y);
      if (distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) > 0.08f) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return std::max(right - left + 1, 0);
}

/// A fighter seen from behind, as one chases it, edge-on to its wings.
TEST(Journey, AnEnemyIsDrawnAtItsTrueSizeAtEveryQuality) {
  Battle battle({.vehicle = "US_P40", .driver = {.width = kWidth, .height = kHeight}});
  battle.wait(3);
  GlobalDifficulty::timeScale = 0;
  Battle::player().get<Body>()->frozen = freeze::kAll;
  // Its marks and the lead's ring would lie on it.
  HUDHightLightScript::isActive = false;
  Battle::player().getBelow<SimBulletLeadCalc>()->setEnabled(false);
  battle.wait(1);
  const Object& eye = Camera::main()->object();
  Object& enemy = launchDrone(kEnemy, eye.pointToWorld({0, 0, 3000}), 0, 0);
  enemy.get<Body>()->kinematic = true;
  const float pixelsPerMetreAt1m =
      kHeight / (2 * std::tan(glm::radians(Camera::main()->fieldOfView) / 2));
  const float span = AircraftSheet::of(kEnemy).span;

  // The columns that it covers at that range, level with the sight and a little off to its side.
  const auto drawnAt = [&](float range) {
    const Vec3 at = eye.pointToWorld({0.2f * range, 0.1f * range, range});
    enemy.setPose(at, eye.rotation());
    battle.wait(0.1f);
    const Image with = battle.display().capture();
    battle.picture(fmt::format("enemy_{}m_quality_{}", range, RenderSettings::qualityLevel));
    const Vec3 point = Camera::main()->worldToScreen(at);
    enemy.setPosition(at - 1e4f * kUp);
    battle.wait(0.1f);
    return widthOfChange(with, battle.display().capture(),
                         {roundToInt(point.x), kHeight - roundToInt(point.y)});
  };

  for (int level = 0; level < RenderSettings::kQualityLevels; ++level) {
    RenderSettings::qualityLevel = level;
    for (const float range : {200.f, 400.f, 800.f}) {
      const int drawn = drawnAt(range);
      const float truth = span * pixelsPerMetreAt1m / range;
      std::cout << fmt::format("  {:.0f} m, quality {}: {} px drawn, {:.1f} px true\n", range,
                               level, drawn, truth);
      EXPECT_NEAR(drawn, truth, kPixelsOff) << "at " << range << " m, quality " << level;
    }
  }
  // Farther off, where one hunts for it before its mark comes close, it is a speck, but one that
  // a clear sky shows: the map's clouds lie a mile or two off on this side.
  GlobalGraphics::isRenderCloud = 0;
  battle.wait(2.5f);
  for (int level = 0; level < RenderSettings::kQualityLevels; ++level) {
    RenderSettings::qualityLevel = level;
    for (const float range : {1500.f, 3000.f}) {
      const int drawn = drawnAt(range);
      std::cout << fmt::format("  {:.0f} m, quality {}: {} px drawn\n", range, level, drawn);
      EXPECT_GE(drawn, 1) << "not drawn at " << range << " m, quality " << level;
    }
  }
  GlobalGraphics::isRenderCloud = 1;
}

}  // namespace
}  // namespace skyrend
