#pragma once

#include <string>

// What the game modes and the sky share with the tactical map.

namespace skyrend {

/// The mission texts that the game modes write and the tactical map's panel shows.
struct MissionTexts {
  static inline std::string strMapObjective;
  static inline std::string strObjectiveCompletion;
  static inline std::string strObjectiveBonus;
  static inline std::string strRefuelBonus;
  static inline std::string strMissionTimelapse;
  static inline std::string strTotalReceivedBonus;

  static void Clear();
  static void UpdateTotalReceivedBonus();
};

/// The light of the tactical map, which the terrain's sky sets.
struct MapLight {
  static inline float mapLightIntensity = 1.5f;
};

}  // namespace skyrend
