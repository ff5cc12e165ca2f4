#pragma once

#include "drive/driver.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/store/corva_cloud.h"
#include "support/test.h"

namespace skyrend {

/// The real main menu, opened by a pilot who has been here before and has that much to spend.
class Menu : public Driver {
 public:
  explicit Menu(int gold = 0, int xp = 0) : Driver({.firstScene = "empty"}) {
    CorvaCloud::SetInt("WelcomeTutorialFinished", 1);
    GlobalPilotProfile::SetGoldAmount(gold);
    GlobalPilotProfile::SetSilverAmount(xp);
    run("scene MainUI\nwait 2.1");
  }

  /// Puts one of the present nation's aircraft on display.
  void choose(const std::string& code) {
    run(fmt::format("tap Hangar\ntap {}\ntap Back\nwait 0.6", code));
  }

  // As they are stored.
  static int gold() { return CorvaCloud::GetInt("player_goldMedal_amount"); }
  static int xp() { return CorvaCloud::GetInt("player_silverMedal_amount"); }
};

}  // namespace skyrend
