#pragma once

#include "engine/core.h"

namespace skyrend {

class Dropdown;
class Text;

/// The menus' choice of server region, which every connection of the game uses, kept in the
/// player's preferences, with the ping to the server of the moment.
class GlobalGamePlayRegionController final : public Component {
 public:
  static inline std::string selected_region_code = "us";
  static constexpr std::string_view kPreferenceKey = "selected_region_code";

  Ref<Dropdown> dropDownServerSelector;
  Ref<Object> initialNetStats;  ///< the first of the lobby's player counts
  Ref<Text> txtPing;

  /// The region of a drop-down index; empty outside 0 to 3.
  static std::optional<std::string> regionOf(int index);
  /// From the preferences, as the game starts.
  static void ReadServerSelection();

 private:
  void onCreate() override;
  void onStart() override;
  void ChangeServerRegion(int index);
  void SlowUpdate();
};

}  // namespace skyrend
