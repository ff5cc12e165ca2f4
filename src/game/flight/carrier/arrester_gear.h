#pragma once

// What stops an aircraft on a deck: its hook, the wires, and the zone that alerts the crew.

#include "engine/physics/listeners.h"

namespace skyrend {

class LineRenderer;
class SimAircraftHookControl;

/// On the hook's hinge, tagged "PlayerHook", with its z along the hook and a trigger at its tip.
class SimArresterHook final : public Component {
 public:
  Ref<Body> aircraftRig;
  Ref<Object> tHookTop;  ///< where the wire pulls
  Ref<SimAircraftHookControl> hookController;

  Ref<Object> caughtWire;

 private:
  void onFrame() override;
};

/// Catches a hook that enters its trigger, and brakes the aircraft harder the more is paid out.
class SimArresterWire final : public Component, public TriggerListener {
 public:
  Ref<Body> rigBoat;
  float wireMinLen = 5;         ///< m; it is slack within this
  float wireMaxLen = 50;        ///< m; it lets go beyond this
  float wireStrenFactor = 250;  ///< N for each m paid out and each m/s
  Ref<Object> tLeftMail;        ///< its two ends on the deck
  Ref<Object> tRightNail;
  Ref<LineRenderer> wireRenderer1;
  Ref<LineRenderer> wireRenderer2;

  Ref<Object> tAircraft;  ///< the one that it holds
  float wireLen = 0;      ///< m

  void ReleaseNow();

 private:
  void onStep() override;
  void onLateFrame() override;
  void onTriggerEnter(Collider& other) override;

  Ref<Body> rigAircraft;
  Ref<Object> tHookTop;
};

/// Tells the deck crew of an aircraft that enters or leaves its trigger. The player's comes first.
class SimArresterLandingZone final : public Component, public TriggerListener {
 public:
  std::vector<Ref<Object>> eventMsgReceivers;

  Ref<Object> tTarget;

 private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerLeave(Collider& other) override;
  void tellCrew(Name message) const;
};

}  // namespace skyrend
