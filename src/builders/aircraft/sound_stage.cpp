// What an aircraft sounds like, its propellers seen edge-on, and the dust and shadow below it.

#include "builders/aircraft/aircraft_build.h"
#include "builders/geometry/silhouette.h"
#include "builders/sounds/sources.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"
#include "game/core/layers.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/helicopter/sim_heli_rotor.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/systems/sim_auto_canopy.h"
#include "game/world/effects/aircraft_effects.h"
#include "game/world/effects/dust.h"
#include "game/world/sound/sim_sound_effect_planes.h"
#include "game/world/sound/source_switches.h"
#include "game/world/sound/vehicle_sounds.h"

namespace skyrend {
namespace {

/// From where a sound is at its loudest to where it is lost, in metres.
using Reach = Vec2;
// An engine is at its loudest in the outside view, and is heard at a fly-by's distance.
constexpr Reach kEngineReach{100, 4000};
constexpr Reach kFlyByReach{100, 4000};
// The player's own aircraft is only ever heard from its own views. The fly-by waits for it five
// seconds ahead, the best part of a kilometre at speed, and should not hear it much fainter there
// than the outside view does.
constexpr Reach kOwnReach{300, 6000};
constexpr Reach kOwnFlyByReach{600, 8000};
constexpr Reach kCockpitReach{4, 10};  // the whole cabin, bomb-aimer and all

AudioSource& addHeardWithin(Object& holder, const std::string& clip, Reach reach) {
  AudioSource& source = addSource(holder, clip);
  source.minDistance = reach.x;
  source.maxDistance = reach.y;
  return source;
}

AudioSource& addLoop(Object& parent, const std::string& clip, Reach reach) {
  return silentLoop(addHeardWithin(parent.addChild(clip + " sound"), clip, reach));
}

std::string engineKind(const AircraftSheet& sheet) {
  if (!sheet.engines.piston()) return "jet";
  return sheet.engines.kind == EngineKind::Radial ? "radial" : "inline";
}

std::string engineClip(const AircraftSheet& sheet) { return "engine_" + engineKind(sheet); }
std::string exhaustClip(const AircraftSheet& sheet) { return "exhaust_" + engineKind(sheet); }

void addCockpitSounds(AircraftBuild& build, SimSoundEffectPlanes& sounds) {
  // On the mount that the cockpit's camera rides, which a gunner's seat takes along to the turret:
  // what the airframe carries in is heard at every station.
  const Ref<Object> mount = build.root.findDescendant("CockpitCamMount");
  Object& cockpit = mount ? mount->addChild("Cockpit sounds")
                          : sounds.object().addChild("Cockpit sounds", build.airframe.eye);
  const auto inside = [&](const std::string& clip) -> AudioSource& {
    AudioSource& source = addLoop(cockpit, clip, kCockpitReach);
    source.group = "effects";
    source.around = true;  // at the pilot's seat, the gunner's or the bomb-aimer's
    return source;
  };
  sounds.cockpit_wind = inside("wind_cockpit");
  sounds.cockpit_wind_highspeed = inside("wind_fast");
  // Heard through the airframe, so the canopy does not damp it.
  sounds.cockpit_turbine = inside(engineClip(build.sheet));
  sounds.cockpit_turbine->setVolume(0.55f);
  // The exhaust as the airframe carries it in: it follows the outside one, which the canopy damps,
  // so that power is heard in the cockpit too. A jet's roar is the fuller.
  auto& exhaust = inside(exhaustClip(build.sheet)).object().add<AudioSourceExtControl>();
  exhaust.controllerAudioSource = sounds.exhaustSoundNear;
  exhaust.volumeAdjustFactor = build.sheet.engines.piston() ? 10 : 5;
  cockpit.add<CanopyOpenCloseSFX>().simAutoCanopy = build.root.getBelow<SimAutoCanopy>();

  Object& catapult = cockpit.addChild("Catapult sound");
  addHeardWithin(catapult, "catapult", kEngineReach);
  catapult.add<CatapultCockpitSoundPlayer>();

  if (build.sheet.engines.piston()) return;
  Object& boom = cockpit.addChild("Sonic boom");
  addHeardWithin(boom, "explosion", kEngineReach);
  boom.add<SuoerSonicEffect>().aircraft = sounds.simAircraft;
}

void addEngineSounds(AircraftBuild& build, Object& holder) {
  auto& sounds = holder.add<SimSoundEffectPlanes>();
  sounds.simAircraft = build.root.getBelow<SimAircraft>();
  sounds.turbineEngine = build.root.getBelow<SimTurbineEngine>();
  sounds.isPistonEngine = build.sheet.engines.piston();
  sounds.isAI = build.isAi();
  if (sounds.isPistonEngine) {
    sounds.pitchMin = 0.55f;
    sounds.pitchTravel = 0.6f;
    sounds.volumeMin = 0.05f;
    sounds.volumeTravel = 0.8f;
  } else {
    // A turbine's speed at full power is some twenty times its idle, and both the pitch and the
    // exhaust grow with that ratio: small shares of it keep them rising all the way to full.
    sounds.pitchMin = 0.16f;
    sounds.pitchTravel = 0.05f;
    sounds.volumeMin = 0.04f;
    sounds.volumeTravel = 0.1f;
  }
  const bool own = build.isPlayer();
  sounds.turbineSound = addLoop(holder, engineClip(build.sheet), own ? kOwnReach : kEngineReach);
  sounds.exhaustSoundNear =
      addLoop(holder, exhaustClip(build.sheet), own ? kOwnReach : kEngineReach);
  sounds.planeSoundFar1 = addLoop(holder, "wind", own ? kOwnFlyByReach : kFlyByReach);
  if (build.isPlayer()) addCockpitSounds(build, sounds);
}

void addRotorSounds(AircraftBuild& build, Object& holder) {
  auto& sounds = holder.add<SimSoundEffectHeli>();
  sounds.engine = build.root.getBelow<SimTurbineEngine>();
  sounds.rotor = build.root.getBelow<SimHeliRotor>();
  sounds.engineSound = addLoop(holder, "engine_turboshaft", kFlyByReach);
  sounds.engineVolumeFactor = 0.4f;
  sounds.bladeSound = addLoop(holder, "rotor", kEngineReach);
  sounds.bladeVolumeFactor = 1.25f;  // at its loudest only near full collective, above a hover
  // The turbine as the airframe carries it into the cabin, where the rotor is heard at a quarter:
  // it keeps the cockpit within reach of the outside view's level.
  AudioSource& carried = addLoop(holder.addChild("Cabin sounds", build.airframe.eye),
                                 "engine_turboshaft", kCockpitReach);
  carried.group = "effects";
  auto& turbine = carried.object().add<AudioSourceExtControl>();
  turbine.controllerAudioSource = sounds.engineSound;
  turbine.volumeAdjustFactor = 4;

  auto& wind = holder.add<SimSoundEffectManager>();
  wind.aircraft = build.root.getBelow<SimAircraft>();
  wind.wind = addLoop(holder, "wind", kCockpitReach);

  auto& downwash = holder.add<SimRotorDust>();
  downwash.terrainMask = layers::kGroundMask;
  downwash.maxDistance = 20;
  downwash.dust = Template::get("effects/rotor_dust").instantiate(&holder);
}

void addCopySounds(AircraftBuild& build, Object& holder) {
  AudioSource& airflow = addLoop(holder, "wind", kFlyByReach);
  auto& bySpeed = airflow.object().add<AudioSourceControlBySpeed>();
  bySpeed.rig_platform = build.root.get<Body>();
  bySpeed.idleEngineSound =
      addLoop(holder, build.sheet.helicopter() ? "rotor" : engineClip(build.sheet), kEngineReach);

  auto& exhaust =
      addLoop(holder, exhaustClip(build.sheet), kFlyByReach).object().add<AudioSourceExtControl>();
  exhaust.controllerAudioSource = airflow;
  exhaust.volumeAdjustFactor = 0.5f;
}

void addSiren(AircraftBuild& build, Object& holder) {
  // On the root, where the selected weapon's word comes up to.
  auto& siren = build.root.add<AirSirenController>();
  siren.sirenAudio = addLoop(holder, "siren", {6, 2500});
  siren.rigVehicle = build.root.get<Body>();
  siren.volumeFactor = 0.008f;
}

/// A flat blur vanishes when it is seen edge-on; a thin lens stands in for it then.
template <class Effect>
void addDiscEdge(const AircraftParts::Engine& engine, int axis) {
  const Ref<MeshRenderer> disc = engine.disc ? engine.disc->get<MeshRenderer>() : nullptr;
  if (!disc) return;
  const Bounds& bounds = disc->mesh->bounds();
  Object& edge = engine.disc->addChild(engine.disc->name() + " edge", bounds.center());
  Vec3 size = bounds.high - bounds.low;
  size[axis] = 0.1f;
  edge.setLocalScale(size);
  MeshRenderer::addTo(edge, Library<Mesh>::get("meshes/sphere"),
                      Material::unlit(Color::hex(0x202020), Blend::Alpha))
      .setEnabled(false);
  edge.add<Effect>().spinPropRenderer = disc;
}

void addGroundEffects(AircraftBuild& build) {
  Object& shadow = build.root.addChild("Plain shadow", {}, lookRotation(-kUp, kForward));
  auto& projector = shadow.add<Projector>();
  projector.size = build.sheet.span * 0.7f;
  projector.range = 14;
  projector.material = Material::unlit(colors::kBlack.withAlpha(0.5f), Blend::Alpha);
  projector.material->setTexture("_ShadowTex", silhouetteOf(build.root, projector.size));
  auto& manager = shadow.add<ShadowManager>();
  manager.projector = projector;
  manager.simAircraft = build.root.getBelow<SimAircraft>();

  if (!build.sheet.engines.piston()) return;
  auto& wash = build.root.add<TerrainDirtEffectPropMultiEngine>();
  wash.aircraft = manager.simAircraft;
  wash.engines = build.root.allBelow<SimTurbineEngine>();
}

}  // namespace

void soundStage(AircraftBuild& build) {
  if (build.isDisplay()) return;
  Object& holder = build.root.addChild("Sounds");
  if (build.isObserver()) {
    addCopySounds(build, holder);
  } else if (build.sheet.helicopter()) {
    addRotorSounds(build, holder);
  } else {
    addEngineSounds(build, holder);
  }
  if (build.sheet.siren) addSiren(build, holder);
  if (!build.isPlayer()) return;
  addGroundEffects(build);
  for (const auto& engine : build.parts.engines) addDiscEdge<PropAngleEffect>(engine, 2);
  addDiscEdge<PropAngleEffect_vectorUp>(build.parts.rotor, 1);
}

}  // namespace skyrend
