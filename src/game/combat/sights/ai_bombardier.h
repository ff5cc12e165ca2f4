#pragma once

#include "engine/core.h"

namespace skyrend {

class SimAircraft;

/// Releases a level bomber's load for as long as it would fall near its target.
class AI_Bombardier final : public Component {
 public:
  Ref<SimAircraft> acf;
  Name targetTag = "MainTarget";
  Ref<Object> myTarget;
  float carpetRadius = 500;  ///< m by which it begins early
  Ref<Object> bombRack;      ///< receives "Fire"
  float dropRate = 0.5f;     ///< s between two of those
  bool dropNow = false;
  float distToDrop = 0;    ///< m that a bomb would travel
  float targetDist2D = 0;  ///< m over the ground
  bool autoDropBomb = true;
  bool autoFindTarget = true;
  float myDrag = 0.01f;
  float myWeight = 227;  ///< kg, of a bomb
  float g = 9.80665f;    ///< m/s²

  void SetBombWeight(float weight);
  void SetBombDrag(float drag);

 private:
  void onStart() override;
  void onFrame() override;

  void FindTarget();
  void DropBomb();
};

}  // namespace skyrend
