/*
 * Serves vehicles in a trigger volume by sending them messages. Computer aircraft are served on
 * the way in and again on the way out, at any speed; the player is looked at for as long as he
 * stays, and served once he is slow enough. A second component rearms on a timer, without a
 * volume.
 */
#include "game/combat/service/reload.h"

#include "engine/physics/physics.h"
#include "game/core/global.h"
#include "game/core/surroundings.h"
#include "services/realtime/realtime.h"

namespace skyrend {

COMPONENT(Reload,
          FIELDS(mySide, isReloaded, maxReloadSpeed, activeRepair, activeReload, activeRefuel));

// By this tag a transport knows where to set its passengers down.
void Reload::onCreate() {
  if (object().tag().empty()) object().setTag("ReLoad");
}

void Reload::onTriggerEnter(Collider& other) {
  if (other.tag() != "Player" && other.tag() != "Aircraft") return;
  // An arrival opens a new visit; servePlayer closes it.
  isReloaded = false;
  other.broadcast("OpenCanopy");
  if (other.tag() == "Aircraft") rearmAndRepair(other.object());
}

void Reload::onTriggerLeave(Collider& other) {
  if (other.tag() != "Player" && other.tag() != "Aircraft") return;
  other.broadcast("CloseCanopy");
  if (other.tag() == "Aircraft") rearmAndRepair(other.object());
}

void Reload::onTriggerStay(Collider& other) {
  if (other.tag() != "Player") return;
  other.broadcast("OpenCanopy");
  // Checked while staying, not on entry, because the player usually rolls in too fast and stops
  // later.
  if (isReloaded || mySide != Global::playerSide) return;
  if (Global::PlayerAircraftType == enumName(AircraftType::aa)) return;
  const Ref<Body> body = other.get<Body>();
  // The limit itself is excluded: at the default of 1 m/s, 0.5 is served and 1 is not.
  if (body && body->speed() < maxReloadSpeed) servePlayer(other.object());
}

void Reload::rearmAndRepair(Object& vehicle) const {
  if (activeReload) vehicle.broadcast("ReLoad");
  if (activeRepair) vehicle.broadcast("RePair");
}

void Reload::servePlayer(Object& vehicle) {
  isReloaded = true;
  rearmAndRepair(vehicle);
  if (activeRefuel) vehicle.broadcast("ReFuel");
  // Only when connected do the other peers need word of it; refuelling sends none.
  if (Realtime::connected()) {
    if (activeReload) vehicle.sendUp("ReloadNetwork");
    if (activeRepair) vehicle.sendUp("RepairNetwork");
  }
  tellEnvironment("showText", "Reloaded & Repaired");
}

COMPONENT(ReloadAuto, FIELDS(interval), MESSAGES(SlowUpdate));

void ReloadAuto::onStart() {
  // With an interval of 0 nothing repeats, but a "SlowUpdate" from elsewhere still rearms.
  if (interval > 0) repeat("SlowUpdate", interval, interval);
}

void ReloadAuto::SlowUpdate() {
  broadcast("ReLoad");
  if (!Realtime::connected()) return;
  broadcast("ReloadNetwork");
  sendUp("ReloadNetwork");
}

}  // namespace skyrend
