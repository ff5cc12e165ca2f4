#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;

/// Draws the copy of a vehicle towards where its owner last said that it was going. Positions are
/// kept relative to an anchor that all peers place alike, so they survive origin shifts.
class RemoteMotion {
 public:
  enum class Rule { Aircraft, Surface };

  /// Position from the anchor, rotation, velocity.
  static Values describe(const Body& body, Vec3 anchor);
  /// False, with nothing stored, if that is not what it holds.
  bool receive(const Values& state, double sentAt);

  bool hasState() const { return timestamp_.has_value(); }
  Vec3 destination(Vec3 anchor, Rule rule) const;
  /// One physics step of each.
  void correctPosition(Body& body, Vec3 anchor, Rule rule);
  void correctMotion(Body& body, Rule rule) const;

 private:
  std::optional<double> timestamp_;  ///< s of server time
  Vec3 position_;
  Quat rotation_;
  Vec3 velocity_;
  int stepsAstray_ = 0;
};

}  // namespace skyrend
