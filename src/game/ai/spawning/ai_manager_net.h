#pragma once

#include "engine/core.h"

namespace skyrend {

class WayPoint_AI;

/// A computer-controlled unit's presence on every device. It stays at the spawn point, builds the
/// full vehicle below itself, relays that actor's damage to the other devices, and takes the unit
/// away everywhere once the actor is gone anywhere. It needs a NetworkView beside it, and tells the
/// components there of the actor with "ActorBuilt", and those above it with "ActorBuiltBelow".
class AIManagerNET final : public Component {
 public:
  Template actorPrefab;
  Ref<Object> actor;  ///< a template may bring one along instead
  bool isRemote = false;
  float InitialSpeed = 0;  ///< m/s
  bool isAct = false;      ///< the relays are on

  // For the actor: from the instantiation data, or from the messages below.
  std::vector<Ref<WayPoint_AI>> waypoints;
  float skillLevel = 0;
  int wpIndex = 0;  ///< its weapon set
  float fuelLoadPercent = 100;
  std::string teamID;
  int skinSelect = 0;

  bool awaitsActor() const { return !built_; }

  void spawnUnit();
  void SetWaypoints(std::vector<Ref<WayPoint_AI>> route) { waypoints = std::move(route); }
  void SetSkillLevel(float skill) { skillLevel = skill; }
  void SetAIWeapon(int weaponSet) { wpIndex = weaponSet; }
  void SetTeamID(const std::string& team) { teamID = team; }
  void SetHome(Ref<Object> home) { tellActor("SetHome", home); }
  void RPC_Destroyed();

 private:
  void onStart() override;

  Routine Instantiate();
  void SlowStart() { isAct = true; }
  void SlowUpdate();

  // From the actor.
  void _BreakAway(const std::string& part) { relay("RPC_BreakAway", part); }
  void _EngineDamage(const std::string& engine) { relay("RPC_EngineDamage", engine); }
  void _EngineFailed(const std::string& engine) { relay("RPC_EngineFailed", engine); }
  void Explode_REMOTE();
  void ExecutePropDamage_NAME(const std::string& propeller) { propName = propeller; }
  void ExecutePropDamage_REMOTE();
  void Sync_AI_Waypoint(int index);

  // From the other devices.
  void RPC_BreakAway(const std::string& part) { tellActor("REMOTE_BreakAway", part); }
  void RPC_EngineDamage(const std::string& engine) { tellActor("REMOTE_EngineDamage", engine); }
  void RPC_EngineFailed(const std::string& engine) { tellActor("REMOTE_EngineFailed", engine); }
  void RPC_Explode();
  void RPC_ExecutePropDamage_REMOTE(const std::string& propeller) {
    tellActor("ExecutePropDamage_NAME", propeller);
  }
  void RPC_Sync_AI_Waypoint(int index);

  void readInstantiationData();
  void adoptActor();
  void relay(Name call, const std::string& part);
  void tellActor(Name message, const Value& argument = {});

  std::string propName;  ///< of the propeller that was struck last
  bool built_ = false;
};

}  // namespace skyrend
