#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/profile/vehicle_record.h"

namespace skyrend {

class Texture;
class UpgradeList;

/// The record on every vehicle, in the hangar and in battle. It completes itself from the
/// catalogue, and unlocks the next vehicle of its line once all its upgrades are bought.
class AircraftInfo final : public VehicleRecord {
 public:
  AircraftType type = AircraftType::land_fighter;
  StoreAircraft myAircraftCode;
  StoreAircraft nextUnlockAircraft;  ///< empty, or its own code, if it unlocks none
  bool allowToPlayInArcadeMode = true;
  std::vector<std::string> compatibleTerrains;
  int aircraftSide = 1;
  int rent_in_xp = 20000;               ///< for one battle; not for rent unless positive
  int tier_level = 0;                   ///< 0 to 2
  bool customPlayerPrefabName = false;  ///< keeps `playerPrefabName` as it was given
  std::string description;
  std::string spec;
  std::shared_ptr<Texture> aircraftImage;
  float maxSpeed_kmh = 300;
  float avgGunCal_mm = 20;
  float avgBombWeight_kg = 0;
  int gunCount = 2;
  float maxHealth = 600;
  std::vector<Ref<UpgradeList>> upgradeLists;
  bool allowFuelConfig = true;
  bool allowGunConvConfig = true;

  // From the catalogue.
  std::string aircraftName;
  std::string playerPrefabName;
  int price_in_gold = 1000;
  int price_in_xp = -1;

  // The hangar's bars; 1 is a full bar.
  float speed = 0;
  float arm = 0;
  float survival = 0;

  int total_upgrade = 0;
  int upgrade_purchased = 0;

  AircraftType vehicleType() const override { return type; }
  const std::vector<std::string>& terrainsAllowed() const override { return compatibleTerrains; }

  bool isLandVehicle() const { return type == AircraftType::aa || type == AircraftType::tank; }

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void rateForBars();
  void SlowUpdate();
  void ShowNextItemMessage();
  void MsgBoxYesButton_clicked();
};

}  // namespace skyrend
