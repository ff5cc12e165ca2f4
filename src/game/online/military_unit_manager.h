#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// The player's squadron, as the whole game reads it. All four are empty without one, and until
/// the backend has answered after each return to the menu.
class MilitaryUnitManager final : public Component {
 public:
  static inline std::string myUnitID;        ///< the backend group's id, and its channel
  static inline std::string myUnitTag;       ///< the group's name, as typed
  static inline std::string myUnitRoleId;    ///< "admins", "officers" or "members"
  static inline std::string myUnitRoleName;  ///< as the group names that role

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
