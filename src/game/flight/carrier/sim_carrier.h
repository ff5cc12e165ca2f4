#pragma once

// The carrier itself: where its fleet lies, how it steams, and the moving parts of its deck.

#include "engine/core.h"

namespace skyrend {

/// Puts a fleet at a random place and heading. The master draws them, and every peer reads them
/// from the room under keys made of this object's name.
class SimCarrierRandomPosition final : public Component {
 public:
  bool disbleOnEasyMode = false;
  std::vector<Ref<Object>> spawnAreas;  ///< each with a sphere collider; none keeps its place
  Ref<SimCarrierRandomPosition> secondRandomPosition;  ///< an inactive fleet to place after this

 private:
  void onStart() override;
  void SlowUpdate();
  Vec3 drawPosition() const;
  std::string locationKey() const { return object().name() + "_fleet_location"; }
  std::string headingKey() const { return object().name() + "_fleet_heading"; }
};

/// Drives the body on its object along that object's -z. Its drag sets the speed.
class SimCarrierMovement final : public Component {
 public:
  static constexpr float kThrust = 500000;  ///< N

 private:
  void onStep() override;
};

/// Runs the blast doors and the waves on the animation player of its object.
class SimCarrierAniMixer final : public Component {
 public:
  static constexpr std::array kBlastDoorClips{"blast_door_3", "blast_door_4"};
  static constexpr const char* kWaveClip = "wave";

  bool hasBlastDoors = true;

  void PlayAnimationToggle(Name clipName, float speed, bool reverse);

 private:
  void onStart() override;
  void onStep() override;
  void remoteSyncWaveNow(float waveTime);
};

}  // namespace skyrend
