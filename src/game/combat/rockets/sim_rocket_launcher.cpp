/*
 * Launches one rocket per loaded shot and prepares it by messages: it is fired first, then given
 * the carrier's speed, side, owner and target. The step counter alone sets the loaded flag again,
 * and firing clears it.
 */
#include "game/combat/rockets/sim_rocket_launcher.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/combat/aiming.h"
#include "game/combat/munition.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/player.h"

namespace skyrend {

COMPONENT(SimRocketLauncher,
          FIELDS(ownerPlayer, mySide, simAircraft, aircraftRig, goRocket, collidersToIgnore,
                 reLoadTime, launchForce, reLoaded, myTarget),
          MESSAGES(Fire, FireWithTarget, SetSide, SetOwnerPlayer));

void SimRocketLauncher::SetSide(int side) {
  if (mySide != kObserverSide) mySide = side;
}

void SimRocketLauncher::onStep() {
  // The cycle runs on regardless of shots: at 100 it ends on the 101st step, so a rocket fired
  // late in it is replaced sooner than one fired early.
  if (++stepsInCycle_ <= reLoadTime) return;
  reLoaded = true;
  stepsInCycle_ = 0;
}

void SimRocketLauncher::FireWithTarget(Ref<Object> target) {
  // An aim spot only marks a place on its target, so the rocket is given the parent.
  myTarget = target && isAimSpot(*target) ? target->parent() : target;
  broadcast("Fire");
}

void SimRocketLauncher::Fire() {
  // A shot refused here keeps its target for the next rocket that does go.
  if (!std::exchange(reLoaded, false)) return;
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
  Object& rocket = goRocket.instantiate(object().position(), object().rotation());
  rocket.broadcast("Fire");
  launch(rocket);
  rocket.broadcast("SetSide", mySide);
  if (ownerPlayer) rocket.broadcast("SetOwnerPlayer", ownerPlayer);
  if (myTarget) rocket.broadcast("SetTarget", std::exchange(myTarget, nullptr));
}

void SimRocketLauncher::launch(Object& rocket) const {
  if (const Ref<Collider> collider = rocket.get<Collider>()) collider->ignore(collidersToIgnore);
  const Ref<Body> body = rocket.get<Body>();
  if (aircraftRig || simAircraft) {
    const Vec3 velocity = aircraftRig ? aircraftRig->velocity : simAircraft->vFuseGndSpeed;
    if (body && !body->kinematic) {
      body->velocity = velocity;
    } else {
      // Without a body that physics moves, the rocket must add the speed itself: a SimRocket at
      // 340 m/s from a carrier at 200 flies at 540.
      rocket.broadcast("SetStartSpeed", length(velocity));
    }
  }
  if (body && launchForce > 0) body->addLocalForce(kForward * launchForce);
}

}  // namespace skyrend
