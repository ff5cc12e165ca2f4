#pragma once

#include "engine/core.h"

namespace skyrend {

class Player;
class Text;

/// The panel in front of a paused co-op mission while it waits for players to join.
class PanelWaitForPlayerController final : public Component {
 public:
  Ref<Object> panel;
  Ref<Text> txtTitle;
  Ref<Text> txtCountUp;  ///< players in the room of those awaited

  void StartWaitForPlayer();
  void StopWaitForPlayer();
  void UpdateCountText();
  void PhotonPlayerConnected(Ref<Player> player);
  void OnPlayerLeft(Ref<Player> player);

 private:
  void onCreate() override;
  void onFrame() override;
};

}  // namespace skyrend
