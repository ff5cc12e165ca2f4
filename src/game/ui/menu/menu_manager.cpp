/*
 * Opens and closes one menu panel, hiding the touch controls and turning off the HUD highlight
 * meanwhile. The open flag is static, so all entries share it.
 */
#include "game/ui/menu/menu_manager.h"

#include "engine/core.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/cockpit/controls/touch_input.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(MenuManager, FIELDS(menuPanel, unclickablePanel, enableOnStart, unClickableForceOn),
          MESSAGES(MenuButtonClicked, ReturnButtonClicked));
STATICS(MenuManager, menuManagerActive);

void MenuManager::onCreate() {
  menuManagerActive = false;
  if (!enableOnStart) show(menuPanel, false);
}

void MenuManager::MenuButtonClicked() {
  menuManagerActive = true;
  // Reset at each opening, so the blocker goes with the panel unless the flag is set again while
  // that is open.
  unClickableForceOn = false;
  // The object found here is remembered for ReturnButtonClicked to show again; if none is found,
  // the earlier one stays in use.
  if (const Ref<TouchInput> input = Scene::first<TouchInput>()) touchInput_ = input->object();
  show(touchInput_, false);
  HUDHightLightScript::isActive = false;
  show(menuPanel, true);
  show(unclickablePanel, true);
}

void MenuManager::ReturnButtonClicked() {
  menuManagerActive = false;
  DisableCameraMovement::disableCameraMovement = false;
  show(touchInput_, true);
  HUDHightLightScript::isActive = true;
  show(menuPanel, false);
  show(unclickablePanel, unClickableForceOn);
}

}  // namespace skyrend
