#include "game/cockpit/hud/hud_panel_controller.h"

#include "game/cockpit/hud/hud_projection.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kReticleReach = 0.3f;  // of the screen, from its centre

void placeReticle(Object& reticle, Ref<Object> driver) {
  const std::optional<Vec3> seen = seenOnScreen(driver);
  const Vec2 place(seen.value_or(Vec3()));
  reticle.setActive(seen && std::max(std::abs(place.x), std::abs(place.y)) <= kReticleReach);
  placeOnCanvas(reticle, place);
}

}  // namespace

COMPONENT(HUDPanel_controller,
          FIELDS(ArcadeModeHUDs, HistoricModeHUDs, RealisticModeHUDs, white_Rectile, red_Rectile,
                 white_Rectile_driver_transform, red_Rectile_driver_transform),
          ORDER(95));

void HUDPanel_controller::onCreate() {
  show(white_Rectile, false);
  show(red_Rectile, false);
  const std::array sets{&ArcadeModeHUDs, &HistoricModeHUDs, &RealisticModeHUDs};
  for (const auto* set : sets) show(*set, false);
  const auto difficulty = static_cast<std::size_t>(GlobalGamePlayInterface::gameDiffMode);
  if (difficulty < sets.size()) show(*sets[difficulty], true);
}

void HUDPanel_controller::onLateFrame() {
  placeReticle(*white_Rectile, white_Rectile_driver_transform);
  placeReticle(*red_Rectile, red_Rectile_driver_transform);
}

}  // namespace skyrend
