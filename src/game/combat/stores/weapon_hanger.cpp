/*
 * A pylon holds one store at a time. ReLoad creates it, fixes it to the carrier and tells it its
 * side and owner; Fire and JettisonDrop both let it go with the carrier's velocity. The loaded
 * flag makes a second reload or release do nothing.
 */
#include "game/combat/stores/weapon_hanger.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "game/combat/munition.h"
#include "game/flight/aircraft_master_setting.h"
#include "services/realtime/player.h"

namespace skyrend {

namespace {

constexpr float kFirstLoadDelay = 1;  // s
constexpr float kLongestFall = 300;   // s; ends a store that nothing else does

}  // namespace

COMPONENT(WeaponHanger,
          FIELDS(ownerPlayer, mySide, playerRigid, ordnance_template, attachGO, loaded, ordnance,
                 isRemote, isAI),
          MESSAGES(ReLoad, Fire, JettisonDrop, SetSide, SetOwnerPlayer, SetRemoteMode,
                   SetAIAircraft));

void WeaponHanger::onCreate() {
  if (attachGO) object().setParent(attachGO);
}

void WeaponHanger::onStart() { callAfter("ReLoad", kFirstLoadDelay); }

void WeaponHanger::ReLoad() {
  if (std::exchange(loaded, true)) return;
  // One that has been released may stay below the pylon for a while, to hear the radar.
  if (ordnance) ordnance->setParent(nullptr);
  hangStore();
  briefStore();
}

void WeaponHanger::hangStore() {
  ordnance = ordnance_template.instantiate(object().position(), object().rotation(), &object());
  Body& body = *ordnance->get<Body>();
  // On an attachment point the store just follows its parent with its body off. Otherwise a joint
  // holds it, and it starts at the carrier's velocity so that the two do not pull at each other.
  if (attachGO) {
    body.setEnabled(false);
  } else {
    body.velocity = playerRigid->velocity;
    ordnance->getOrAdd<FixedJoint>().connectedBody = playerRigid;
  }
}

void WeaponHanger::briefStore() {
  if (isRemote) {
    ordnance->broadcast("SetRemoteMode");
    ordnance->broadcast("SetObserverMode");
    ordnance->broadcast("SetSide", kObserverSide);
    // A remote store keeps the observer side and gets no owner.
    return;
  }
  if (isAI) ordnance->broadcast("SetAIAircraft");
  ordnance->broadcast("SetSide", mySide);
  if (ownerPlayer) ordnance->broadcast("SetOwnerPlayer", ownerPlayer);
}

void WeaponHanger::Fire() {
  release();
  if (const Ref<AudioSource> sound = get<AudioSource>()) sound->play();
}

void WeaponHanger::JettisonDrop() { release(); }

void WeaponHanger::release() {
  if (!std::exchange(loaded, false) || !ordnance) return;
  const Ref<Collider> collider = ordnance->get<Collider>();
  const Ref<AircraftMasterSetting> vehicle = playerRigid->get<AircraftMasterSetting>();
  // Done before the body is enabled, so that the store does not strike the aircraft it is leaving.
  if (collider && vehicle) collider->ignore(vehicle->collidersToIgnore);

  // The store stays a child of the pylon here; a SimBomb detaches itself a second after its own
  // Fire.
  unhook(*ordnance);
  Body& body = *ordnance->get<Body>();
  body.velocity = playerRigid->velocity;
  // A jointed store has been turning with the carrier already; one whose body was off has no spin
  // of its own.
  if (attachGO) body.angularVelocity = playerRigid->angularVelocity;
  body.setEnabled(true);
  ordnance->destroyAfter(kLongestFall);
}

void unhook(Object& store) {
  for (const Ref<Joint> joint : store.allBelow<Joint>()) {
    // Switched off first, so that letting go does not depend on when the destruction takes effect.
    joint->setEnabled(false);
    joint->destroy();
  }
}

}  // namespace skyrend
