#pragma once

#include "engine/core.h"

namespace skyrend {

class PlayerBombardierComputer;
class Renderer;

/// A ring on the bomb's point of impact that keeps its apparent size.
class BritishBombSightController final : public Component {
 public:
  Ref<PlayerBombardierComputer> bombardierComputer;
  Ref<Object> tPlayer;
  Ref<Renderer> render;
  float gunsightScale = 150;  ///< its scale at 500 m

 private:
  void onStart() override;
  void onLateFrame() override;
};

}  // namespace skyrend
