/*
 * Takes passengers aboard, sets them down and keeps the vehicle's mass in step. On the local
 * vehicle onTriggerStay starts both actions and reports them upwards; a remote copy ignores that
 * trigger and follows the Request messages instead. Both ways meet in board and ReleasePassengers,
 * which share the passengers list. Only the local vehicle goes on to UpdateMass.
 */
#include "game/modes/transport/sim_transportable.h"

#include "engine/physics/physics.h"
#include "game/core/surroundings.h"
#include "game/flight/systems/sim_fuel_consumption.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kStandingSpeed = 1;  // m/s
constexpr int kJoltInPassengers = 5;

}  // namespace

COMPONENT(SimTransportable,
          FIELDS(aircraft_rig, seats, deploySpots, unitWeight, deployZoneTagName, personelLayerID,
                 personelTagNameList, isRemote, passengers, passengerCount),
          MESSAGES(RequestCollectPassenger, RequestReleasePassengers, InitialStateSync,
                   ReleasePassengers, UpdateMass));

void SimTransportable::onTriggerEnter(Collider& other) {
  // Stops boarding inside the zone, so that those just set down are not collected again.
  if (other.tag() == deployZoneTagName) isDisableCollector = true;
}

void SimTransportable::onTriggerLeave(Collider& other) {
  if (other.tag() == deployZoneTagName) isDisableCollector = false;
}

void SimTransportable::onTriggerStay(Collider& other) {
  if (isRemote) return;
  if (other.tag() == deployZoneTagName && aircraft_rig->speed() < kStandingSpeed) {
    // This runs again and again while the vehicle stands in the zone. Taking the count to 0 lets
    // the first call start the release and makes the later ones return.
    if (std::exchange(passengerCount, 0) == 0) return;
    sendUp("PlayerReleasePassengers");
    send("ReleasePassengers");
  } else if (!isDisableCollector && mayBoard(other.object())) {
    sendUp("PlayerCollectPassenger", other.object().name());
    board(other.object());
  }
}

bool SimTransportable::mayBoard(const Object& candidate) const {
  // The tag is looked for as a piece of the list's text, where an empty one would match, hence the
  // check before it. The last test turns away whoever already sits below the aircraft.
  return passengers.size() < seats.size() && candidate.layer() == personelLayerID &&
         !candidate.tag().empty() && contains(personelTagNameList, candidate.tag().view()) &&
         !candidate.isAtOrBelow(aircraft_rig->object());
}

void SimTransportable::board(Object& passenger) {
  passengers.emplace_back(passenger);
  passenger.broadcast("OnBoardNow");
  // The list has grown by now: with 4 seats the first passenger gets seats[3] and the fourth
  // seats[0]. mayBoard has to come first, or the index could fall below 0.
  passenger.setParent(seats[seats.size() - passengers.size()]);
  passenger.setLocalPose({}, {});
  if (isRemote) return;
  passenger.broadcast("SetOwnerPlayer", Realtime::localPlayer());
  tellEnvironment("showText", "Passenger is onboard.");
  send("UpdateMass");
}

void SimTransportable::RequestCollectPassenger(const std::string& name) {
  const Ref<Object> candidate = Scene::find(name);
  // The same test as for a touch, so a name repeated by InitialStateSync is ignored once its owner
  // sits below the aircraft.
  if (candidate && candidate->get<Collider>() && mayBoard(*candidate)) board(*candidate);
}

void SimTransportable::InitialStateSync() {
  for (const auto passenger : passengers) {
    if (passenger) sendUp("PlayerCollectPassenger", passenger->name());
  }
}

// The fuel model rewrites the mass every second, from an empty weight that must hold the load too.
void SimTransportable::weigh(int people) {
  const float load = unitWeight * static_cast<float>(people);
  // Only the difference from the last load is applied, so overlapping calls cannot count a
  // passenger twice.
  const float change = load - std::exchange(load_, load);
  aircraft_rig->mass += change;
  if (const auto fuel = aircraft_rig->getBelow<SimFuelConsumption>()) fuel->emptyWeight += change;
}

Routine SimTransportable::UpdateMass() {
  passengerCount = static_cast<int>(passengers.size());
  // A third passenger at 100 kg takes the load from 200 to 800 kg, and a quarter of a second later
  // to 300. The surplus is felt as a jolt.
  weigh(passengerCount + kJoltInPassengers);
  co_await seconds(0.25f);
  weigh(static_cast<int>(passengers.size()));
}

Routine SimTransportable::ReleasePassengers() {
  co_await seconds(3);
  for (std::size_t i = 0; i < passengers.size(); ++i) {
    if (const Ref<Object> passenger = passengers[i]) {
      // With 2 spots, three passengers go to spots 0, 1 and 0; without spots they are released
      // where they are.
      const Ref<Object> spot =
          deploySpots.empty() ? passenger : deploySpots[i % deploySpots.size()];
      passenger->setParent(nullptr);
      passenger->broadcast("ReleaseNow", spot->position());
    }
    co_await seconds(1);
  }
  // Cleared after the loop, so the seats count as taken until the last passenger is down.
  passengers.clear();
  if (isRemote) co_return;
  tellEnvironment("showText", "Passengers released.");
  send("UpdateMass");
}

}  // namespace skyrend
