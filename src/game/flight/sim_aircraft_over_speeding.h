#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/flight/cockpit_link.h"

namespace skyrend {

class AirframePart;
class AudioSource;
class SimAircraft;
class SimAircraftControl;

/// What speed does to the player's aircraft: the controls stiffen and flutter, the airframe hums,
/// and beyond its limits parts break off.
class SimAircraftOverSpeeding final : public Component {
 public:
  /// Indicated speeds at which an axis has half its authority; 0 is three quarters of the limit.
  float ail_control_spd_kmh = 0;
  float ele_control_spd_kmh = 0;
  float rud_control_spd_kmh = 0;
  float control_surface_fluttering_effect_factor = 0.05f;  ///< flutter at the never-exceed speed
  AudioClipPtr vibrationSoundEffect;
  Name audioMixGroup = "outdoor";

  void SetAIAircraft();
  void AirframeExceedingLimit();
  /// A downed or abandoned aircraft is no longer the player's to warn of.
  void Explode() { setEnabled(false); }
  void PilotEjected() { setEnabled(false); }

 private:
  void onStart() override;
  void onFrame() override;
  /// The warning goes with its aircraft.
  void onDisable() override;
  void addHum();
  void stiffenControls(float airspeed);
  void shake(float strength);
  void still();
  void warn(bool tooFast);
  void shedControlSurface();
  void shedPart();
  Ref<AirframePart> anyPart() const;

  Ref<SimAircraft> simAircraft;
  Ref<SimAircraftControl> simAircraftControl;
  Ref<AudioSource> audioSource;
  std::vector<Ref<AirframePart>> airfoilDamages;
  CockpitLink cockpit;
  bool showText = true;  ///< once for each excursion
};

}  // namespace skyrend
