/*
 * Drives games through their user interface by scripts of tap and expect lines, and flies a test
 * pilot in the battles they reach. The script builders return text that starts with a newline or
 * with the text of toTheBattleMenu, so pieces can be appended to one another; names are pasted
 * into the tap lines as they come. The flying helpers steer from inside the condition they give to
 * waitUntil, so each look both corrects the course and tests for the end.
 */
#include "support/online_play.h"

#include "engine/device/preferences.h"
#include "engine/physics/body.h"
#include "game/combat/sights/player_bombardier_computer.h"
#include "game/core/sea_level.h"
#include "game/flight/sim_aircraft.h"
#include "game/modes/base_management.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"

namespace skyrend {

// The ticket goes under the same credentials key that keepTicket uses for a game in another
// process.
void playOn(const ServerProcess& server, const std::string& callsign) {
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.address()}));
  Credentials::set(Realtime::kTicketKey, server.ticket(callsign));
}

// The condition is tested before each half second of play and once more after the last, so 0
// seconds still gives one test.
bool playUntil(Newcomer& game, const std::function<bool()>& done, float seconds) {
  for (float waited = 0; waited < seconds; waited += 0.5f) {
    if (done()) return true;
    game.wait(0.5f);
  }
  return done();
}

void hostHistoricalRoom(Newcomer& game, const std::string& map, const std::string& vehicle,
                        const std::string& nation) {
  if (vehicle.empty()) {
    game.open({"Online battle"});
  } else {
    // The choice brings its own newline, so that with no nation the placeholder vanishes and the
    // script goes straight on with "tap Hangar".
    const std::string choice =
        nation.empty() ? "" : fmt::format("tap \"Nation Button\"\ntap \"Choose {}\"\n", nation);
    game.run(fmt::format(R"(tap No
tap OK
{}tap Hangar
wait 0.3
tap {}
tap Back
wait 0.6)",
                         choice, vehicle) +
             kToOnlineBattles);
  }
  game.run(fmt::format(R"(tap Difficulty
tap Historical
tap {}
expect Scene.name == MainGamePlay within 10
expect "Room Select:Object.active" == true within 20
tap "Create New Room"
expect "Room Select:Object.active" == false within 10)",
                       map));
}

void hostTheMidwayPatrol(Newcomer& game) {
  game.open({"Co-op"});
  game.run(R"(expect Scene.name == MultiplayerCampaign within 10
tap "Host a mission" within 5
tap Missions within 1
tap Pacific within 1
tap "Midway Patrol" within 1
wait 0.8
tap Fly
expect Scene.name == MainGamePlay within 10)");
}

// The lobby may take up to 60 seconds to show the mission, so the hosting game can still be on its
// way there when this script starts.
std::string toTheMidwayPatrol() {
  return toTheBattleMenu("Co-op") + R"(
expect Scene.name == MultiplayerCampaign within 10
expect-text "Midway" within 60
wait 1.2
tap Join
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 60)";
}

std::string arcadeRoomOver(const std::string& map) {
  return fmt::format(R"(
tap Difficulty
tap Arcade
tap {}
expect Scene.name == MainGamePlay within 10)",
                     map);
}

void enterTheArcadeRoomOver(Newcomer& game, const std::string& map) {
  game.open({"Online battle"});
  game.run(arcadeRoomOver(map));
}

std::string intoTheArcadeRoomOver(const std::string& map) {
  return arcadeRoomOver(map) + R"(
get Scene.name
expect Loading:Object.active == false within 60)";
}

std::string readTheSummary(const std::string& value) {
  return R"(
expect Scene.name == MainUI within 30
wait 3
get Outcome:Text.text
get GlobalGameSession.)" +
         value;
}

// A text already found anywhere in `seen` is not added again, which lets this run at every look
// while a notice stays up.
void noteNotices(std::string& seen) {
  for (const std::string& text : Driver::texts()) {
    const bool heard =
        contains(text, "Kurgan") || contains(text, "Tractor Works") || contains(text, "Victory");
    if (heard && !contains(seen, text)) seen += text + "\n";
  }
}

