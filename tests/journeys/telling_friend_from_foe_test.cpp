#include "engine/render/camera.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/flight/sim_aircraft.h"
#include "support/newcomer.h"

namespace skyrend {
namespace {

/// An unmarked aircraft a person tells for a foe by its shape and markings only close in: farther
/// off he cannot say whose it is, and leaves it alone.
TEST(Journey, AClumsyPilotTellsAnUnmarkedAircraftForAFoeOnlyCloseIn) {
  Newcomer newcomer;
  newcomer.open({"Open Dogfight", "Add Axis", "Offer JAPAN_A5M"});
  newcomer.run("type \"1\"\ntap OK\ntap Fly");
  newcomer.awaitAircraft(Hands::Kind::Mouse);
  std::vector<Ref<Object>> enemies = Scene::allTagged("Aircraft");
  std::erase_if(enemies, [](const Ref<Object>& aircraft) {
    const auto unit = aircraft->get<SimDamagablePart>();
    return !unit || unit->mySide == Global::playerSide;
  });
  ASSERT_EQ(enemies.size(), 1u);
  Object& enemy = *enemies.front();
  for (const Ref<HUDHightLightScript> marks : Scene::all<HUDHightLightScript>()) {
    marks->DisableHUDs();
  }
  const struct {
    float range;  // m, a little above the middle of his view
    bool told;
  } cases[] = {{400, true}, {1500, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} m", row.range));
    Scene::runFrame();
    const Object& eye = Camera::main()->object();
    enemy.setPosition(eye.position() + (eye.forward() + eye.up() * 0.2f) * row.range);
    ASSERT_FALSE(HUDHightLightScript::marked(enemy));
    EXPECT_EQ(Newcomer::easiestEnemy(nullptr, true) == &enemy, row.told);
  }
}

}  // namespace
}  // namespace skyrend
