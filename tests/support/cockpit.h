#pragma once

#include "support/test.h"

namespace skyrend {

/// Notes the touch messages that reach it, as "TouchTap tapGear".
class TouchLog final : public Component {
 public:
  /// On a new root.
  static TouchLog& make(const std::string& name = "Log");

  /// What came since the last call, joined by ", ".
  std::string take() { return join(std::exchange(heard_, {}), ", "); }

  void TouchTap(const std::string& source) { heard_.push_back("TouchTap " + source); }
  void TouchHold(const std::string& source) { heard_.push_back("TouchHold " + source); }
  void TouchRelease(const std::string& source) { heard_.push_back("TouchRelease " + source); }
  void EjectNow() { heard_.emplace_back("EjectNow"); }

 private:
  std::vector<std::string> heard_;
};

/// The battle's cameras, HUD, panel and desktop controls, with nothing to fly yet.
void openBattleView();

}  // namespace skyrend
