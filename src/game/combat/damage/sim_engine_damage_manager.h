#pragma once

#include "engine/core.h"

namespace skyrend {

class SimDamagablePart;

/// Stops an engine whose part is shot up, and sets it smoking. Devices tell engines apart by their
/// objects' names.
class SimEngineDamageManager final : public Component {
 public:
  static inline float maxEngineDamage = 75;  ///< %; below it the engine fails

  std::vector<Ref<SimEngineDamageManager>> otherEngines;
  bool isRemote = false;
  bool isEngineFailed = false;
  Ref<Object> goEngine;  ///< carries the engine model
  Ref<SimDamagablePart> simDamage;
  std::vector<Template> smokeFlames;
  bool isAI = false;
  bool isExplode = false;

  void Damage();
  void REMOTE_EngineDamage(const std::string& engine);
  void REMOTE_EngineFailed(const std::string& engine);
  void REMOTE_EngineFireSmokeEffects(const std::string& engine);
  void REMOTE_RepairEngine();
  void Explode();
  void RePair();
  void SetAIAircraft() { isAI = true; }

 private:
  void LateEject();

  float healthPercent() const;

  std::vector<Ref<Object>> smoke_;
};

/// A computer crew that has lost power hands over the lead, and from now on asks itself again and
/// again, by the "LateEject" of `asker`, whether to jump.
void considerBailingOut(Component& asker, Object& aircraft);
/// It jumps only near the ground.
void bailOutIfLow(Object& aircraft);

}  // namespace skyrend
