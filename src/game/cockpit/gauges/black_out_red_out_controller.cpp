/*
 * Darkens or reddens the view according to the g load kept in the game session. Two values from 0
 * to 1 carry the effect: alfa is its overall strength and redOut its share of red, and both drift
 * towards their targets frame by frame. Sound volume, veil colour, tunnel size and the shared
 * showHUD flag all follow from alfa. A small second component keeps its object at the main
 * camera's pose.
 */
#include "game/cockpit/gauges/black_out_red_out_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/settings/global_network.h"
#include "game/core/show.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

constexpr float kToleranceMargin = 1.25f;
constexpr float kUntrainedTolerance = 2.5f;  // g
constexpr float kHighestTolerance = 4;       // g
// Of full darkness.
constexpr float kTunnelOnset = 0.1f;
constexpr float kTooDarkForLabels = 0.7f;
constexpr float kNarrowestTunnel = 0.3f;

}  // namespace

COMPONENT(BlackOutRedOutController,
          FIELDS(renderer1, renderer3, maxG, maxNegG, gSenseFactor, alfa, redOut));
STATICS(BlackOutRedOutController, showHUD);

void BlackOutRedOutController::onCreate() {
  showHUD = true;
  if (GlobalNetwork::isNoBlackOut) show(object().parent(), false);
}

void BlackOutRedOutController::onStart() {
  const float trained = GlobalPilotProfile::profileMaxG * kToleranceMargin;
  // A profile value of 3 gives 3.75 g and one of 3.5 would give 4.375 but is capped at 4. Zero
  // falls back to 2.5.
  maxG = std::min(trained == 0 ? kUntrainedTolerance : trained, kHighestTolerance);
  // Silenced before the mute is lifted, so that nothing is heard until alfa rises.
  setVolume(0);
  if (const auto sound = get<AudioSource>()) sound->mute = false;
}

void BlackOutRedOutController::onFrame() {
  if (!player) {
    player = findPlayer();
    // Cleared until a player is found, so a load left in the session does not darken the view or
    // count as a blackout.
    GlobalGameSession::gLoad = redOut = alfa = 0;
  }
  setVolume(alfa);
  renderer1->setEnabled(alfa > kTunnelOnset);
  showHUD = alfa <= kTooDarkForLabels;

  const bool blackingOut = GlobalGameSession::gLoad >= maxG;
  // maxNegG is a positive number, so the load is compared with its negative.
  const bool reddening = GlobalGameSession::gLoad < -maxNegG;
  countBlackout(blackingOut);
  const float step = Clock::delta() * gSenseFactor;
  redOut = blend(redOut, reddening ? 1.f : 0.f, step);
  // Both cases raise alfa but only negative load raises redOut, so the same veils turn black under
  // positive g and red under negative g.
  alfa = blend(alfa, blackingOut || reddening ? 1.f : 0.f, step);
  paint();
}

void BlackOutRedOutController::countBlackout(bool blackingOut) {
  // addG holds the state of the previous frame, so one blackout counts once, at its first frame,
  // however long it lasts. This also keeps the save from running every frame.
  if (std::exchange(addG, blackingOut) || !blackingOut) return;
  GlobalGameSession::gGain += GlobalPilotProfile::gGainFactor;
  GlobalGameSession::save();
}

void BlackOutRedOutController::setVolume(float volume) const {
  if (const auto sound = get<AudioSource>()) sound->setVolume(volume);
}

void BlackOutRedOutController::paint() {
  // The opening shrinks as alfa grows: at 0.5 it has half its size, and from 0.7 on it stays at
  // 0.3.
  object().setLocalScale(Vec3(std::max(1 - alfa, kNarrowestTunnel)));
  for (const Ref<Renderer> veil : {renderer1, renderer3}) {
    veil->ownMaterial().setColor("_Color", {redOut, 0, 0, alfa});
  }
  // A clear veil would still cost a pass over the whole screen.
  renderer3->setEnabled(alfa > 1 / 255.f);
}

COMPONENT(ViewFollower, ORDER(100));

void ViewFollower::onLateFrame() {
  // With no main camera, the object keeps its last pose.
  if (const auto view = Camera::main())
    object().setPose(view->object().position(), view->object().rotation());
}

}  // namespace skyrend
