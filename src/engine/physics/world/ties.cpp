/*
 * Keeps a link for each joint whose two bodies are both running, and ties their clusters to each
 * other for as long as it lasts. review() makes and cuts links as bodies come and go,
 * handToSolver() passes on the constraints that links offer, and breakOverloaded() ends those
 * under too much load.
 */
#include "engine/physics/world/ties.h"

#include "engine/physics/world/physics_world.h"

namespace skyrend {

Ties::~Ties() {
  for (const Tie& tie : ties_) {
    if (tie.inSolver) solver_.remove(*tie.inSolver);
  }
}

// The joint must have been added before: the search result is used unchecked.
void Ties::remove(Joint& joint) {
  const auto tie = std::ranges::find(ties_, &joint, &Tie::joint);
  cut(*tie);
  ties_.erase(tie);
}

void Ties::cutFrom(const Motion& motion) {
  for (Tie& tie : ties_) {
    if (tie.link && (&tie.link->own == &motion || &tie.link->connected == &motion)) cut(tie);
  }
}

void Ties::review() {
  for (Tie& tie : ties_) {
    if (tie.link && &tie.link->connected.body != tie.joint->connectedBody.get()) cut(tie);
    if (!tie.link) link(tie);
  }
}

void Ties::link(Tie& tie) {
  const Ref<Body> connected = tie.joint->connectedBody;
  if (!connected || !connected->motion() || tie.joint->doomed()) return;
  const Ref<Body> own = tie.joint->get<Body>();
  if (!own || !own->motion() || own == connected) return;

  Cluster &a = world_.clusterOf(*own->motion()), &b = world_.clusterOf(*connected->motion());
  a.tie(b);
  b.tie(a);
  tie.link = tie.joint->makeLink(*own, *connected);
  world_.noteRearranged();
}

void Ties::cut(Tie& tie) {
  if (!tie.link) return;
  // The solver lets go of the constraint before the link that supplied it is released. The
  // clusters are read from the link, so it is reset only after they are untied.
  if (tie.inSolver) solver_.remove(*std::exchange(tie.inSolver, nullptr));
  Cluster &a = *tie.link->own.cluster, &b = *tie.link->connected.cluster;
  a.untie(b);
  b.untie(a);
  tie.link->release();
  tie.link.reset();
  world_.noteRearranged();
}

void Ties::pull() {
  for (const Tie& tie : ties_) {
    if (tie.link) tie.link->pull();
  }
}

void Ties::handToSolver() {
  for (Tie& tie : ties_) {
    btTypedConstraint* constraint = tie.link ? tie.link->constraint() : nullptr;
    if (constraint && !tie.inSolver) solver_.add(*constraint);
    tie.inSolver = constraint;
  }
}

std::vector<Ref<Joint>> Ties::breakOverloaded() {
  std::vector<Ref<Joint>> broken;
  for (Tie& tie : ties_) {
    if (!tie.link || !tie.link->overloaded()) continue;
    // cut() leaves the tie in the list, so the loop stays valid.
    cut(tie);
    tie.joint->destroy();
    broken.emplace_back(tie.joint);
  }
  return broken;
}

}  // namespace skyrend