// Bases are matched by the name of their parent object, and the first match wins; a base without a
// parent is passed over.
float holdOn(const std::string& site) {
  for (const Ref<BaseManagement> base : Scene::all<BaseManagement>()) {
    const Ref<Object> parent = base->object().parent();
    if (parent && parent->name() == site) return base->ownerHealth;
  }
  return 0;
}

void circleOver(Newcomer& game, TestPilot& pilot, const std::string& site,
                const std::function<bool()>& done, float seconds, std::string& seen) {
  constexpr float kRadius = 700;  // m; the zone reaches 1500 m each way
  constexpr float kHeight = 700;  // m above the sea, over the city's high bank
  // 85² / (700 × 9.81) is about 1.05, the tangent of some 46 degrees.
  constexpr float kSpeed = 85;    // m/s, for a turn of that radius at 45 degrees of bank
  const Ref<Object> place = Scene::find(site);
  // A failed assertion leaves only this function; the caller goes on.
  ASSERT_TRUE(place) << site;
  game.waitUntil(
      [&] {
        noteNotices(seen);
        const Vec3 way = place->position() - Newcomer::player().position();
        const float away = std::hypot(way.x, way.z);
        const float bearing = atan2Deg(way.x, way.z);
        // Zero on the circle, where he flies square to the bearing with the site on his right. At
        // 1400 m it is 90, which points him straight at the site; at 350 m it is -45, which turns
        // him outwards.
        const float inwards = std::clamp((away - kRadius) / kRadius * 90, -45.f, 90.f);
        // Far off he flies there at full throttle.
        const bool near = away < 3 * kRadius;
        pilot.hold({.height = kHeight,
                    .heading = near ? bearing - 90 + inwards : bearing,
                    .speed = near ? std::optional(kSpeed) : std::nullopt});
        return done();
      },
      seconds, "nothing came of circling over " + site);
}

void bombRun(Newcomer& game, TestPilot& pilot, const Object& target,
             const std::function<bool()>& outbound, const std::function<void()>& watch,
             float seconds, const std::string& failure) {
  constexpr float kHeight = 300;     // m above the target
  constexpr float kSpeed = 85;       // m/s
  constexpr float kRoof = 16;        // m above its foot
  constexpr float kWidestMiss = 30;  // m to one side, which the blast still reaches
  constexpr float kLinedUp = 1500;   // m from the target, by which he is on the run
  // The pilot holds a height above the sea, so the target's position is converted first; `above`
  // below is a difference of two positions and needs no conversion.
  const float height = fromSeaLevel(target.position()).y + kHeight;
  bool out = true;
  bool dropped = false;
  game.waitUntil(
      [&] {
        watch();
        // The assignment is meant: once `outbound` returns false it is not asked again until a run
        // fails, and the same look already steers for the target.
        if (out && (out = outbound())) return false;
        const Object& aircraft = Newcomer::player();
        const Vec3 way = horizontal(target.position() - aircraft.position());
        // Taking the drift off the bearing points the track, not the nose, at the target. The
        // limit keeps a large slip from swinging the heading away.
        const float drift = std::clamp(deltaAngle(aircraft.euler().y, pilot.track()), -10.f, 10.f);
        pilot.hold({.height = height, .heading = atan2Deg(way.x, way.z) - drift, .speed = kSpeed});
        const Vec3 velocity = aircraft.get<Body>()->velocity;
        const Vec3 track = normalize(horizontal(velocity));
        const float above = aircraft.position().y - target.position().y - kRoof;
        const float ahead = dot(way, track);
        // Metres still to fly before letting go: with the target 650 m ahead and a throw of 600 m,
        // 50 remain.
        const float short_ = ahead - PlayerBombardierComputer::throwDistance(velocity, above);
        const float aside = length(way - track * ahead);
        // Still turning onto the run: the target is not yet ahead.
        if (aside > ahead / 4 && length(way) > kLinedUp) return false;
        if (short_ > 0) return false;
        // At 85 m/s the 30 m past the release point last about a third of a second, so one look
        // has to fall within it.
        if (aside > kWidestMiss || short_ < -kWidestMiss) {
          // `outbound` is asked afresh from the next look on, so it must be able to start over.
          out = true;
          return false;
        }
        game.run("key Space");
        dropped = true;
        return true;
      },
      seconds, failure);
  ASSERT_TRUE(dropped);
}

}  // namespace skyrend
