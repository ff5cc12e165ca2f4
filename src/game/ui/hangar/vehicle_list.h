#pragma once

#include "engine/content/template.h"
#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

class Text;

/// One nation's aircraft and land vehicles in the hangar: those of the catalogue that have a sheet.
class VehicleList final : public Component {
 public:
  /// The free ones first, then in the catalogue's order.
  static std::vector<const CatalogueEntry*> listed(GameCountry nation);
  /// No vehicle in the hangar has to unlock it first.
  static bool isOpenFromTheStart(const CatalogueEntry& entry);

  GameCountry nation = GameCountry::USA;
  Template row;  ///< with a VehicleRow
  Ref<Object> airRows;
  Ref<Object> landRows;

 private:
  void onCreate() override;
};

/// A vehicle's button. It shows the price, or why the vehicle cannot be chosen.
class VehicleRow final : public Component {
 public:
  Ref<Text> title;
  Ref<Text> status;

  void describeVehicle(const CatalogueEntry& entry);

 private:
  void onEnable() override;
  void onDisable() override { cancel("SlowUpdate"); }
  void onFrame() override;
  void SlowUpdate();
  void choose();

  const CatalogueEntry* entry_ = nullptr;
};

}  // namespace skyrend
