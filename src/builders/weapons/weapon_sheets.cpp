/*
 * Looks up gun and store entries by code and keeps each one after its first reading, so the
 * references handed out stay valid and later calls do not read the file.
 */
#include "builders/weapons/weapon_sheets.h"

#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/core/global.h"

namespace skyrend {

namespace {

// Each Sheet type has its own map, keyed by code alone, so a type must stick to one file.
template <class Sheet>
const Sheet& sheetOf(const std::string& file, const std::string& code) {
  static std::map<std::string, Sheet> sheets;
  if (const auto known = sheets.find(code); known != sheets.end()) return known->second;
  auto sheet = ContentFiles::read("weapons/" + file).require(code).as<Sheet>();
  sheet.code = code;
  return sheets[code] = sheet;
}

}  // namespace

const GunSheet& GunSheet::of(const std::string& code) { return sheetOf<GunSheet>("guns", code); }

GunSheet GunSheet::forComputerGunner() const {
  GunSheet slowed = *this;
  // The new code leads roundPath to another template: "mg" becomes weapons/rounds/mg_gunner.
  slowed.code += "_gunner";
  slowed.speed = Global::bulletVelocity / GunTurretAIController::kLeadFactor;
  return slowed;
}

const StoreSheet& StoreSheet::of(const std::string& code) {
  return sheetOf<StoreSheet>("stores", code);
}

std::vector<std::string> weaponCodes(const std::string& file) {
  std::vector<std::string> codes;
  for (const Node& entry : ContentFiles::read("weapons/" + file).entries()) {
    codes.push_back(entry.key());
  }
  return codes;
}

}  // namespace skyrend
