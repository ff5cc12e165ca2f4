/*
 * Carries gamepad input to the same controls that touches work. Each frame
 * GamePadMainGamePlayController turns analogue values into TouchTap, TouchHold and TouchRelease,
 * sent to the event target of a tagged receiver; GamePadPanelRelay, as that target, picks the
 * panel method by the name of the receiver's object. The static gamePadAvailable gates this path.
 * The cursor takes another way, feeding synthetic touches into the input system.
 */
#include "game/cockpit/controls/gamepad.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/touch_receiver.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/show.h"
#include "game/core/tagged.h"
#include "game/flight/systems/sim_flaps.h"

namespace skyrend {
namespace {

constexpr float kPressed = 0.1f;
// The trigger has to pass this to fire but fall below kPressed to stop, so a wavering finger does
// not break up a burst.
constexpr float kTriggerPulled = 0.9f;
// Both phases of a click carry this id, which makes them one touch.
constexpr long kCursorFinger = -2;

/// The first of its class stays for good; later ones remove their object.
template <class T>
bool becomeInstance(T& component) {
  if (T::instance) {
    // The whole object goes, along with its other components; the false result tells the caller to
    // set up nothing more.
    component.object().destroy();
    return false;
  }
  T::instance = component;
  component.object().keepAcrossScenes();
  return true;
}

}  // namespace

COMPONENT(GamePadMainController, FIELDS(act),
          MESSAGES(OnGamePadConnected, OnGamePadDisConnected, SlowUpdate), UNSENT(OnGamePadPaused));
STATICS(GamePadMainController, gamePadAvailable);
COMPONENT(GamePadMainGamePlayController, FIELDS(fireTrigger, changeWeapon, flap, gear, view, zoom));
COMPONENT(GamePadPanelRelay, MESSAGES(TouchTap, TouchHold, TouchRelease));
COMPONENT(GamePadCursorController, FIELDS(curX, curY, test, tSimCursor));
COMPONENT(GamePadControlleriOS);

void GamePadMainController::onCreate() {
  repeat("SlowUpdate", 3, 3);
  hideCursor();
  becomeInstance(*this);
}

void GamePadMainController::SlowUpdate() {
  // The search repeats until a message box turns up; before that, announcements are dropped.
  if (messageBox_) return;
  if (const auto caller = Scene::first<MessageBoxCaller>()) messageBox_ = caller->object();
}

void GamePadMainController::OnGamePadConnected() {
  // With act off, a connected pad counts as absent and nothing is announced.
  gamePadAvailable = act;
  if (act) announce("Gamepad connected!");
}

void GamePadMainController::OnGamePadDisConnected() {
  gamePadAvailable = false;
  hideCursor();
  announce("Gamepad disconnected!");
}

void GamePadMainController::announce(const std::string& text) {
  if (!messageBox_) return;
  messageBox_->broadcast(MessageBoxCaller::MessageBox_Text, text);
  messageBox_->broadcast(MessageBoxCaller::MessageBoxOKNoReturn, object());
}

void GamePadMainController::hideCursor() {
  // Disabling the component also hides its icon, through onDisable.
  if (const auto cursor = get<GamePadCursorController>()) cursor->setEnabled(false);
}

bool GamePadMainGamePlayController::MappedButton::ready() {
  if (receiver) return true;
  receiver = componentTagged<TouchReceiver>(tag);
  return false;
}

void GamePadMainGamePlayController::MappedButton::send(Name message) const {
  if (!receiver || !receiver->touchEventTarget) return;
  // The name sent here, such as "tapWeapon", is what GamePadPanelRelay compares, so renaming a
  // button's object cuts its link.
  receiver->touchEventTarget->broadcastRequired(message, receiver->object().name());
}

void GamePadMainGamePlayController::MappedButton::tapOn(float input) {
  if (!ready()) return;
  // The level is tested before the exchange, so only a real press sets down. An input held at 0.6
  // sends one tap, and has to drop below 0.1 before the next.
  if (input > kPressed && !std::exchange(down, true)) send("TouchTap");
  if (input < kPressed) down = false;
}

void GamePadMainGamePlayController::onFrame() {
  if (!GamePadMainController::gamePadAvailable) {
    pullTrigger(0);  // it may have been unplugged in the middle of a burst
    return;
  }
  if (fire_.ready()) pullTrigger(fireTrigger);
  weapon_.tapOn(changeWeapon);
  flaps_.tapOn(flap);
  gear_.tapOn(gear);
  view_.tapOn(view);
  // Zoom 0 gives a field of view of 60, 0.5 gives 42.5 and 1 gives 25.
  if (const auto camera = Camera::main()) camera->broadcast("SetFOV", blend(60, 25, zoom));
}

void GamePadMainGamePlayController::pullTrigger(float input) {
  // A pull to 0.95 sends TouchHold once; easing to 0.5 changes nothing, and 0.05 sends
  // TouchRelease.
  if (input > kTriggerPulled && !std::exchange(fire_.down, true)) fire_.send("TouchHold");
  if (input < kPressed && std::exchange(fire_.down, false)) fire_.send("TouchRelease");
}

void GamePadPanelRelay::onStart() { panel_ = AdvancedTouchControlController::find(); }

void GamePadPanelRelay::TouchTap(const std::string& source) {
  // The view can be changed even while the panel is not running, unlike the taps below.
  if (source == "tapView") panel_->TapView();
  if (!panel_->running()) return;
  if (source == "tapWeapon") panel_->TapWeapon();
  if (source == "tapGear") panel_->TapLandingGear();
  if (source == "tapFlaps") stepFlaps();
}

// One button stands for the panel's two: it lowers the flaps by a notch, and from the last it
// raises them.
void GamePadPanelRelay::stepFlaps() {
  if (!panel_->goFlaps) return;
  const auto flaps = panel_->goFlaps->getBelow<SimFlaps>();
  if (flaps && flaps->flapsPercentage >= 1) {
    panel_->goFlaps->broadcast("RetractFlaps");
  } else {
    panel_->TapFlapDn();
  }
}

void GamePadPanelRelay::TouchHold(const std::string& source) {
  if (source == "tapFire" && panel_->running()) panel_->TapFire();
}

void GamePadPanelRelay::TouchRelease(const std::string& source) {
  // Not tied to running(), so a burst still ends if the panel stops in the middle of it.
  if (source == "tapFire") panel_->TapFireRelease();
}

void GamePadCursorController::onCreate() {
  if (becomeInstance(*this)) setEnabled(false);
}

void GamePadCursorController::onEnable() { show(tSimCursor, true); }
void GamePadCursorController::onDisable() { show(tSimCursor, false); }

void GamePadCursorController::onFrame() {
  curX = clamp(curX, 0, Screen::size().x);
  curY = clamp(curY, 0, Screen::size().y);
  // curY grows downwards and the canvas upwards, hence the minus sign. At 2 pixels per unit, (300,
  // 200) lands at (150, -100).
  if (tSimCursor) tSimCursor->setLocalPosition(Vec3(curX, -curY, 0) / Canvas::pixelsPerUnit());
  // Clearing the request as it is read gives one click for each time it is set.
  if (std::exchange(test, false)) click();
}

void GamePadCursorController::click() const {
  // Touches count y from the bottom: on a screen 1080 high, a curY of 100 becomes 980.
  const Vec2 point(curX, Screen::size().y - curY);
  const Ref<Object> target = Ui::receiverAt(point);
  if (!target) return;
  logInfo("{}", target->name());
  InputFeed::touch(kCursorFinger, TouchPhase::Began, point);
  InputFeed::touch(kCursorFinger, TouchPhase::Ended, point);
}

void GamePadControlleriOS::onCreate() { becomeInstance(*this); }

}  // namespace skyrend
