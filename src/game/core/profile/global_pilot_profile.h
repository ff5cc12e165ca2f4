#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/kinds.h"

namespace skyrend {

/// A pilot's record with one nation. Each counter is stored as `keyPrefix(nation)` + its name.
struct Career {
  int AA_Kills = 0;
  int AG_Kills = 0;
  int NVAL_Kills = 0;
  int Friendly_Kills = 0;
  int total_points = 0;
  int victory = 0;
  int death = 0;
  int ejection = 0;
  int rescues = 0;

  struct Counter {
    const char* name;
    int Career::*value;
  };
  static const std::array<Counter, 9> kCounters;

  /// Such as "german_profile_".
  static std::string keyPrefix(GameCountry nation);
};

/// A working copy of the pilot's profile in the settings store. As a component it starts the
/// profile with the menu, and quits the game on a message box's OK: keep it away from askers.
class GlobalPilotProfile final : public Component {
 public:
  using UnitType = skyrend::UnitType;

  static constexpr float maxGLimit = 6;        ///< the highest tolerance that is saved
  static constexpr float gGainFactor = 0.01f;  ///< g gained each time the pilot nears a blackout
  static constexpr int player_silverMedal_amount_limit = 9000123;
  static constexpr int gold_silver_ratio = 2;                             ///< XP for one G
  static constexpr int XP_G_ratio = 5;                                    ///< XP that one G costs
  static constexpr const char* kGoldKey = "player_goldMedal_amount";      ///< saved key of the G
  static constexpr const char* kSilverKey = "player_silverMedal_amount";  ///< and of the XP

  static inline std::string profileCallsign;
  static inline std::string profileEmail;
  static inline std::string profilePassword;  ///< a keyed hash; never log it
  static inline float profileMaxG = 0;        ///< the pilot's tolerance, in g
  static inline std::string selectedCountry;  ///< the name of a GameCountry

  // As last read: the three setters below write only the store.
  static inline int player_goldMedal_amount = 0;       ///< G
  static inline int player_silverMedal_amount = 0;     ///< XP
  static inline int player_gold_conversion_limit = 0;  ///< G still to be had for XP

  // Over all nations, after GetTotalStats.
  static inline int total_AA_kill = 0;
  static inline int total_GND_kill = 0;
  static inline int total_NVAL_kill = 0;
  static inline int total_Friendly_kill = 0;
  static inline int total_victory_point = 0;
  static inline int total_death = 0;
  static inline int total_eject = 0;
  static inline int total_rescue = 0;

  static Career& career(GameCountry nation);

  static void _ReadDataFromPrefs();
  /// Stores all but the balances, and asks for an upload: a quick one if `fast`.
  static void SaveSettings(bool fast);
  /// Only asks for a download of the account's data.
  static void _LoadSettings();
  static void SetGoldAmount(int amount);
  static void SetSilverAmount(int amount);
  static void SetConvLimit(int amount);
  static void GetTotalStats();
  /// Wipes everything that is stored on this device.
  static void ResetPurchases();

 private:
  void onStart() override;
  void LateStart();
  void MsgBoxOKButton_clicked();
};

}  // namespace skyrend
