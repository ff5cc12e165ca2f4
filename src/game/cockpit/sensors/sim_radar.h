#pragma once

#include "engine/core.h"
#include "game/core/vehicle/targeting.h"

namespace skyrend {

/// Looks for other units now and then, and announces each scan below itself with "RadarUpdate".
class SimRadar final : public RadarTargeting {
 public:
  float radarRange = 20000;  ///< m
  LayerMask targetLayer = 0;
  LayerMask radarBlockLayer = 0;  ///< what blocks the line of sight
  float _scanFreq = 0.5f;         ///< Hz; 0 picks a rate at random
  float minDistance = 10;         ///< m
  float maxYawFOV = 25;           ///< degrees, the full width; all round when both are 360
  float maxPitchFOV = 25;         ///< degrees, the full height
  float pitchOffset = 0;          ///< degrees, the middle of that height, positive upwards
  Name targetTag = "Aircraft";    ///< "Untagged" accepts any

  // The latest scan.
  std::vector<Ref<Object>> targetList;
  std::vector<float> targetDist;  ///< m
  int targetListCount = 0;
  Ref<Object> closestTarget;  ///< may lie above or below the field of view

  void setTargetLayers(LayerMask layers) override { targetLayer = layers; }
  void SetRadarScanFrequency(float frequency) { _scanFreq = frequency; }
  /// Whether nothing blocks the line to the target, out to a little beyond that distance.
  bool CanSeeTarget(Ref<Object> target, float range) const;

 private:
  enum class Sighting { Unseen, OutOfElevation, Seen };

  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void SlowStart();
  void SlowUpdate();
  Sighting sight(const Object& target) const;
};

}  // namespace skyrend
