#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// On a panel that hides the whole picture. While one is enabled, no camera is drawn.
class Curtain final : public Component {
 public:
  /// The window runs its frames as fast as it can meanwhile: nobody sees a wait being cut short.
  bool hurry = false;

  static bool isDown();
  static bool hurries();

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
