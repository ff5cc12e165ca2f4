/*
 * Hides and shows the interface for a pair of buttons. HideUIControl swaps the two buttons,
 * switches the target object, and passes the call on to its canvases, which change their opacity
 * instead of being switched off. The flag for the message line is static, so the canvas called
 * last decides it.
 */
#include "game/ui/menu/hide_ui_control.h"

#include "engine/core.h"
#include "engine/ui/box.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(ShowHideCanvas, FIELDS(canvasGroup, _interactable), UNSENT(ShowCanvas, HideCanvas));
COMPONENT(HideUIControl, FIELDS(targetUIObject, buttonShowUI, buttonHideUI, canvases),
          MESSAGES(HideUI, ShowUI));

void ShowHideCanvas::ShowCanvas() {
  canvasGroup->opacity = 1;
  canvasGroup->interactive = true;
  NaviText::isActive = true;
}

void ShowHideCanvas::HideCanvas() {
  canvasGroup->opacity = 0;
  // At opacity 0 the controls still take presses if _interactable is set.
  canvasGroup->interactive = _interactable;
  NaviText::isActive = false;
}

void HideUIControl::onCreate() { show(targetUIObject, true); }

void HideUIControl::HideUI() {
  show(buttonHideUI, false);
  show(buttonShowUI, true);
  show(targetUIObject, false);
  for (const Ref<ShowHideCanvas> canvas : canvases) canvas->HideCanvas();
}

void HideUIControl::ShowUI() {
  show(buttonHideUI, true);
  show(buttonShowUI, false);
  show(targetUIObject, true);
  for (const Ref<ShowHideCanvas> canvas : canvases) canvas->ShowCanvas();
}

}  // namespace skyrend
