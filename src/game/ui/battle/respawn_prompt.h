#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// The player's vehicle, downed or blown up, can fight no more.
bool isLostToThePlayer(const Object& vehicle);

/// Shows the ways to go on for as long as the player is without a vehicle that can fight.
class RespawnPrompt final : public Component {
 public:
  Ref<Object> panel;
  Ref<Object> countdown;      ///< shows once a respawn has been asked for
  Ref<Object> restartButton;  ///< skips the countdown, and so is not offered online
  Ref<Text> reason;           ///< optional: why the flight ended

 private:
  void onStart() override;
  void SlowUpdate();

  bool hasSpawned_ = false;
  std::string why_;  ///< kept from while the vehicle was still there
};

}  // namespace skyrend
