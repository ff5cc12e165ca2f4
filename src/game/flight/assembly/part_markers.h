#pragma once

// Marks that say what a piece of a hand-made model is. They carry data for whoever assembles the
// vehicle, and do nothing in the game.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/codec.h"

namespace skyrend {

class BoxCollider;
class Renderer;

struct EngineUpgrade {
  float PowerHP = 0;
  float Min_man_pressure = 0;  ///< inHg
  float Max_man_pressure = 0;  ///< inHg
  RECORD(PowerHP, Min_man_pressure, Max_man_pressure);
};

/// A mark that is taken off once it has been used.
class PartMarker : public Component {
 public:
  void RemovePMScript() { destroy(); }
};

struct PM_Aircraft final : PartMarker {
  std::string upgradeCode;  ///< the vehicle's name in the catalogue
  Name propAnimationClip;
  EngineUpgrade defaultEngine;
  std::vector<EngineUpgrade> engineUpgrades;
  AudioClipPtr propStrikeClip, engineSoundNear, engineSoundInternal, engineSoundFar;
};

struct PM_Cockpit final : PartMarker {
  Ref<Object> LOD;
};

struct PM_Engine final : PartMarker {
  Ref<Object> LOD, damagedPropeller;
  Ref<Renderer> propSpinRenderer, propStaticRenderer, propDamageRenderer;
  Ref<BoxCollider> propDamageCollider;
  Name propAnimationClip;
};

struct PM_FuelTank final : PartMarker {
  std::vector<Ref<Object>> childParts;
};

struct PM_Fuse final : PartMarker {
  Ref<Object> LOD;
  std::vector<Ref<Object>> childParts;
  bool isMainFuse = false;
};

struct PM_Turret final : Component {
  Ref<Object> tYaw, tPitch;
};

struct PM_Wheel final : PartMarker {
  Ref<Renderer> wheelRender;
};

struct PM_Wing final : PartMarker {
  std::string NACA = "plate";
  float WingArea = 0;  ///< m²
  Ref<Object> LOD, controlSurfacePivot;
  std::vector<Ref<Object>> childParts;
};

}  // namespace skyrend
