/*
 * Works out who gains from a unit's destruction. noteAttacker and noteHit record hits while the
 * unit lives; settle then picks the last attacker, if his hit is recent enough, and sends the
 * reports for an enemy or a friendly kill. Without such an attacker the unit is just counted as
 * lost.
 */
#include "game/combat/damage/kill_credit.h"

#include "game/combat/damage/unit_classes.h"
#include "game/core/battle_tally.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr double kCreditWindow = 45.001;  // s, with room for the rounding of frame times

int sideOf(const Player& player) {
  return property<int>(player.properties, "mySide").value_or(kNoSide);
}

}  // namespace

void KillCredit::noteAttacker(Ref<Player> player, int unitSide) {
  if (!player) return;
  lastDamageByPlayer = player;
  lastDamageByPlayerName = player->name;
  lastDamageBySide = sideOf(*player);
  // Both times are set here but only lastHitTime_ in noteHit, so a later hit that no player fired
  // does not prolong a player's claim.
  lastDamageTime_ = lastHitTime_ = Clock::precise();
  // Enemies alone are listed, once each, so a friend earns no assist and repeated hits earn only
  // one.
  if (lastDamageBySide != unitSide && std::ranges::count(lastDamageByPlayers, player) == 0) {
    lastDamageByPlayers.push_back(player);
  }
}

void KillCredit::noteHit(int side) {
  lastDamageBySide = side;
  lastHitTime_ = Clock::precise();
}

bool KillCredit::wasShotDown(int ownSide) const {
  return lastDamageBySide >= 0 && lastDamageBySide != ownSide && isRecent(lastHitTime_);
}

bool KillCredit::isRecent(double hitTime) const {
  // The settling freezes the age of a hit: one at 100 s on a unit settled at 130 s stays 30 s old,
  // whereas unsettled it would be too old by 146 s.
  return settledAt_.value_or(Clock::precise()) - hitTime <= kCreditWindow;
}

void KillCredit::settle(const Unit& unit) {
  settledAt_ = Clock::precise();
  if (!lastDamageByPlayer || !isRecent(lastDamageTime_)) {
    if (!unit.isPlayers) countLoss(unit);
    return;
  }
  // Read again from the player, since noteHit may have stored another side after his hit.
  lastDamageBySide = sideOf(*lastDamageByPlayer);
  logInfo("{} is credited to {}", unit.object.name(), lastDamageByPlayerName);
  if (lastDamageBySide == unit.side) {
    reportFriendlyKill(unit);
  } else if (unit.flightEnv) {
    creditEnemyKill(unit);
  } else {
    return;
  }
  // Cleared only after the reports, which still read the attacker and the list.
  lastDamageByPlayer = nullptr;
  lastDamageByPlayers.clear();
}

void KillCredit::creditEnemyKill(const Unit& unit) const {
  for (const Ref<Player> player : lastDamageByPlayers) {
    if (player && player != lastDamageByPlayer) {
      unit.flightEnv->broadcast("ASSIST_kill_report", player);
    }
  }
  const UnitClass kind = classOf(unit.type);
  // A class without a report earns assists, but no score and no counted loss.
  if (kind.report.empty()) return;
  reportToReferee(unit, kind.credit);
  unit.flightEnv->broadcastRequired(kind.report, lastDamageByPlayer, !unit.isPlayers);
  countLoss(unit);
}

void KillCredit::reportFriendlyKill(const Unit& unit) const {
  if (!lastDamageByPlayer->isLocal()) {
    if (unit.flightEnv) {
      unit.flightEnv->broadcastRequired("FRIENDLY_kill_report", lastDamageByPlayer,
                                        !unit.isPlayers);
    }
  } else if (!unit.isPlayers) {
    if (unit.side == kAllies) ++BattleTally::side2_kill_count_extra;
    if (unit.side == kAxis) ++BattleTally::side1_kill_count_extra;
  }
}

void KillCredit::countLoss(const Unit& unit) {
  const Name message = classOf(unit.type).count;
  if (unit.flightEnv && !message.empty()) {
    unit.flightEnv->broadcast(message, static_cast<float>(unit.side));
  }
}

void KillCredit::reportToReferee(const Unit& unit, int credit) const {
  // Offline the hub would hand the score straight back, and it would count twice.
  if (Realtime::offline()) return void(GlobalGameSession::my_score += credit);
  if (unit.flightEnv) unit.flightEnv->send("Score_Report", lastDamageByPlayer, credit);
  if (unit.side != kAllies && unit.side != kAxis) return;
  const std::string key = unit.side == kAllies ? "side_2_victory_point" : "side_1_victory_point";
  // A property not yet set counts as 0: 12 points and a credit of 3 give 15.
  const int points = property<int>(Realtime::roomProperties(), key).value_or(0);
  Realtime::setRoomProperties({{key, points + credit}});
}

}  // namespace skyrend
