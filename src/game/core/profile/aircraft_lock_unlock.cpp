/*
 * Reads the vehicle catalogue from content once and answers lookups by code, mixing in what
 * CorvaCloud holds about purchases and upgrades. As a component it polls that state through
 * SlowUpdate while enabled and broadcasts whether its button is enabled or greyed. The static
 * queries need no component and share the one cached list.
 */
#include "game/core/profile/aircraft_lock_unlock.h"

#include "engine/core.h"
#include "game/core/scenes.h"
#include "game/core/store/corva_cloud.h"
#include "game/core/vehicle_sheets.h"

namespace skyrend {
namespace {

// Returns a reference, so the blank entry has to be static; its defaults are what give the getters
// "" and 0.
const CatalogueEntry& entryOrBlank(std::string_view code) {
  static const CatalogueEntry kBlank;
  const CatalogueEntry* entry = AircraftLockUnlock::find(code);
  return entry ? *entry : kBlank;
}

}  // namespace

bool CatalogueEntry::canBeShown() const { return !display.empty() && VehicleSheets::has(code); }

COMPONENT(AircraftLockUnlock,
          FIELDS(aircraftSelect, isAlwaysUnlock, isFreeUnlock, checkPrevAircraft,
                 prevAircraftSelect),
          MESSAGES(SlowUpdate));

const std::vector<CatalogueEntry>& AircraftLockUnlock::aircraftDictionary() {
  static const std::vector<CatalogueEntry> kEntries = [] {
    std::vector<CatalogueEntry> entries;
    for (const Node& row : ContentFiles::read("catalogue").entries()) {
      entries.push_back(row.as<CatalogueEntry>());
      // The code is not among the RECORD fields, so it is filled in from the row's key; without
      // this, find could match no entry.
      entries.back().code = row.key();
    }
    return entries;
  }();
  return kEntries;
}

std::vector<StoreAircraft> AircraftLockUnlock::aircraftList() {
  std::vector<StoreAircraft> codes;
  for (const CatalogueEntry& entry : aircraftDictionary()) codes.push_back(entry.code);
  return codes;
}

const CatalogueEntry* AircraftLockUnlock::find(std::string_view code) {
  const auto found = std::ranges::find(aircraftDictionary(), code, &CatalogueEntry::code);
  // The pointer stays valid because the list is never changed after it is built.
  return found == aircraftDictionary().end() ? nullptr : &*found;
}

std::string AircraftLockUnlock::GetPlayerPrefabName(std::string_view code) {
  return entryOrBlank(code).player;
}

std::string AircraftLockUnlock::GetPlayerDisplayName(std::string_view code) {
  return entryOrBlank(code).name;
}

std::string AircraftLockUnlock::GetPlayerDisplayPathString(std::string_view code) {
  return entryOrBlank(code).display;
}

int AircraftLockUnlock::GetItemPrice_Gold(std::string_view code) { return entryOrBlank(code).gold; }

int AircraftLockUnlock::GetItemPrice_XP(std::string_view code) { return entryOrBlank(code).xp; }

bool AircraftLockUnlock::Is_Item_Purchased(const StoreAircraft& code) {
  const auto stored = [&](const char* suffix) {
    // A key that was never stored counts as 0. One upgrade is enough: with "_purchased" absent and
    // "_Engine" at 2, the vehicle counts as purchased.
    return CorvaCloud::HasKey(code + suffix) ? CorvaCloud::GetInt(code + suffix) : 0;
  };
  return stored("_purchased") == 1 || stored("_Engine") > 0 || stored("_Weapon") > 0 ||
         stored("_Misc") > 0;
}

bool AircraftLockUnlock::isUsable(const StoreAircraft& code) {
  return GetItemPrice_Gold(code) == 0 || Is_Item_Purchased(code);
}

// Grey until the first SlowUpdate has looked at the saved state.
void AircraftLockUnlock::onCreate() { broadcast("ButtonGrayed"); }

// The period is drawn anew at each enabling, which spreads the polling of many buttons over
// different frames.
void AircraftLockUnlock::onEnable() { repeat("SlowUpdate", 0.5f, gameRandom().range(1.f, 3.f)); }

void AircraftLockUnlock::onDisable() { cancel("SlowUpdate"); }

void AircraftLockUnlock::SlowUpdate() {
  const bool earned = CorvaCloud::HasKey(aircraftSelect) && CorvaCloud::GetInt(aircraftSelect) == 1;
  // The earned mark, saved under the bare code, opens a vehicle in the menu but is ignored
  // elsewhere, where isFreeUnlock decides.
  const bool open = inMenuScene() ? earned || isAlwaysUnlock : isFreeUnlock;
  const bool unlocked = open || Is_Item_Purchased(aircraftSelect);
  const bool reached = !checkPrevAircraft || Is_Item_Purchased(prevAircraftSelect);
  broadcast(unlocked && reached ? Name("ButtonEnabled") : Name("ButtonGrayed"));
}

}  // namespace skyrend
