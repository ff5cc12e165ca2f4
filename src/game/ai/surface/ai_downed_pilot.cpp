/*
 * Runs a stranded airman from waiting to rescue and release. A slow search picks a transport, and
 * each frame then derives the phase from its distance, shows the matching figure, and turns and
 * moves him. Boarding and release come from outside as OnBoardNow and ReleaseNow, and the phases
 * they set are not overridden by distance.
 */
#include "game/ai/surface/ai_downed_pilot.h"

#include "engine/physics/physics.h"
#include "game/cockpit/cameras/followers.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/show.h"
#include "game/core/surroundings.h"
#include "game/core/vehicle/passenger_seats.h"
#include "services/realtime/player.h"

namespace skyrend {
namespace {

using enum AI_Downed_Pilot::ActionPhase;

constexpr float kSearchPeriod = 5;   // s
constexpr float kRightingRate = 10;  // 1/s
constexpr float kLegForce = 150;     // N
constexpr float kRunningSpeed = 4;   // m/s

}  // namespace

COMPONENT(AI_Downed_Pilot,
          FIELDS(currentActionPhase, transportLayer, transportRadius, willwaveRadius, willrunRadius,
                 transportMinAlt, camMountPivot_maxDist, go_A_WaitForRescue, go_B_WaveForRescue,
                 go_C_RunForRescue, go_D_OnBoard, go_E_Release, tRescuerer),
          MESSAGES(OnBoardNow, SetOwnerPlayer, ReleaseNow, TotalDamage, actionSearchForRescue));

void AI_Downed_Pilot::onStart() {
  repeat("actionSearchForRescue", kSearchPeriod, kSearchPeriod);
  for (const Ref<Object> pivot : Scene::allTagged("CamPivot1")) {
    const Ref<SmoothFollowCS> camera = pivot->get<SmoothFollowCS>();
    // Only cameras close to him at the start are taken over; the others keep their targets.
    if (!camera || distance(pivot->position(), object().position()) > camMountPivot_maxDist)
      continue;
    camera->target = object();
    camera->targetTag = object().tag();
  }
}

bool AI_Downed_Pilot::isWithinReach(const Object& rescuer) const {
  const Vec3 way = rescuer.position() - object().position();
  // Distance is measured in space, but height counts only upwards. With the defaults, a helicopter
  // 90 m above and 500 m away is within reach, one 150 m above is not, and one below him passes
  // the height test.
  return length(way) <= transportRadius && way.y < transportMinAlt;
}

void AI_Downed_Pilot::actionSearchForRescue() {
  if (currentActionPhase != A_WaitForRescue) return;
  // A rescuer once chosen is kept until out of reach, even if another comes nearer. The next one
  // is sought on a later tick.
  if (tRescuerer) {
    if (!isWithinReach(*tRescuerer)) tRescuerer = nullptr;
    return;
  }
  for (const auto found :
       Physics::overlapSphere(object().position(), transportRadius, transportLayer)) {
    // The layer is his whole side's: he must not wait for a flak gun while a helicopter lands.
    const Ref<PassengerSeats> transport = found->getAbove<PassengerSeats>();
    if (!transport || !isWithinReach(transport->object())) continue;
    tRescuerer = transport->object();
    return;
  }
}

AI_Downed_Pilot::ActionPhase AI_Downed_Pilot::phaseForRescuer() const {
  if (!tRescuerer || !isWithinReach(*tRescuerer)) return A_WaitForRescue;
  const float gap = distance(tRescuerer->position(), object().position());
  // With the default radii, a rescuer at 600 m leaves him waiting, at 300 m he waves, and at 150 m
  // he runs.
  return gap < willrunRadius    ? C_RunForRescue
         : gap < willwaveRadius ? B_WaveForRescue
                                : A_WaitForRescue;
}

void AI_Downed_Pilot::onFrame() {
  // Relies on the order of the enumerators: the three phases before D_OnBoard follow the distance,
  // the later two stay as set.
  if (currentActionPhase < D_OnBoard) currentActionPhase = phaseForRescuer();
  // The previous phase is empty at first, so the first frame always shows a figure.
  if (prevActionPhase != currentActionPhase) showFigure();
  if (currentActionPhase == D_OnBoard) return;
  standUpright();
  move(currentActionPhase == C_RunForRescue);
}

void AI_Downed_Pilot::showFigure() {
  prevActionPhase = currentActionPhase;
  // Indexed by the phase below, so the order must be that of ActionPhase.
  const std::vector figures{go_A_WaitForRescue, go_B_WaveForRescue, go_C_RunForRescue, go_D_OnBoard,
                            go_E_Release};
  show(figures, false);
  show(figures[static_cast<std::size_t>(currentActionPhase)], true);
}

void AI_Downed_Pilot::standUpright() {
  // Nothing to do once he stands within about 0.8 degrees of vertical and has nobody to face.
  if (!tRescuerer && object().up().y > 0.9999f) return;
  const float heading = object().euler().y;
  if (tRescuerer) {
    // The heading is measured from the z axis towards x, so a rescuer due x lies at 90 degrees.
    const Vec3 way = tRescuerer->position() - object().position();
    return object().setEuler({0, blendAngle(heading, atan2Deg(way.x, way.z), Clock::delta()), 0});
  }
  object().setRotation(
      blend(object().rotation(), fromEuler(0, heading, 0), kRightingRate * Clock::delta()));
}

void AI_Downed_Pilot::move(bool running) {
  const Ref<Body> body = get<Body>();
  if (!body) return;
  // 150 N on 80 kg gives 1.875 m/s², so he reaches 4 m/s after about 2.1 s. When he stops running,
  // his speed drops to zero at once.
  speed_ = running ? moveTowards(speed_, kRunningSpeed, kLegForce / kMass * Clock::delta()) : 0;
  // The vertical speed is kept, so that he goes on falling or resting on the ground as the physics
  // decides.
  body->velocity = object().forward() * speed_ + kUp * body->velocity.y;
}

void AI_Downed_Pilot::OnBoardNow() {
  currentActionPhase = D_OnBoard;
  tRescuerer = nullptr;
  // His collider and body are switched off while he is carried, and pending timers are cancelled
  // so that they do not remove him on board.
  get<Collider>()->setEnabled(false);
  if (const Ref<Body> body = get<Body>()) body->setEnabled(false);
  if (const Ref<TimedDestroy> timer = get<TimedDestroy>()) timer->cancelAll();
}

void AI_Downed_Pilot::ReleaseNow(Vec3 position) {
  currentActionPhase = E_Release;
  object().setPosition(position);
  // He may have had no body before, so one is added if needed, and its speed is cleared before it
  // is enabled.
  Body& body = object().getOrAdd<Body>();
  body.mass = kMass;
  body.velocity = {};
  body.setEnabled(true);
  get<Collider>()->setEnabled(true);
  // The owner is known only on the carrying player's device, so the credit is counted there alone.
  if (!ownerPlayer) return;
  ++GlobalGameSession::my_Rescue;
  tellEnvironment("showText", "Rescue credit +1           ");
}

}  // namespace skyrend
