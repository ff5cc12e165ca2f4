#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "game/core/kinds.h"

namespace skyrend {

/// A vehicle's code: its key in content/catalogue.yaml, and the start of all its saved keys.
using StoreAircraft = std::string;
/// Stands for the code of the vehicle that the component turns out to be on.
inline constexpr const char* kAutoCode = "AUTO";

struct CatalogueEntry {
  StoreAircraft code;
  std::string name;
  GameCountry nation = GameCountry::USA;
  int gold = 0;  ///< 0: free
  int xp = 0;    ///< 0: not sold for XP
  StoreAircraft unlocks;
  std::string player;   ///< the name of the battle's template
  std::string display;  ///< the path of the hangar's, below "DisplayModels/"

  RECORD(name, nation, gold, xp, unlocks, player, display);

  bool canBeShown() const;
};

/// The catalogue of vehicles. As a component, it keeps a vehicle's button greyed out while the
/// vehicle is locked.
class AircraftLockUnlock final : public Component {
 public:
  static const std::vector<CatalogueEntry>& aircraftDictionary();
  static std::vector<StoreAircraft> aircraftList();
  /// Null for a code that the catalogue lacks.
  static const CatalogueEntry* find(std::string_view code);

  // These give "" or 0 for a code that the catalogue lacks.
  static std::string GetPlayerPrefabName(std::string_view code);
  static std::string GetPlayerDisplayName(std::string_view code);
  static std::string GetPlayerDisplayPathString(std::string_view code);
  static int GetItemPrice_Gold(std::string_view code);
  static int GetItemPrice_XP(std::string_view code);

  /// Bought, or upgraded beyond a first item. A free vehicle does not count by itself.
  static bool Is_Item_Purchased(const StoreAircraft& code);
  /// Free or purchased.
  static bool isUsable(const StoreAircraft& code);

  StoreAircraft aircraftSelect;
  bool isAlwaysUnlock = false;     ///< in the menu
  bool isFreeUnlock = false;       ///< in a battle
  bool checkPrevAircraft = false;  ///< the vehicle before it must be owned too
  StoreAircraft prevAircraftSelect;

  void SlowUpdate();

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace skyrend
