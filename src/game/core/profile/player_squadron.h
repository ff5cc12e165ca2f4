#pragma once

#include <string>

namespace skyrend {

/// The player's squadron, as the whole game reads it. All four are empty without one, and until
/// the backend has answered after each return to the menu.
struct PlayerSquadron {
  static inline std::string myUnitID;        ///< the backend group's id, and its channel
  static inline std::string myUnitTag;       ///< the group's name, as typed
  static inline std::string myUnitRoleId;    ///< "admins", "officers" or "members"
  static inline std::string myUnitRoleName;  ///< as the group names that role
};

}  // namespace skyrend
