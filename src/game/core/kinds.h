#pragma once

// The enumerations that every part of the game names. Their numbers and spellings are stored and
// sent to peers; `enumName` and `enumNamed` convert.

namespace skyrend {

enum class AircraftType {
  land_fighter,
  carrier_fighter,
  bomber,
  aa,
  tank,
  infantry,
  naval,
  heavy_bomber,
};

/// Players know the first three as Arcade, Historical and Realistic.
enum class GameDiffMode { Easy, Hard, Realistic, None };

enum class OnlineMode {
  Survival,   ///< team battles, training and the instant dogfight
  Unlimited,  ///< the single-player campaign
  Campaign,   ///< co-op missions
};

enum class GameCountry { USA, BRITISH, GERMAN, JAPAN, SOVIET };
inline constexpr int kCountryCount = 5;

/// What a damageable unit is to the damage model and to kill reports.
enum class UnitType {
  AIR,
  GND,
  NAVAL,
  AMOR0,
  AMOR1,
  AMOR2,
  AMOR3,
  BOMBER1,
  BOMBER2,
  BOMBER3,
  BOMBER4,
  AMOR4,
  BUILDING,
};

}  // namespace skyrend
