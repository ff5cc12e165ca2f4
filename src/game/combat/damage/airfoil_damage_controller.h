#pragma once

#include "engine/core.h"
#include "game/core/vehicle/airframe_part.h"

namespace skyrend {

class Body;
class SimAirfoil;

/// A part with a lifting surface: hits shrink it, and at half health its control surface goes.
class AirfoilDamageController final : public AirframePart {
 public:
  /// %; below it a unit may lose control surfaces at random
  static inline float control_surface_damage_health_percentThreshold = 65;
  static inline float damageFactor = 400;  ///< a hit takes health % / this many m² of wing

  Template smoke;
  Ref<SimAirfoil> targetAirfoil;
  Ref<Object> controlSurfacePivot;
  float originalWingArea = 0;  ///< m²
  bool isAI = false;
  bool controlDamaged = false;

  /// What one hit does to a surface whose part or unit is at that health.
  static void shrink(SimAirfoil& airfoil, float healthPercent);

  void Damage(Vec2 hit);
  void ForceDamageControlSurface(bool withSmoke);
  void REMOTE_ControlSurfaceDestroy(const std::string& part);
  void REMOTE_ControlSurfaceDestroyNoSmoke(const std::string& part);
  Routine ControlSurfaceDestroy(Ref<Object> pivot);
  void RePair();
  void SetRigidbodyRef(Ref<Body> body) { mainRigid_ = body; }
  void SetAIAircraft() { isAI = true; }

 private:
  void onCreate() override;
  void shedControlSurface(bool withSmoke);

  Ref<Body> mainRigid_;
  Ref<Object> placedSmoke_;
  bool withSmoke_ = false;
};

}  // namespace skyrend
