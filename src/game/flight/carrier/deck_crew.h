#pragma once

#include "game/flight/carrier/sim_catapult.h"

namespace skyrend {

class SimArresterWire;

/// A man on deck who faces an aircraft and signals to it with the clips of his animation player.
class DeckCrewman : public Component {
 public:
  Name clipIdle = "idle";
  Name clipForward = "forward";
  Name clipStop = "stop";

  Ref<Object> tTarget;

 protected:
  void takePost() { post_ = object().localRotation(); }
  void returnToPost() { object().setLocalRotation(post_); }
  void faceTarget();
  bool attends(Ref<Object> aircraft) const;
  void signal(Name clip);
  bool isSignalling(Name clip) const;

 private:
  Quat post_;
};

/// The officer of one catapult. His signals go through the room, so that every player sees them.
class SimCrewManShooter final : public DeckCrewman {
 public:
  int shooterID = 0;  ///< that of his catapult
  Ref<SimCatapult> catapult;
  Name clipMaxPower = "maxPower";
  Name clipLaunch = "launch";

 private:
  void onStart() override;
  void onFrame() override;

  void SlowUpdate();
  void AircraftEnter(Ref<Object> aircraft);
  void AircraftExit(Ref<Object> aircraft);
  void remotePlayAniIdle(int id) { signalIfMine(id, clipIdle); }
  void remotePlayAniForward(int id) { signalIfMine(id, clipForward); }
  void remotePlayAniStop(int id) { signalIfMine(id, clipStop); }
  void remotePlayAniMax(int id) { signalIfMine(id, clipMaxPower); }
  void remotePlayAniLaunch(int id) { signalIfMine(id, clipLaunch); }
  void signalIfMine(int id, Name clip);

  SimCatapult::CatMode prevCatmode = SimCatapult::CatMode::Launch;
};

/// The man at the wires, who stops a caught aircraft and then waves it clear.
class SimCrewmanArrester final : public DeckCrewman {
 public:
  std::vector<Ref<SimArresterWire>> wires;
  Name clipLeft = "left";

 private:
  void onStart() override;
  void onFrame() override;

  void SlowUpdate();
  void AircraftEnter(Ref<Object> aircraft);
  void AircraftExit(Ref<Object> aircraft);
  void watchWires();

  Ref<SimArresterWire> caughtWire;
};

}  // namespace skyrend
