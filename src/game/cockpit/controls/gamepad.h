#pragma once

#include "engine/core.h"

namespace skyrend {

class AdvancedTouchControlController;
class TouchReceiver;

/// Knows whether a gamepad is connected, and tells the player when that changes. There is one, and
/// it outlives scenes.
class GamePadMainController final : public Component {
 public:
  static inline bool gamePadAvailable = false;
  static inline Ref<GamePadMainController> instance;

  bool act = true;  ///< connections are accepted

  void OnGamePadConnected();
  void OnGamePadDisConnected();
  void OnGamePadPaused() {}

 private:
  void onCreate() override;
  void SlowUpdate();
  void announce(const std::string& text);
  void hideCursor();

  Ref<Object> messageBox_;
};

/// Turns the gamepad's trigger and buttons into the messages of the tagged touch receivers.
class GamePadMainGamePlayController final : public Component {
 public:
  float fireTrigger = 0, changeWeapon = 0, flap = 0, gear = 0, view = 0, zoom = 0;  ///< 0 to 1

 private:
  struct MappedButton {
    Name tag;
    Ref<TouchReceiver> receiver = {};
    bool down = false;

    /// Looks for its receiver, and is ready from the frame after it found it.
    bool ready();
    void send(Name message) const;
    void tapOn(float input);
  };

  void onFrame() override;
  void pullTrigger(float input);

  MappedButton fire_{"uiControlFire"}, weapon_{"uiControlWeapon"}, flaps_{"uiControlFlaps"};
  MappedButton gear_{"uiControlGear"}, view_{"uiControlView"};
};

/// The event target of those receivers: it works the flight-control panel's buttons.
class GamePadPanelRelay final : public Component {
 public:
  void TouchTap(const std::string& source);
  void TouchHold(const std::string& source);
  void TouchRelease(const std::string& source);

 private:
  void onStart() override;
  void stepFlaps();

  Ref<AdvancedTouchControlController> panel_;
};

/// A screen cursor that clicks what lies under it. There is one; it is off until switched on.
class GamePadCursorController final : public Component {
 public:
  static inline Ref<GamePadCursorController> instance;

  float curX = 0, curY = 0;  ///< pixels from the top left
  bool test = false;         ///< asks for a click
  Ref<Object> tSimCursor;    ///< its icon, anchored at the top left of a canvas

 private:
  void onCreate() override;
  void onFrame() override;
  void onEnable() override;
  void onDisable() override;
  void click() const;
};

/// Holds the cursor's speed across scenes.
class GamePadControlleriOS final : public Component {
 public:
  static inline float cursorSpdFactor = 0.004f;
  static inline Ref<GamePadControlleriOS> instance;

 private:
  void onCreate() override;
};

}  // namespace skyrend
