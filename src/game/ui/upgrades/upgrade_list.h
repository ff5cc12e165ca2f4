#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

/// The names are part of the saved keys. The skins are Misc.
enum class UpgradeType { Engine, Weapon, Misc };

/// An upgrade or a consumable.
struct UpgradeItem {
  std::string desc;
  int price = 0;  ///< XP
  std::string icon;
  float fuelLoad = 1;  ///< of full fuel, that goes with a weapon loadout

  RECORD(desc, price, icon, fuelLoad);
};

/// One category of a vehicle's upgrades, which are bought in order. All that is saved of it is the
/// position of the last item bought.
class UpgradeList final : public Component {
 public:
  static std::string keyOf(const StoreAircraft& code, UpgradeType type);
  /// Empty while nothing is bought.
  static std::optional<int> lastBought(const StoreAircraft& code, UpgradeType type);
  /// The last one in the scene.
  static Ref<UpgradeList> inScene(UpgradeType type);

  StoreAircraft upgrade_Code = kAutoCode;
  UpgradeType upgradeType = UpgradeType::Engine;
  std::string item_0_desc;  ///< of the stock equipment
  float item_0_fuelLoad = 1;
  std::vector<UpgradeItem> itemList;
  std::string defaultItemDesc;  ///< of what is fitted now

  int upgradePurchasedCount() const;
  /// 0 is the stock equipment and n the item n - 1. Empty beyond the list.
  std::optional<UpgradeItem> numbered(int number) const;

 private:
  void onEnable() override;
  void onDisable() override;
  void SetAircraftCode(const StoreAircraft& code);
  void SlowUpdate();
  void UpdateUpgradeSlotData();
};

}  // namespace skyrend
