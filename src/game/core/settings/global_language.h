#pragma once

#include <string>

namespace skyrend {

/// The phrases that can be translated. English is the only language built in.
class GlobalLanguage {
 public:
  enum class KeyPharses {
    EQUIPMENT_CHANGE_ONE_KILL,
    EQUIPMENT_TYPE_NOT_AVAILABLE,
    REFEREE_OBJECTIVE,
    VICTORY_TO_OUR_TEAM,
    BATTLE_LOST,
    AIRPLANE_AVAILABLE_5_KILL,
  };
  using enum KeyPharses;

  static inline int languageIndex = 0;  ///< 0 is English

  /// "Language Module Error" for a key that the language lacks.
  static std::string String(KeyPharses key);
};

}  // namespace skyrend
