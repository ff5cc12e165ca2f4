#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class GlobalGameSession;

/// In the menu scene: shows the summary when the player is back from a battle that asked for one.
class BattleSummaryManager final : public Component {
 public:
  Ref<Object> UnClickablePanel;  ///< keeps the menu from being used meanwhile
  Ref<GlobalGameSession> summaryPanel;

 private:
  void onCreate() override;
  void onStart() override;
  void SlowStart();
};

}  // namespace skyrend
