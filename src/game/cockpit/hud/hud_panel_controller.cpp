/*
 * On creation one set of HUD pieces is chosen by difficulty; on each late frame both reticles are
 * moved over their driver objects. The rectangles of the visible ones go to holdMarks, from which
 * range texts learn what to avoid.
 */
#include "game/cockpit/hud/hud_panel_controller.h"

#include "engine/device/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

/// Where it is shown, in pixels from the screen's top left, if it is.
std::optional<Rect> placeReticle(Object& reticle, Ref<Object> driver) {
  const std::optional<Vec3> seen = seenOnScreen(driver);
  const Vec2 place(seen.value_or(Vec3()));
  // A missing or unseen driver hides the reticle, as does one beyond kReticleReach on either axis.
  const bool shown = seen && std::max(std::abs(place.x), std::abs(place.y)) <= kReticleReach;
  reticle.setActive(shown);
  placeOnCanvas(reticle, place);
  const auto box = reticle.get<Box>();
  if (!shown || !box) return std::nullopt;
  const Vec2 size = box->size() * Canvas::pixelsPerUnit();
  // Held rectangles count y from the top, placeOnCanvas from the centre upwards, hence the minus:
  // a y of 0.25 lies a quarter of the way down.
  const Vec2 centre = Vec2(0.5f + place.x, 0.5f - place.y) * Screen::size();
  return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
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
  // Hiding all sets before showing one keeps an object visible that is listed in several.
  for (const auto* set : sets) show(*set, false);
  const auto difficulty = static_cast<std::size_t>(GlobalGamePlayInterface::gameDiffMode);
  // The enum's values index the array, so their order must match; a value past the end shows no
  // set.
  if (difficulty < sets.size()) show(*sets[difficulty], true);
}

void HUDPanel_controller::onLateFrame() {
  // A label over a reticle would hide the aim, and the reticle the label.
  std::vector<Rect> shown;
  for (const auto& [reticle, driver] : {std::pair(white_Rectile, white_Rectile_driver_transform),
                                        {red_Rectile, red_Rectile_driver_transform}}) {
    if (const std::optional<Rect> rect = placeReticle(*reticle, driver)) shown.push_back(*rect);
  }
  // Called even when the list is empty, since that replaces the previous rectangles and frees
  // their space at once.
  holdMarks(this, std::move(shown));
}

}  // namespace skyrend
