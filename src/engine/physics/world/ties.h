#pragma once

#include <vector>

#include "engine/physics/joints.h"
#include "engine/physics/world/link.h"

namespace skyrend {

class PhysicsWorld;
class Solver;

/// The running joints, each with its link for as long as both of its bodies are there.
class Ties {
 public:
  Ties(PhysicsWorld& world, Solver& solver) : world_(world), solver_(solver) {}
  ~Ties();

  void add(Joint& joint) { ties_.push_back({&joint}); }
  void remove(Joint& joint);
  void cutFrom(const Motion& motion);

  /// Links the joints whose bodies have come, as their transforms stand, and cuts those whose have
  /// gone.
  void review();
  void pull();
  void handToSolver();
  /// Cuts the overloaded joints and returns them.
  std::vector<Ref<Joint>> breakOverloaded();

 private:
  struct Tie {
    Joint* joint;
    std::unique_ptr<Link> link;
    btTypedConstraint* inSolver = nullptr;
  };

  void link(Tie& tie);
  void cut(Tie& tie);

  PhysicsWorld& world_;
  Solver& solver_;
  std::vector<Tie> ties_;
};

}  // namespace skyrend
