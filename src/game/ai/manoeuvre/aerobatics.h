#pragma once

// Manoeuvres for templates to compose. Those that report send "ActionCompleted" upwards.

#include "game/ai/manoeuvre/manoeuvre.h"

namespace skyrend {

class ActionController;

class ActionDive final : public Manoeuvre {
 public:
  float dive_delta_ALT = 1000;       ///< m
  float maxDiveAngle = 45;           ///< degrees
  float minTimer = 0, maxTimer = 0;  ///< s after which it ends anyway; both 0 for never
  bool reportCompleted = false;

 private:
  void onEnable() override;
  void conclude() override;
  void CheckAltitude();

  float targetAlt = 0;  ///< m
};

/// Sets the autopilot to fly on straight and level, and is over at once.
class ActionLevel final : public Manoeuvre {
 public:
  bool glideMode = false;  ///< leaves the elevator as it is
  bool reportCompleted = false;

 private:
  void onEnable() override;
};

class ActionLoop final : public Manoeuvre {
 public:
  bool halfLoop = false;
  bool reportComplete = false;
  float minSpeed = 200;  ///< m/s; slower, it is refused

 private:
  void onEnable() override;
  void conclude() override;
  void Update_Stage1();
  void Update_Stage2();
};

class ActionRoll final : public Manoeuvre {
 public:
  float bankAngle = 45;                      ///< degrees, left wing down
  float timeMin = 0, timeMax = 0;            ///< s after which it ends; both 0 for never
  float minBankAngle = 0, maxBankAngle = 0;  ///< unless both are 0, the bank is drawn from these
  bool maintainALT = false;
  bool pullElevator = false;  ///< it climbs away after a moment
  bool reportCompleted = false;

 private:
  void onEnable() override;
  void conclude() override;
  void PullElevator();
};

/// Leads its controller through a roll: entry 1 or 2 once the nose is up, 3 when upright again.
class ActionBarrelRoll final : public Manoeuvre {
 public:
  float minSpeed = 200;  ///< m/s; slower, it is refused
  Ref<ActionController> ac;

 private:
  void onEnable() override;
  void conclude() override;
  void Update_Stage1();
  void Update_Stage2();
  void Update_Stage3();
};

/// Runs one manoeuvre of a list at a time.
class ActionController final : public Component {
 public:
  int brainActionIndex = 0;
  std::vector<Ref<Object>> pilotActions;

 private:
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

  int brainActionIndex_prev = 0;
};

/// Picks a manoeuvre that suits the height, and ends with it.
class ActionDefense final : public Manoeuvre {
 public:
  float lowALT = 2000, hiALT = 5000;  ///< m
  std::vector<Ref<Object>> lowALT_actions, midALT_actions, highALT_actions;

 private:
  void onEnable() override;
  void conclude() override;
  void ActionCompleted() { StopAction(); }
};

}  // namespace skyrend
