#pragma once

#include "engine/core.h"

namespace skyrend {

class Box;
class GunnerSelectPanelManager;
class WeaponsManager;

/// The vehicle's half of the seat chooser. Its object carries the camera that shows the vehicle,
/// and is switched on to open the panel.
class GunnerSelectController final : public Component {
 public:
  std::vector<Ref<Object>> tSelectSpots;  ///< by weapon index, each named after its seat
  Ref<GunnerSelectPanelManager> panelManager;
  Ref<WeaponsManager> weaponMan;

  void SelectGunner(std::optional<std::string> seatName);
  void TurnOff();
  void Explode() { TurnOff(); }
  void PlayerDestroyed() { TurnOff(); }

 private:
  void onEnable() override;
};

/// The screen's half: a button on each seat, over a picture of the vehicle.
class GunnerSelectPanelManager final : public Component {
 public:
  Ref<Box> rectRawImg;  ///< the picture
  Ref<Object> gunnerSelectPanel;
  Ref<Object> buttonPanel;
  Ref<GunnerSelectController> selectController;
  Ref<Object> buttonTemplate;  ///< inactive

  void Activate();
  void ButtonClick(Ref<Object> button);
  void TurnOff();

 private:
  void onDestroy() override;
  void addButton(const Object& spot);

  std::optional<bool> savedHUDActive_;  ///< while it is open
};

}  // namespace skyrend
