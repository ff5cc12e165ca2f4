#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class SimAircraft;
class SimTurbineEngine;

/// Lets the particle system beside it trail vapour at height: from an engine where there is one,
/// else by a body's speed.
class ContrailControl final : public Component {
 public:
  static constexpr const char* kTemplate = "MainPrefabs/Particles/contrail_prefab";

  float emissionRate = 40;  ///< at 10000 m
  Ref<SimTurbineEngine> turbineEngine;
  Ref<SimAircraft> aircraft;
  Ref<Body> rigAircraft;
  bool isPropEngine = false;  ///< it trails whatever its power

 private:
  void onCreate() override;
  void onStart() override;
  void SlowUpdate();
  float rate() const;
};

}  // namespace skyrend
