#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class SimAircraft;
class SimAtmosphere;

/// One lifting surface. It pushes the aircraft's body at its own position; its right axis is its
/// span, and its local x its distance from the centreline. A profile at or above it hands it the
/// tables, and until then it does nothing.
class SimAirfoil final : public Component {
 public:
  /// The air as the surface meets it.
  struct Flow {
    Vec3 velocity;    ///< m/s, in world axes
    Vec3 span;        ///< the surface's right axis, in world axes
    float chordwise;  ///< m/s, never negative
    float upward;     ///< m/s
    float density;    ///< kg/m³
    float clOffset, cdOffset;
  };
  struct Load {
    float alpha, cl, cd, lift, drag;
    Vec3 force;  ///< N, in world axes
  };

  Ref<SimAircraft> aircraft;
  Ref<SimAtmosphere> atmosphere;
  bool isAI = false;
  float wingArea = 0.805f;  ///< m²
  float alpha_trim = 0;     ///< degrees, taken off the angle of attack
  float alpha_control = 0;  ///< likewise, by the control law
  float controlTab = 0;     ///< taken off the lift coefficient
  float flap_constant = 0;  ///< added to both coefficients
  float spoiler_constant = 0;
  float flaps_damage = 1;    ///< 1 intact, 0 without effect
  float control_damage = 1;  ///< likewise
  float easyLiftFactor = 1;
  float maxAlpha = 22;  ///< degrees beyond which the tables are not read
  bool reverseLiftVector = false;
  bool noNegativeLift = false;    ///< no drag while there is no lift
  std::span<const float> Cl, Cd;  ///< shared with all other surfaces of the same profile

  float alpha = 0;  ///< degrees, in the last step
  float cl = 0, cd = 0;
  float lift = 0, drag = 0;           ///< N
  Vec3 total_lift_drag_vector_force;  ///< N, of the last step; written by `setTotalForce`
  float airframe_max_force = 0;       ///< N

  void setCl(std::vector<float> table);
  void setCd(std::vector<float> table);
  void setEasyLiftFactor(float factor) { easyLiftFactor = factor; }
  void SetAIAircraft() { isAI = true; }
  void setTotalForce(Vec3 force);

  Flow flow() const;
  /// Reads nothing but this surface's own numbers.
  Load loadIn(const Flow& flow, std::span<const float> liftTable,
              std::span<const float> dragTable) const;

 private:
  /// Where the surface is in the world, and its distance from the centreline.
  struct Place {
    Vec3 position;
    Quat rotation;
    float outboard;  ///< m, its local x
  };

  void onStart() override;
  void onEnable() override;
  void onStep() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;
  void onMoved(Object& source) override;
  void onRearranged() override;

  bool beyondAirframeLimit() const;
  Place place() const;
  Flow flowAt(const Place& here) const;
  void findMount() const;

  // A surface is fixed to its aircraft's body unless something between them moves, which this
  // hears of. A step then reads the body's pose and these, and not each object in between, most of
  // which have left the cache since the last step.
  mutable Vec3 mountPosition_;  ///< its own local position and rotation
  mutable Quat mountRotation_;
  /// Of the objects between the surface and the body, each where its parent is; -1 if the body is
  /// not above the surface or one of those objects lies elsewhere or carries a body of its own.
  mutable int levelsBetween_ = -1;
  mutable bool mountStale_ = true;
};

}  // namespace skyrend
