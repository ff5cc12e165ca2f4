#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core.h"
#include "game/core/kinds.h"

namespace skyrend {

class Player;

/// Who has hit a unit, and what its destruction earns them: the kill and assist reports, the
/// referee's friendly-kill counts, the room's victory points and the player's score. A unit's
/// damage model holds one; it decides nothing about health.
class KillCredit {
 public:
  Ref<Player> lastDamageByPlayer;
  std::vector<Ref<Player>> lastDamageByPlayers;  ///< the enemies who have hit it
  std::string lastDamageByPlayerName;
  int lastDamageBySide = -1;  ///< of the last harmful hit, a player's or not

  /// The destroyed unit, as it stands when it is credited.
  struct Unit {
    const Object& object;
    Ref<Object> flightEnv;  ///< where the reports go
    UnitType type;
    int side;
    bool isPlayers;  ///< the local player's own vehicle
  };

  /// Notes a hit by that player on a unit of that side.
  void noteAttacker(Ref<Player> player, int unitSide);
  /// Notes a harmful hit from that side, whoever fired it.
  void noteHit(int side);
  /// The last hit came from an enemy of that side, recently enough to earn a kill: as of the
  /// settling, once there has been one, and as of now before.
  bool wasShotDown(int ownSide) const;
  /// Credits the kill to the last attacker while his hit is recent enough, and forgets the
  /// attackers; else counts the unit lost, unless it is the player's own.
  void settle(const Unit& unit);
  /// Adds the credit to the score of the last attacker and, online, to the room's victory points.
  void reportToReferee(const Unit& unit, int credit) const;

 private:
  void creditEnemyKill(const Unit& unit) const;
  void reportFriendlyKill(const Unit& unit) const;
  static void countLoss(const Unit& unit);

  bool isRecent(double hitTime) const;

  double lastDamageTime_ = 0;        ///< s, of the last attacker's hit
  double lastHitTime_ = 0;           ///< s, of the last hit of all
  std::optional<double> settledAt_;  ///< s
};

}  // namespace skyrend
