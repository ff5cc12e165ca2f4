/*
 * Turns a drop-down index into a region code, shares it as selected_region_code and saves the
 * index in the preferences. At creation the saved index sets both the code and the drop-down; a
 * later change sets the code and asks the player counts to start again. A repeating SlowUpdate
 * shows the ping while connected.
 */
#include "game/net/session/global_game_play_region_controller.h"

#include "engine/device/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/core/show.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// The position is what the preferences store, so reordering the codes would change the region of
// saved choices.
constexpr std::array<std::string_view, 4> kRegions{"us", "usw", "asia", "eu"};
constexpr float kPingPeriod = 0.25f;  // s

}  // namespace

COMPONENT(GlobalGamePlayRegionController, FIELDS(dropDownServerSelector, initialNetStats, txtPing),
          MESSAGES(ChangeServerRegion, SlowUpdate));
STATICS(GlobalGamePlayRegionController, selected_region_code);

std::optional<std::string> GlobalGamePlayRegionController::regionOf(int index) {
  if (index < 0 || std::cmp_greater_equal(index, kRegions.size())) return std::nullopt;
  return std::string(kRegions[static_cast<std::size_t>(index)]);
}

void GlobalGamePlayRegionController::ReadServerSelection() {
  const int index = Preferences::getInt(kPreferenceKey, 0);
  // A stored index outside the table, such as 7, falls back to "us".
  selected_region_code = regionOf(index).value_or(std::string(kRegions[0]));
}

void GlobalGamePlayRegionController::onCreate() {
  if (txtPing) txtPing->text.clear();
  ReadServerSelection();
  if (!dropDownServerSelector) return;
  const auto shown = std::ranges::find(kRegions, selected_region_code);
  dropDownServerSelector->value = static_cast<int>(shown - kRegions.begin());
}

void GlobalGamePlayRegionController::onStart() { repeat("SlowUpdate", kPingPeriod, kPingPeriod); }

void GlobalGamePlayRegionController::SlowUpdate() {
  show(txtPing, !Realtime::offline());
  if (txtPing && !Realtime::offline() && Realtime::connected()) {
    txtPing->text = toText(Realtime::ping()) + "ms";
  }
}

void GlobalGamePlayRegionController::ChangeServerRegion(int index) {
  const std::optional<std::string> region = regionOf(index);
  if (!region) return;
  // Set before the broadcasts, because the queriers connect with this code.
  selected_region_code = *region;
  if (initialNetStats) initialNetStats->broadcast("QueryStats", 0.f);
  if (object().parent()) object().parent()->broadcast("NetworkStatsRequery");
  Preferences::setInt(kPreferenceKey, index);
}

}  // namespace skyrend
