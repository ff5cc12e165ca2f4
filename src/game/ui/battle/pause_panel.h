#pragma once

#include <vector>

#include "engine/content/template.h"

namespace skyrend {

class CameraMover;

/// The buttons of the pause panel.
class PausePanelScript final : public Component {
 public:
  Ref<Object> FlightEnvironmentObject;
  Template spectatorRig;
  Ref<CameraMover> cameraMover;  ///< of panels that lie in the scene, if there are any
  bool activatteByTapMenu = false;

  void btnResume();
  /// With a SpawnMode. There is no countdown.
  void btnRestart(int mode);
  void btnSpectator();
  void btnEndGame();

 private:
  void carryOn(int cameraStop);
};

/// Stops time and sound while its canvas shows.
class PausedCanvas final : public Component {
 public:
  /// Pauses, or carries on.
  void Pause();

 private:
  void onCreate() override;
  void onFrame() override;
};

/// Takes out of the battle's menu the buttons that do not apply.
class MenuBottomButtonManager final : public Component {
 public:
  std::vector<Ref<Object>> AA_buttons;
  Ref<Object> buttonInviteMember;

 private:
  void onCreate() override;
};

}  // namespace skyrend
