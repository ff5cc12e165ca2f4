/*
 * Slides the canopy on up to two mixers and sends each change up. Once a second the ground speed
 * is stored, and above the limit the canopy closes; opening is refused by that stored speed. The
 * commanded state changes at once, while the heard one follows a closing only after
 * canopyOpenCloseSpeed seconds.
 */
#include "game/flight/systems/sim_auto_canopy.h"

#include "engine/core.h"
#include "game/core/settings/global_input.h"
#include "game/flight/animation_mixer.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {

COMPONENT(SimAutoCanopy,
          FIELDS(aniMixer, aniMixer2, acf, isAI, isRemote, canopyLimitSpeed, canopyOpenCloseSpeed,
                 canopyOpen, isCanopyOpen),
          MESSAGES(SetAIAircraft, SetRemoteMode, OpenCanopy, CloseCanopy, InitialStateSync,
                   SlowUpdate, DelayCloseCanopy));

void SimAutoCanopy::OpenCanopy() {
  if (canopyOpen || (acf && aircraftGNDSpd >= canopyLimitSpeed)) return;
  // A closing may still be waiting, and would mark the reopened canopy as shut.
  cancel("DelayCloseCanopy");
  setHeardOpen(true);
  slide(true);
}

void SimAutoCanopy::CloseCanopy() {
  if (!canopyOpen) return;
  callAfter("DelayCloseCanopy", canopyOpenCloseSpeed);
  slide(false);
}

void SimAutoCanopy::InitialStateSync() {
  sendUp(canopyOpen ? Name("CanopyOpen") : Name("CanopyClose"));
}

void SimAutoCanopy::onStart() {
  repeat("SlowUpdate", 1, 1);
  setHeardOpen(true);
}

void SimAutoCanopy::SlowUpdate() {
  if (!acf) return;
  aircraftGNDSpd = length(acf->vFuseGndSpeed);
  if (aircraftGNDSpd > canopyLimitSpeed) CloseCanopy();
}

void SimAutoCanopy::slide(bool open) {
  canopyOpen = open;
  for (const Ref<AnimationMixer> mixer : {aniMixer, aniMixer2}) {
    if (mixer) mixer->CanopyOpenAni(open, canopyOpenCloseSpeed);
  }
  InitialStateSync();
}

void SimAutoCanopy::setHeardOpen(bool open) {
  isCanopyOpen = open;
  // AI and remote aircraft must not overwrite the one global state.
  if (!isAI && !isRemote) GlobalInput::isCanopyOpen = open;
}

}  // namespace skyrend
