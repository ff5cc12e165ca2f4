#pragma once

#include "engine/core.h"
#include "game/core/controls/control_mode.h"
#include "game/core/controls/device_orientation.h"

namespace skyrend {

class AdvancedTouchControlController;
class Button;
class Text;

/// Owns the control mode of a battle, and shows the panels that go with it.
class BasicTouchControlManager final : public ControlModeOwner {
 public:
  static inline ControlMode currentControlMode = ControlMode::AIRCRAFT;

  Ref<AdvancedTouchControlController> advTouchControl;
  Ref<Object> flirScreen;      ///< of the targeting camera
  Ref<Object> panelBombSight;  ///< shown by the telescope
  Ref<Button> buttonNextAircraft, buttonNextGND, buttonChat;
  Ref<Object> goSpectator;  ///< registered by the spectator
  Ref<Object> chatBox;
  std::vector<Ref<Object>> opticalSights;  ///< one at a time
  Ref<Text> textSCORE;

  void SetControlMode(ControlMode mode) override;
  /// An index outside the list hides them all.
  void ActivateOpticalSight(int index);
  void ButtonViewNextPlayer();
  void ButtonViewPrevPlayer();
  void ButtonChat();

  static void LockDeviceOrientation() { lockDeviceOrientation(); }
  static void FreeDeviceOrientation() { freeDeviceOrientation(); }

 private:
  void onCreate() override;
  void onStart() override;
  void SlowUpdate();
  void showSpectatorButtons(bool shown);
};

/// Sets the control mode when its object is created.
class InitControlMode final : public Component {
 public:
  BasicTouchControlManager::ControlMode controlMode =
      BasicTouchControlManager::ControlMode::VEHICLE;

 private:
  void onCreate() override;
};

}  // namespace skyrend
