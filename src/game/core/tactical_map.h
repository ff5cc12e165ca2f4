#pragma once

#include <string>

#include "engine/scene/component.h"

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

/// The panel beside the tactical map that shows the mission texts.
class MissionTextsPanel : public Component {};

/// The tactical map's camera, as a battle's referee sets how far it zooms.
class TacticalMapCamera : public Component {
 public:
  /// `autoZoom` scales the sizes that centring zooms to; `closest` bounds the zoom by hand.
  virtual void setZoomLimits(float autoZoom, float closest) = 0;
};

/// The light of the tactical map, which the terrain's sky sets.
struct MapLight {
  static inline float mapLightIntensity = 1.5f;
};

}  // namespace skyrend
