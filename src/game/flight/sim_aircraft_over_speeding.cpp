/*
 * Each frame takes the ratio of indicated airspeed to the aircraft's top speed and derives
 * everything else from it: the hum, the flutter, the warning and the chance of losing parts.
 * Authority and flutter are only written into SimAircraftControl's fields, which take effect when
 * that component next steps. onStart must come before the first frame, because it finds both
 * components, adds the audio source and fills in the half-authority speeds.
 */
#include "game/flight/sim_aircraft_over_speeding.h"

#include "engine/audio/audio_source.h"
#include "game/core/chance.h"
#include "game/core/controls/status_line.h"
#include "game/core/settings/global_input.h"
#include "game/core/vehicle/airframe_part.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_aircraft_control.h"

namespace skyrend {
namespace {

// Fractions of the never-exceed speed.
constexpr float kHalfAuthority = 0.75f;
constexpr float kWarning = 0.9f;
constexpr float kBreakUp = 1.01f;

constexpr int kFramesToBreakUp = 74;       // on average
constexpr int kOverloadsToBreakAway = 50;  // on average

// Gives exactly one half at halfAt_kmh whatever the steepness, which only sets how sharply
// authority falls around that point. At twice that speed a steepness of 1 leaves 1/3, and 4 leaves
// 1/17.
float authority(float airspeed, float halfAt_kmh, float steepness) {
  return 1 / (std::pow(airspeed / (halfAt_kmh * kKmhToMps), steepness) + 1);
}

}  // namespace

COMPONENT(SimAircraftOverSpeeding,
          FIELDS(ail_control_spd_kmh, ele_control_spd_kmh, rud_control_spd_kmh,
                 control_surface_fluttering_effect_factor, vibrationSoundEffect, audioMixGroup),
          MESSAGES(SetAIAircraft, AirframeExceedingLimit, Explode, PilotEjected));

void SimAircraftOverSpeeding::SetAIAircraft() {
  setEnabled(false);
  destroy();
}

void SimAircraftOverSpeeding::AirframeExceedingLimit() {
  if (running() && oneChanceIn(kOverloadsToBreakAway)) shedPart();
}

void SimAircraftOverSpeeding::onStart() {
  simAircraft = get<SimAircraft>();
  simAircraftControl = get<SimAircraftControl>();
  airfoilDamages = simAircraft->myRigid->object().allBelow<AirframePart>();
  cockpit.connect();
  addHum();
  // A speed left at 0 would have authority() divide by zero. A top speed of 1200 km/h fills in
  // 900.
  for (float* speed : {&ail_control_spd_kmh, &ele_control_spd_kmh, &rud_control_spd_kmh}) {
    if (*speed == 0) *speed = simAircraft->topSpeed_kmh * kHalfAuthority;
  }
}

void SimAircraftOverSpeeding::onFrame() {
  const float airspeed = simAircraft->fwdIndicatedAirspeed;
  const float overspeed = airspeed / simAircraft->topSpeed_ms;
  if (!GlobalInput::easyFlightModel) stiffenControls(airspeed);
  // The fifth power keeps the shaking faint until close to the limit: 0.03 at half the top speed,
  // 0.59 at nine tenths, 1 at the limit.
  shake(std::pow(overspeed, 5.f));
  warn(overspeed >= kWarning);
  // The draw is repeated on each frame spent above the threshold, and one hit costs both a control
  // surface and another part.
  if (overspeed > kBreakUp && oneChanceIn(kFramesToBreakUp)) {
    shedControlSurface();
    shedPart();
  }
}

void SimAircraftOverSpeeding::onDisable() {
  // Rearms the warning, so that it can be given again if the component is enabled once more.
  showText = true;
  // Neither reference is set until onStart, so a component disabled before then has nothing to put
  // to rest.
  if (audioSource && simAircraftControl) still();
  if (!cockpit.statusLine) return;
  if (const Ref<Object> marker = cockpit.statusLine->overSpeedRedText) marker->setActive(false);
}

void SimAircraftOverSpeeding::addHum() {
  AudioSource& hum = object().add<AudioSource>();
  hum.clip = vibrationSoundEffect;
  hum.group = audioMixGroup;
  hum.loop = hum.playOnEnable = true;
  hum.minDistance = 5;
  hum.maxDistance = 7;
  hum.setVolume(0);
  hum.play();
  audioSource = hum;
}

void SimAircraftOverSpeeding::stiffenControls(float airspeed) {
  simAircraftControl->controlSpeedSens_Ele = authority(airspeed, ele_control_spd_kmh, 1);
  simAircraftControl->controlSpeedSens_Ail = authority(airspeed, ail_control_spd_kmh, 8);
  simAircraftControl->controlSpeedSens_Rud = authority(airspeed, rud_control_spd_kmh, 4);
}

void SimAircraftOverSpeeding::shake(float strength) {
  // At the limit the volume is 0.25 and the pitch 0.5. The pitch is read back from the source's
  // volume, so the volume must be set first.
  audioSource->setVolume(strength / 4);
  audioSource->setPitch(audioSource->volume() * 2);
  const float flutter = strength * control_surface_fluttering_effect_factor;
  simAircraftControl->inputAil_fluttering = randomRange(-flutter, flutter);
  simAircraftControl->inputEle_fluttering = randomRange(-flutter, flutter);
  simAircraftControl->inputRud_fluttering = randomRange(-flutter, flutter);
}

void SimAircraftOverSpeeding::still() {
  // Set straight to rest rather than shaken by nothing: stopping one aircraft's flutter draws
  // nothing from the battle's dice, so it changes nothing else that happens.
  audioSource->setVolume(0);
  audioSource->setPitch(0);
  simAircraftControl->inputAil_fluttering = 0;
  simAircraftControl->inputEle_fluttering = 0;
  simAircraftControl->inputRud_fluttering = 0;
}

void SimAircraftOverSpeeding::warn(bool tooFast) {
  if (!cockpit.statusLine) return;
  // Too fast, it goes on only under the easy flight model and only while showText is true. The
  // line below then clears showText, and a frame under the warning speed sets it again and hides
  // the marker.
  if (tooFast && !(showText && GlobalInput::easyFlightModel)) return;
  showText = !tooFast;
  if (tooFast) cockpit.say("Exceeding airframe limitation");
  if (const Ref<Object> marker = cockpit.statusLine->overSpeedRedText) marker->setActive(tooFast);
}

void SimAircraftOverSpeeding::shedControlSurface() {
  // With no parts found at the start, the parent is asked to choose the damage; otherwise one part
  // is picked, and an empty pick does nothing.
  if (airfoilDamages.empty()) {
    object().parent()->send("RandomControlSurfaceDamage");
  } else if (const auto part = anyPart()) {
    part->send("ForceDamageControlSurface", false);
  }
}

void SimAircraftOverSpeeding::shedPart() {
  if (airfoilDamages.empty()) {
    object().parent()->send("RandomPlaneDamage");
  } else if (const auto part = anyPart()) {
    part->send("BreakAway", false);
  }
}

Ref<AirframePart> SimAircraftOverSpeeding::anyPart() const { return pickAtRandom(airfoilDamages); }

}  // namespace skyrend
