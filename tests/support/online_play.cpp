#include "support/online_play.h"

#include "engine/device/preferences.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/enet_transport.h"
#include "services/realtime/realtime.h"

namespace skyrend {

void playOn(const ServerProcess& server, const std::string& callsign) {
  Realtime::setTransport(
      std::make_unique<EnetTransport>(EnetTransport::Options{.server = server.address()}));
  Credentials::set(Realtime::kTicketKey, server.ticket(callsign));
}

bool playUntil(Newcomer& game, const std::function<bool()>& done, float seconds) {
  for (float waited = 0; waited < seconds; waited += 0.5f) {
    if (done()) return true;
    game.wait(0.5f);
  }
  return done();
}

void hostHistoricalRoom(Newcomer& game, const std::string& map, const std::string& vehicle) {
  if (vehicle.empty()) {
    game.open({"Online battle"});
  } else {
    game.run(fmt::format(R"(tap No
tap OK
tap Hangar
tap {}
tap Back
wait 0.6
tap "To battle"
tap "Online battle" within 1)",
                         vehicle));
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

std::string toTheMidwayPatrol() {
  return toTheBattleMenu("Co-op") + R"(
expect Scene.name == MultiplayerCampaign within 10
expect-text "Midway" within 60
wait 1.2
tap Join
expect Scene.name == MainGamePlay within 10
expect Loading:Object.active == false within 60)";
}

}  // namespace skyrend
