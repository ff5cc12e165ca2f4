#pragma once

#include "engine/physics/listeners.h"

namespace skyrend {

class RoomChatLines;
class SimCarrierAniMixer;

/// Lines up the player's aircraft when it rolls into the trigger here, holds it back until the
/// pilot has gone to full power, and throws it off the deck along this object's z.
class SimCatapult final : public Component, public TriggerListener {
 public:
  enum class CatMode { Idle, Align, Attach, Rampup, Launch };

  int catID = 0;           ///< names it to the other peers and to its officer
  Ref<Object> tPuller;     ///< the end of the track
  Ref<Object> blocker;     ///< the hold-back barrier, a child of this object
  float attachDelay = 10;  ///< s from attaching to the call for full power
  Ref<SimCarrierAniMixer> carrierAnimationMixer;
  Name blastDoorAniName = "blast_door_3";

  CatMode catMode = CatMode::Idle;
  Ref<Object> tAircraft;
  float launchForce = 50000;  ///< N, as the aircraft asks

  void MaxPower();

 private:
  void onStart() override;
  void onStep() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;

  void AttachNow();
  void AttachDone();
  void Launch();
  void remoteCatapultLaunchSoundPlay(int id);
  void remoteCatapultBlastDoor_Raise(int id);
  void remoteCatapultBlastDoor_Lower(int id);

  void lineUp();
  void pull();
  void watchThrottle();
  void standDown();
  void restoreSteering();
  void callOut(const std::string& order) const;

  CatMode prevCatMode = CatMode::Idle;
  Ref<Object> unsteerable_;  ///< the aircraft whose steering it has switched off
  Ref<RoomChatLines> chatAgent;
};

}  // namespace skyrend
