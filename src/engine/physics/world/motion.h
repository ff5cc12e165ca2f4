#pragma once

#include "engine/physics/body.h"
#include "engine/physics/world/pose.h"

namespace skyrend {

class Cluster;
class Fixture;

/// Of one kilogram at `offset`, about the three axes.
inline Vec3 inertiaOfPoint(Vec3 offset) { return lengthSquared(offset) - offset * offset; }

/// The exact state of a running body, and its dealings with its object's transform.
///
/// Between steps the transform shows the body as it was `lag` seconds before its exact state. What
/// the game writes there is taken to happen at that earlier time, and is carried forward by the
/// body's velocity. So a nudge in every frame costs no speed, and a bullet fired or a bomb dropped
/// in a frame starts level with its aircraft.
class alignas(64) Motion {
 public:
  explicit Motion(Body& body) : body(body), object_(&body.object()) {}

  /// Of its object, and of its centre of mass.
  Pose pose() const { return mass_.at(-offset_); }
  const Pose& massPose() const { return mass_; }
  Pose poseBefore() const { return before_.at(-offset_); }  ///< of its object, a step earlier
  const Object& object() const { return *object_; }         ///< its body's
  Vec3 centerOffset() const { return offset_; }
  Vec3 velocityAt(Vec3 point) const;

  // The transform.
  void noteMoved(const Object& source);
  /// Finds out which of position and rotation the game has written.
  void inspectTransform();
  void takeInTransform(float lag);
  /// 1 is the exact pose, 0 that of the step before.
  void show(float fraction);
  /// After its object was moved with all others.
  void shiftOrigin(Vec3 offset);
  /// Moves it within the step that it has just made.
  void displace(Vec3 offset) { mass_.position += offset; }

  /// Holds it rigidly at `place` in the host's axes; a null host lets it go.
  void rideOn(Motion* host, const Pose& place);
  bool isRiding() const { return riding_; }

  // A step, in order. The components' onStep comes after the first.
  void openStep() { steppedByGame_ = false; }
  void beginStep();
  void followHost();
  void accelerate();
  void handToSolver();
  void finishStep();
  void keepWithHost();
  /// Neither touches nor is tied to anything, nor moved by its transform: nothing else in the
  /// step bears on it.
  bool isAlone() const { return !cluster && !riding_ && !body.kinematic; }
  /// The whole step of one that is alone, from `beginStep` to `finishStep`.
  void stepAlone();
  void dropForces() { body.force_ = body.torque_ = {}; }

  // For springs, between `accelerate` and `handToSolver`.
  /// The speed that a point gains along a direction from one N·s there, along that direction.
  float giveAt(Vec3 point, Vec3 direction) const;
  void push(Vec3 impulse, Vec3 point);

  Body& body;

  // A frame passes over thousands of bodies, most of them rounds, three or four times, and of most
  // it reads no more than it takes to see whether the game moved them and to show them. That lies
  // in the first two cache lines, which a pass that only shows them reads alone; a projectile's
  // sweep finds the exact pose of the body that carries it in the first line alone. Stepping one
  // reads the next two; what is seldom read comes last.
  Cluster* cluster = nullptr;  ///< none while it has neither colliders nor joints

 private:
  Pose mass_;
  Vec3 offset_;  ///< of the centre of mass, in its object's axes
  bool moved_ = false;
  bool positionWritten_ = true;
  bool rotationWritten_ = true;
  bool showsEarlier_ = false;
  bool steppedByGame_ = false;    ///< its own transform was written inside this step
  bool riding_ = false;           ///< on `host_`
  bool kinematicInStep_ = false;  ///< its body's switch, as the last step began

 public:
  /// Below another body or riding on one: its transform is written after the outer ones'.
  bool nested = false;

 private:
  Object* object_;  ///< its body's
  Pose before_;     ///< the same as `mass_`, a step earlier
  Pose shown_;      ///< what its transform held when it was last looked at

 public:
  bool touching = false;  ///< something, in the last step; only then may it fall asleep
  bool asleep() const;
  /// Moved by its transform in the last step: its body was kinematic as that step began.
  bool kinematicInStep() const { return kinematicInStep_; }
  /// m/s²: see `Body::feltAcceleration`.
  Vec3 felt() const;
  /// Asks for the lines of its body that a step reads.
  void fetchBodyForStep() const;
  /// Of its own bytes, those that a pass that takes it in and shows it reads, and those that a step
  /// of one that rides on nothing reads.
  static constexpr std::size_t kShowingReach = 128;
  static constexpr std::size_t kSteppingReach = 256;

 private:
  void weigh();
  void measureKinematicMove();
  void restrain();
  Vec3 spinFrom(Vec3 angularImpulse) const;

  float inverseMass_ = 1;
  Vec3 inverseInertia_{1};
  /// Its pose or a velocity was written since the last step.
  bool disturbed_ = true;
  Vec3 velocityBegun_;  ///< as this step began with them
  Vec3 velocityLeft_;   ///< as the last step left them
  Vec3 spinLeft_;
  std::optional<Pose> poseLeft_;

  Motion* host_ = nullptr;
  Pose onHost_;

 public:
  std::vector<Fixture*> carried;   ///< the projectiles whose `carrier` it is
  std::uint64_t rosterNumber = 0;  ///< in the order of joining its roster
  int depth = 0;  ///< its object's, among those that are nested; after all for one that rides
};

}  // namespace skyrend
