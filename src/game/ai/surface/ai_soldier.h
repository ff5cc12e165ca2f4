#pragma once

#include "engine/core.h"

namespace skyrend {

class CharacterController;
class FastAnimation;

/// Walks its character controller over the ground.
class SimpleCharacterMotor final : public Component {
 public:
  Ref<CharacterController> charController;
  float gravity = 9.8f;  ///< m/s²
  Vec3 moveDirection;    ///< m/s in its own axes

  void EnableSimpleController();
  void disable();

 private:
  void onFrame() override;
};

/// A foot soldier who runs to a transport with a free seat, and walks off when he is set down.
class AI_Soldier final : public Component {
 public:
  enum class AIMode { WaitingForTransport, Deployed, Transporting };

  Ref<FastAnimation> fAnimation;
  LayerMask transportLayer = 0;
  AIMode actionMode = AIMode::WaitingForTransport;
  Ref<SimpleCharacterMotor> controller;
  Ref<Object> target;
  float runningSpeed = 3;       ///< m/s
  float transportRadius = 100;  ///< m
  bool isEnable = true;         ///< he is on his feet
  Ref<Object> tCharMesh;        ///< optional

  /// Asks it for a seat, if it is the transport that he is running to.
  void GetInPermitted(Ref<Object> source);
  void disable();
  Routine enable(Ref<Object> tDeploy);
  void SetMode(const std::string& mode);

 private:
  void onStart() override { repeat("SlowUpdate", randomRange(0, 5), 5); }
  void onStep() override;
  void SlowUpdate();

  void setRunning(bool running);
};

}  // namespace skyrend
