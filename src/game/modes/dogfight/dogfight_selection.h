#pragma once

#include "engine/core.h"
#include "game/ai/spawning/ai_unit_lib.h"

namespace skyrend {

/// So many aircraft of one type, which fly as a group.
struct AISpawn {
  AIUnit aiUnit = AIUnit::US_B24;
  int count = 1;

  RECORD(aiUnit, count);
};

/// All that the player has chosen for an instant dogfight, as it is kept in the preferences.
struct InstantDogfightData {
  std::vector<AISpawn> alliesList;
  std::vector<AISpawn> axisList;
  int terrainDropdownValue = 0;
  int AI_skill_levelDropdownValue = 0;
  int gameModeDropdownValue = 0;
  int altitudeDropdownValue = 0;

  RECORD(alliesList, axisList, terrainDropdownValue, AI_skill_levelDropdownValue,
         gameModeDropdownValue, altitudeDropdownValue);

  static std::optional<InstantDogfightData> load();
  void save() const;
};

}  // namespace skyrend
