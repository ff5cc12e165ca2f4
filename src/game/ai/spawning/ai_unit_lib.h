#pragma once

#include "engine/core.h"

namespace skyrend {

/// The numbers are stored in saved dogfights: add to the end only.
enum class AIUnit {
  US_B24,
  US_P51D,
  US_P51B,
  JAPAN_A6M2,
  BF109G10,
  BF109G6,
  NAZI_FW190_A3,
  NAZI_FW190_A4,
  JAPAN_PREM_A6M2,
  JAP_KI_84,
  JAPAN_G4M1,
  US_P47D,
  US_P47N,
  US_P51C,
  US_F4U1,
  US_F4U1A,
  US_A26C,
  US_B25,
  US_B26,
  HUDSON,
  US_F6F3,
  US_F6F5,
  US_F4F,
  SBD,
  US_P47B,
  P38,
  US_P39,
  US_PREM_P40E,
  US_P40B,
  JAPAN_Ki61,
  JAPAN_PREM_KI_44,
  JAPAN_PREM_KI_43,
  JAPAN_A6M3,
  JAPAN_A5M,
  JAPAN_B5N2,
  NAZI_STUKA,
  NAZI_HE111,
  NAZI_BF110,
  NAZI_BF_109G,
  NAZI_BF_109F,
  NAZI_BF_109E,
  SOVIET_I_16,
  SOVIET_LA5,
  SOVIET_LA7,
  SOVIET_YAK_1B,
  SOVIET_YAK_9T,
  SOVIET_IL_2,
  SOVIET_IL_10,
  SOVIET_IL_4,
  UK_HAMPDEN,
  UK_MOSMK4,
  UK_MOSMK6,
  UK_SPIT_MK1A,
  UK_SPIT_MK2,
  UK_SPIT_MK5,
  UK_HURRICANE_MK1,
  UK_HURRICANE_MK2,
  ME262A1,
  BF109G14,
  BF109K4,
  US_B17G,
  JAPAN_D4Y2,
  US_SB2C,
};
inline constexpr int kAIUnitCount = static_cast<int>(AIUnit::US_SB2C) + 1;

// Unlike the general forms, these also name the further rows of content/ai_units.yaml, which are
// numbered on from the last enumerator.
template <>
std::string_view enumName(AIUnit value);
template <>
std::optional<AIUnit> enumNamed<AIUnit>(std::string_view name);

/// The aircraft that the computer flies, from content/ai_units.yaml. A code is the name of an
/// AIUnit; one without a row gives empty texts.
class AIUnitLib {
 public:
  using AIUnit = skyrend::AIUnit;

  /// Of the unit's network proxy.
  static std::string GetPrefabPath(std::string_view code);
  /// "FIGHTER" or "BOMBER".
  static std::string GetUnitType(std::string_view code);
  /// "US", "UK", "SOVIET", "NAZI" or "JAPAN".
  static std::string GetUnitCountry(std::string_view code);

  /// Whether it has a row, and the template is there.
  static bool isAvailable(AIUnit unit);
  /// All such, in the order of their rows.
  static std::vector<AIUnit> available();
};

}  // namespace skyrend
