#pragma once

#include "engine/core.h"

namespace skyrend {

/// Places the explosion, fire, ruin or splash at a vehicle's end, and tells its parts their body.
class SimDamagePartBlowUp final : public Component {
 public:
  Template ruin;  ///< replaces the destroyed vehicle; without one the vehicle stays
  Template explosion;
  Template waterSplash;
  std::vector<Template> fires;             ///< attached when it explodes
  std::vector<Ref<Object>> objectsToHide;  ///< when it explodes
  bool isDestroyed = false;
  bool isExplode = false;
  bool isStruckWater = false;

  void Destroyed();
  void StruckWater();
  void Explode();

 private:
  void onCreate() override;
};

}  // namespace skyrend
