#pragma once

#include "support/newcomer.h"
#include "support/online_world.h"

namespace skyrend {

/// This process's own game plays on that server, as the player of that callsign.
void playOn(const ServerProcess& server, const std::string& callsign);

/// Plays on in this process until the condition holds; false if the seconds ran out.
bool playUntil(Newcomer& game, const std::function<bool()>& done, float seconds);

/// Driver lines from the main menu to the menu of online battles.
constexpr const char* kToOnlineBattles = R"(
tap "To battle"
tap "Online battle" within 1)";

/// Driver lines from the menu of online battles into the Arcade room over that map, until the
/// battle's scene is there.
std::string arcadeRoomOver(const std::string& map);

/// From the first start's questions into the Arcade room over that map, until the battle's scene
/// is there.
void enterTheArcadeRoomOver(Newcomer& game, const std::string& map);

/// From the menu to a new room of a Historical battle over that map, in the air or on its runway;
/// with a vehicle code, in that vehicle, chosen first in the hangar of that nation, if one is
/// named. The vehicle's nation decides the side.
void hostHistoricalRoom(Newcomer& game, const std::string& map, const std::string& vehicle = "",
                        const std::string& nation = "");

/// From the menu to the co-op lobby, hosting the Midway patrol; returns once the battle is loading.
void hostTheMidwayPatrol(Newcomer& game);

/// A driver script from the first start of the game into the co-op mission that the lobby lists
/// over Midway, until its loading panel has gone.
std::string toTheMidwayPatrol();

/// A driver script from the battle menu into the Arcade room over that map, until its loading
/// panel has gone; it prints the scene's name once it is in the battle.
std::string intoTheArcadeRoomOver(const std::string& map);

/// A driver script that waits for the menu after a battle and reads its summary: the outcome and
/// that value of the game session.
std::string readTheSummary(const std::string& value);

/// The owner value of the room's copy of the base at that site, which the referee put beside its
/// hidden template: 0 until there is one.
float holdOn(const std::string& site);

/// Adds the notices of Stalingrad's bases and of a victory on the screen to `seen`, once each.
void noteNotices(std::string& seen);

/// Circles the site the way a pilot holds over a place: clockwise, throttled back, well inside the
/// base's zone, until the condition holds, noting the notices meanwhile in `seen`.
void circleOver(Newcomer& game, TestPilot& pilot, const std::string& site,
                const std::function<bool()>& done, float seconds, std::string& seen);

/// One bomb onto a building, as a pilot flies a run at it: `outbound` flies him away from it to
/// where he turns in, at each look while it returns true; then in at 300 m above it, laying off
/// for the drift and steering for it, letting go where the bomb would fall onto its roof. If it
/// would pass too far to one side, or he overshoots, he goes out again. `watch` runs at every look.
/// Fails unless the bomb is gone within that many seconds.
void bombRun(Newcomer& game, TestPilot& pilot, const Object& target,
             const std::function<bool()>& outbound, const std::function<void()>& watch,
             float seconds, const std::string& failure);

}  // namespace skyrend
