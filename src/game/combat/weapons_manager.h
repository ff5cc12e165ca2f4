#pragma once

#include "engine/core.h"

namespace skyrend {

class AdvancedTouchControlController;
class AIGunner;
class GunnerSelectController;

/// The weapon selector of one vehicle. It fires nothing itself: it turns the fire buttons into one
/// message a frame to the selected weapon, steps the selection and shows that weapon's sight.
class WeaponsManager final : public Component {
 public:
  Ref<GunnerSelectController> gunnerSelectController;  ///< if set, the weapon button opens it
  std::vector<Ref<Object>> Weapons;    ///< the position in this list is the weapon index
  std::vector<Ref<Object>> Gunsights;  ///< by weapon index; entries may be empty
  int cannonWeaponIndex = 0;
  int currentWeaponIndex = 0;
  Name fireMessage = "Trigger";
  Name fireMessageCannon = "TriggerCannon";
  std::vector<Ref<AIGunner>> AIGunnersToDisable;  ///< by weapon index: who yields to the player
  bool isRemote = false;
  bool isAI = false;
  Ref<Object> uiDisplayWeapon;        ///< hidden when the vehicle has no weapons
  std::vector<Ref<Object>> tapFires;  ///< likewise
  bool useFireCannon = true;          ///< false: the cannon button fires the selected weapon
  bool haveJettison = false;
  int prevWeaponIndex = 0;
  bool fire = false;  ///< the fire button is held
  bool fireCannon = false;

  /// An index past the end selects the first weapon; a negative one is ignored.
  void SetWeapon(int index);
  void FireWeapon(int index);
  void StopWeapon(int index);
  void FireWeaponCannon();
  void StopWeaponCannon();

  void TouchHold(const std::string& source);
  void TouchRelease(const std::string& source);
  void TouchTap(const std::string& source);
  void UpdateDesc(const std::string& description);
  void ReLoad();
  void SetAIAircraft() { isAI = true; }

  void onFieldsChanged() override;

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  void LateStart() { SetWeapon(0); }
  void LateReLoad();
  void SetGunSight(int index);

  void claimButtons();
  bool isLocalPlayers() const;
  bool hasIndex(int index) const;
  Ref<Object> weaponAt(int index) const;
  void triggerSelected();
  void triggerCannon();
  void yieldGunnerAt(int index);
  void jettison();

  Ref<AdvancedTouchControlController> controlInput_;
};

}  // namespace skyrend
