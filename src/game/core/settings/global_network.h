#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Network constants and the rules of the current battle. The rules are never stored: a difficulty
/// preset, a mission's GameParamSettings or the room's master sets them for each battle.
class GlobalNetwork {
 public:
  static inline int sendRate = 10;            ///< a second
  static inline int sendRateOnSerialize = 5;  ///< a second
  static inline int MaxPlayersPerRoom_survival = 12;
  static inline std::string NetworkCode = "pub_Mode";

  static inline bool isAllowCollisions = false;
  static inline bool isAllowFriendlyFires = false;
  static inline bool isUnlimitedFuel = false;
  static inline bool isUnlimitedAmmo = false;
  static inline bool isUnlimitedCannon = false;
  static inline bool isNoDamage = false;
  static inline bool isNoHUD = false;
  static inline bool isNoBlackOut = false;
  static inline bool isNoTargetView = false;
  static inline bool isNoOutsideView = false;
  static inline bool isNoDamageIndicator = false;
  static inline bool isNoFuelDisplay = false;
};

/// Rules that a mission fixes for itself. Campaigns and co-op missions keep their launcher's.
class GameParamSettings final : public Component {
 public:
  bool isAllowCollision = false;
  bool isAllowFriendlyFires = false;
  bool isNoDamage = false;
  bool isUnlimitedAmmo = false;
  bool isUnlimitedCannon = false;
  bool isUnlimitedFuel = false;
  bool isNoHUD = false;
  bool isEasyFlightModel = true;
  bool isNoBlackOut = true;
  bool isNoOutsideView = false;
  bool isNoTargetView = false;

 private:
  void onStart() override;
};

}  // namespace skyrend
