#pragma once

// Components that place, turn or re-parent objects.

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Moves its object under another parent as soon as it is created.
class AutoChild final : public Component {
 public:
  Ref<Object> targetParent;
  bool zeroEulerAngles = false;

 private:
  void onCreate() override;
};

/// At its start, brings the object of that name to `tRef`.
class AutoObjectPositioning final : public Component {
 public:
  std::string objName;
  Ref<Object> tRef;

 private:
  void onStart() override;
};

class AutoRotate final : public Component {
 public:
  float rotateSpeed = 0.5f;  ///< degrees a physics step, about its own up axis

 private:
  void onStep() override;
};

/// Rides a gentle swell.
class BobbingBoat final : public Component {
 private:
  void onFrame() override;
};

/// Drifts slowly about where it was placed, as an aircraft in a loose formation does.
class FormationSway final : public Component {
 public:
  float reach = 1.5f;  ///< m
  float period = 9;    ///< s
  float roll = 4;      ///< degrees

 private:
  void onStart() override;
  void onFrame() override;

  Vec3 home_;
  Quat attitude_;
  float phase_ = 0;
};

/// Eases its local position towards that of `tTarget`.
class LerpToPosition final : public Component {
 public:
  Ref<Object> tTarget;
  float lerpSpeed = 2;  ///< 1/s

 private:
  void onFrame() override;
};

class LocalPositionCopy final : public Component {
 public:
  Ref<Object> tSource;
  Ref<Object> tDest;

 private:
  void onFrame() override;
};

class LocalEulerAngleCopy final : public Component {
 public:
  Ref<Object> tSource;
  Ref<Object> tDest;

 private:
  void onFrame() override;
};

/// Faces `tTarget` through its first seconds, while the scene settles.
class LookAtTargetOnStart final : public Component {
 public:
  Ref<Object> tTarget;

 private:
  void onCreate() override;
  void onStart() override;
  void SlowUpdate();
  void Stop();
};

}  // namespace skyrend
