/*
 * Works out at each frame whether a bomb let go now would come down near the target, and keeps the
 * answer in a flag. A separate timer reads the flag and fires the rack, so the drop rate does not
 * depend on the frame rate.
 */
#include "game/combat/sights/ai_bombardier.h"

#include "game/combat/aiming.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(AI_Bombardier,
          FIELDS(acf, targetTag, myTarget, carpetRadius, bombRack, dropRate, dropNow, distToDrop,
                 targetDist2D, autoDropBomb, autoFindTarget, myDrag, myWeight, g),
          MESSAGES(FindTarget, DropBomb), UNSENT(SetBombWeight, SetBombDrag));

void AI_Bombardier::onStart() {
  if (autoFindTarget) repeat("FindTarget", 5, 5);
  if (autoDropBomb) repeat("DropBomb", dropRate, dropRate);
}

void AI_Bombardier::SetBombWeight(float weight) {
  myWeight = weight;
  logInfo("AI_Bombardier: Set weight to: {}", weight);
}

void AI_Bombardier::SetBombDrag(float drag) {
  myDrag = drag;
  logInfo("AI_Bombardier: Set drag to: {}", drag);
}

void AI_Bombardier::FindTarget() {
  // A search that finds nothing keeps the old target.
  if (const Ref<Object> found = Scene::findTagged(targetTag)) myTarget = found;
}

void AI_Bombardier::onFrame() {
  if (!myTarget) return;
  const Vec3 velocity = acf->vFuseGndSpeed;
  const Vec3 toTarget = myTarget->position() - object().position();
  const float dragLoss = 4 * myDrag * velocity.y / (3 * myWeight * g);
  // The fall height is positive with the target below: a y of -3000 m gives 3000.
  distToDrop = ballisticRange(velocity, -toTarget.y, g) * (1 - dragLoss);
  targetDist2D = length(horizontal(toTarget));
  const bool ahead = dot(horizontal(toTarget), object().forward()) > 0;
  // With a range of 2000 m and a radius of 500, the release starts inside 2500 m and ends once the
  // target is no longer ahead.
  dropNow = ahead && targetDist2D < distToDrop + carpetRadius;
}

void AI_Bombardier::DropBomb() {
  if (dropNow) bombRack->broadcastRequired("Fire");
}

}  // namespace skyrend
