/*
 * Opens a panel with one button per seat over a picture of the vehicle and turns a click into a
 * weapon choice. Enabling the controller links it to the panel manager and calls Activate, which
 * builds the buttons; a click goes back through SelectGunner, and TurnOff closes both halves. The
 * HUD highlight flag is switched off on opening and restored on closing.
 */
#include "game/combat/turrets/gunner_select.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/combat/weapons_manager.h"
#include "game/core/show.h"

namespace skyrend {

COMPONENT(GunnerSelectController, FIELDS(tSelectSpots, panelManager, weaponMan),
          MESSAGES(SelectGunner, TurnOff, Explode, PlayerDestroyed));

void GunnerSelectController::onEnable() {
  if (!panelManager) panelManager = Scene::first<GunnerSelectPanelManager>();
  if (!panelManager) return;
  // Activate reads the spots through this link, and addButton the camera, so it must be set first.
  panelManager->selectController = this;
  panelManager->Activate();
}

void GunnerSelectController::SelectGunner(std::optional<std::string> seatName) {
  // The position in tSelectSpots is passed on as the weapon index, so the order of the list
  // matters. Without a matching name nothing changes here.
  const auto spot = std::ranges::find_if(
      tSelectSpots, [&](Ref<Object> each) { return each && each->name() == seatName; });
  if (spot == tSelectSpots.end()) return;
  weaponMan->SetWeapon(static_cast<int>(spot - tSelectSpots.begin()));
  object().setActive(false);
}

void GunnerSelectController::TurnOff() {
  if (panelManager) panelManager->TurnOff();
  object().setActive(false);
}

COMPONENT(GunnerSelectPanelManager,
          FIELDS(rectRawImg, gunnerSelectPanel, buttonPanel, selectController, buttonTemplate),
          MESSAGES(ButtonClick, TurnOff), UNSENT(Activate));

void GunnerSelectPanelManager::Activate() {
  if (const Ref<Object> parent = object().parent()) parent->broadcast("StartAutoPilot");
  // Saved just once per opening: a second Activate would otherwise store the false set by the
  // first.
  if (!savedHUDActive_) savedHUDActive_ = std::exchange(HUDHightLightScript::isActive, false);
  for (Object* button : buttonPanel->children()) button->destroy();
  gunnerSelectPanel->setActive(true);
  for (const Ref<Object> spot : selectController->tSelectSpots) addButton(*spot);
}

void GunnerSelectPanelManager::addButton(const Object& spot) {
  Object& made = buttonTemplate->clone(buttonPanel.get());
  made.setName(spot.name());
  Button& button = *made.get<Button>();
  button.text = spot.name();
  button.onClick.add(*this, "ButtonClick", made);
  const Vec2 seen = selectController->get<Camera>()->worldToViewport(spot.position());
  // The subtraction moves the origin to the picture's centre: a spot 0.75 across a picture 400
  // wide gets x = 100.
  made.setLocalPosition(Vec3((seen - 0.5f) * rectRawImg->size(), 0));
  made.setActive(true);
}

void GunnerSelectPanelManager::ButtonClick(Ref<Object> button) {
  selectController->SelectGunner(button->name());
  TurnOff();
}

void GunnerSelectPanelManager::TurnOff() {
  onDestroy();
  show(selectController, false);
  gunnerSelectPanel->setActive(false);
}

void GunnerSelectPanelManager::onDestroy() {
  // Taking the saved value out means that closing twice restores the flag just once.
  if (savedHUDActive_) HUDHightLightScript::isActive = *std::exchange(savedHUDActive_, {});
}

}  // namespace skyrend
