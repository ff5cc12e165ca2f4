#pragma once

#include "game/ai/manoeuvre/manoeuvre.h"

namespace skyrend {

class AITeamWork;
class SimRadar;

/// AIPlane's attack: agrees a target with the wingmen, chases it and fires. It lies below its
/// radar, and below its team work.
class ActionTrackTarget final : public Manoeuvre {
 public:
  Ref<SimRadar> simRadar;
  Ref<SimRadar> friendlyRadar;  ///< optional: it holds its fire while this sees anyone
  Ref<AITeamWork> aiTeamWork;
  Ref<Object> myTarget;
  float rollFactor = 0.5f, pitFactor = 1;
  float targetDist = 0;   ///< m
  bool testFire = false;  ///< fires once, wherever it points
  Ref<Object> weaponGroup;
  float manuverFactor = 1;
  float skillFactor = 1;     ///< 0 draws one
  float firingMinAgle = 5;   ///< degrees of aiming error within which it fires
  float firingRange = 1000;  ///< m
  float firingAngle = 0;     ///< degrees, the present error

 private:
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void conclude() override;

  void RadarUpdate();
  void ClearToEngage();
  void TeamEngaging(Ref<Object> taken);
  void Explode();

  /// Sets the speed, and returns the aim point.
  Vec3 pursue();
  void fireIfClear(Vec3 steering);

  Ref<Object> temp_myTarget;  ///< what it has asked its wingmen about
  bool isExplode = false;
};

/// Launches heat seekers at the attack's target, one pod after another.
class ActionFireMissile final : public Component {
 public:
  Ref<ActionTrackTarget> actionTrackTarget;
  float firingRange = 3000, firingRangeMin = 1000;  ///< m
  float firingAngleMin = 10;                        ///< degrees of aiming error at most
  std::vector<Ref<Object>> weaponPods;
  float fireRateInSecond = 30;  ///< s between launches

 private:
  void onStart() override;
  void SlowUpdate();
  void ReActivate() { act = true; }

  bool act = true;
  std::size_t launched_ = 0;
  float orgFiringRange = 0;  ///< m, of the attack's guns
};

/// Keeps the aircraft of one callsign from all going for the same target.
class AITeamWork final : public Component {
 public:
  std::string callsign = "Enfield";
  Ref<Object> targetEngaging;
  std::vector<Ref<AITeamWork>> teammates;

 private:
  void onCreate() override { object().setName(object().name() + "_" + callsign); }
  void onStart() override { repeat("SlowUpdate", 3, 3); }

  void SlowUpdate();
  void sendMessage(Name message);
  void checkEngage(Ref<Object> asker);
};

}  // namespace skyrend
