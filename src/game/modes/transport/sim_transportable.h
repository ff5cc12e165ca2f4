#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"
#include "game/core/vehicle/passenger_seats.h"

namespace skyrend {

class Body;

/// Seats on a vehicle. Whoever waits to be rescued boards by touching it, and all are set down when
/// it stands still in a deploy zone.
class SimTransportable final : public PassengerSeats, public TriggerListener {
 public:
  Ref<Body> aircraft_rig;
  std::vector<Ref<Object>> seats;        ///< filled from the last
  std::vector<Ref<Object>> deploySpots;  ///< used in turn
  float unitWeight = 100;                ///< kg
  Name deployZoneTagName = "ReLoad";
  int personelLayerID = 21;
  std::string personelTagNameList = "DownedPilot";  ///< holds the tags of those who may board
  bool isRemote = false;                            ///< another player's vehicle

  std::vector<Ref<Object>> passengers;
  int passengerCount = 0;  ///< as last weighed; 0 from the moment that a release begins

  bool hasFreeSeat() const override { return passengers.size() < seats.size(); }

 private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

  void RequestCollectPassenger(const std::string& name);
  void RequestReleasePassengers() { send("ReleasePassengers"); }
  void InitialStateSync();
  Routine ReleasePassengers();
  Routine UpdateMass();

  bool mayBoard(const Object& candidate) const;
  void board(Object& passenger);
  void weigh(int people);

  bool isDisableCollector = false;  ///< inside a deploy zone
  float load_ = 0;                  ///< kg that it has added to the body
};

}  // namespace skyrend
