#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/profile/player_squadron.h"

namespace skyrend {

/// Loads the player's squadron from the backend and keeps the record that the whole game reads.
class MilitaryUnitManager final : public Component, public PlayerSquadron {
 public:
  Ref<Object> btnMyUnit;  ///< shown only while the player is in a squadron

  static void ResetUnitData();
  /// Adds a battle's score to the squadron's total, on the server, while the player is in one.
  static void addBattleScore(int score);
  void LoadMyUnit();
  void OnListMembership(const std::string& reply);

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  bool _loadMyUnit = true;
};

}  // namespace skyrend
