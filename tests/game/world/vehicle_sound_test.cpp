#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/core/layers.h"
#include "game/core/settings/global_input.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft.h"
#include "game/world/sound/sim_sound_effect_planes.h"
#include "game/world/sound/vehicle_sounds.h"
#include "support/airfield.h"
#include "support/test.h"
#include "support/test_pilot.h"

namespace skyrend {
namespace {

TEST(DiveSiren, RisesWithSpeedOnceSwitchedOnAndFallsSilentWhenOff) {
  Object& bomber = spawnYaml(R"(
    Body: {useGravity: false, velocity: [0, 0, 200]}
    AudioSource:
    AirSirenController: {sirenAudio: ., rigVehicle: .})");
  const auto siren = bomber.get<AudioSource>();
  Scene::runFor(0.5f);
  EXPECT_TRUE(siren->mute);

  bomber.send("ActivateSiren", true);
  Scene::runFor(0.1f);
  // At 200 m/s the volume is three times the ramp and the pitch twice it.
  EXPECT_FALSE(siren->mute);
  EXPECT_GT(siren->volume(), 0.05f);
  EXPECT_LT(siren->volume(), 1);
  EXPECT_NEAR(siren->pitch(), siren->volume() * 2 / 3, 0.01f);
  Scene::runFor(3);
  EXPECT_FLOAT_EQ(siren->volume(), 1);
  EXPECT_FLOAT_EQ(siren->pitch(), 1.25f);

  bomber.send("ActivateSiren", false);
  Scene::runFor(0.1f);
  EXPECT_TRUE(siren->mute);
}

TEST(DiveSiren, IsArmedByTheBombsSelectedAndNotByTheGuns) {
  openAirfield();
  Object& stuka = spawnAircraft("NAZI_STUKA", kUp * 2000.f);
  Scene::runFor(1);
  const AirSirenController& siren = *stuka.getBelow<AirSirenController>();
  std::set<bool> heard;
  for (int weapon = 0; weapon < 4; ++weapon) {
    heard.insert(siren.siren_on);
    stuka.broadcast("TouchTap", "tapWeapon");
    Scene::runFor(0.5f);
  }
  EXPECT_EQ(heard, (std::set<bool>{false, true}));
}

TEST(WindNoise, IsHalfLoudAndLowAtHalfItsTopSpeed) {
  Object& bomb = spawnYaml(R"(
    Body: {useGravity: false, velocity: [0, -75, 0]}
    AudioSource:
    WindNoiseController: {rig: .})");
  Scene::runFor(0.2f);
  EXPECT_NEAR(bomb.get<AudioSource>()->volume(), 0.5f, 0.01f);
  EXPECT_NEAR(bomb.get<AudioSource>()->pitch(), 0.0625f, 0.005f);
}

TEST(OutdoorDamping, OnlyThePlayerUnderAClosedCanopyInTheCockpitIsDamped) {
  constexpr Name kOutdoor = "SFX_outdoor_vol";
  Object& eye = spawnYaml("{tag: MainCamera, Camera: {}}");
  eye.setLayer(layers::kCockpit);
  Object& cabin = spawnYaml(R"(
    SimAutoCanopy:
    CanopyOpenCloseSFX: {simAutoCanopy: .})");
  Scene::runFor(0.5f);
  EXPECT_EQ(Audio::parameter(kOutdoor), 0);  // the canopy is open at first

  cabin.send("CloseCanopy");
  Scene::runFor(4);
  EXPECT_EQ(Audio::parameter(kOutdoor), -7.5f);
  eye.setLayer(0);
  Scene::runFor(0.1f);
  EXPECT_EQ(Audio::parameter(kOutdoor), 0);
  eye.setLayer(layers::kCockpit);
  Scene::runFor(0.1f);
  EXPECT_EQ(Audio::parameter(kOutdoor), -7.5f);

  // Once the player's aircraft is gone, the outdoors is heard again.
  cabin.destroy();
  Scene::runFor(0.1f);
  EXPECT_EQ(Audio::parameter(kOutdoor), 0);

  // An AI aircraft under a closed canopy leaves the player's hearing alone.
  Audio::setParameter(kOutdoor, -7.5f);
  Object& other = spawnYaml(R"(
    SimAutoCanopy:
    CanopyOpenCloseSFX: {simAutoCanopy: .})");
  other.broadcast("SetAIAircraft");
  other.send("CloseCanopy");
  Scene::runFor(4);
  EXPECT_EQ(Audio::parameter(kOutdoor), -7.5f);
}

TEST(EngineSound, IsDampedUnderAClosedCanopyOnlyInTheCockpitAndLessForTheComputer) {
  openAirfield();
  Object& eye = spawnYaml("{tag: MainCamera, Camera: {}}");
  Object& aircraft = spawnAircraft("US_P51D", kUp * 2000.f);
  TestPilot::board(aircraft).hold({.height = 2000, .heading = 0, .throttle = 0});
  Scene::runFor(4);
  SimSoundEffectPlanes& sound = *aircraft.getBelow<SimSoundEffectPlanes>();
  const SimTurbineEngine& engine = *aircraft.getBelow<SimTurbineEngine>();
  const auto turbine = [&] {
    Scene::runFrame();
    return sound.turbineSound->volume() / (engine.engineRPM / engine.engineMinRPM);
  };
  // Each row: canopy open, looking from the cockpit, a computer's aircraft, the factor heard.
  const struct {
    bool open, cockpit, ai;
    float heard;
  } cases[] = {{false, true, false, 0.05f}, {false, true, true, 0.15f}, {true, true, false, 1},
               {true, true, true, 1},       {false, false, false, 1},   {false, false, true, 1}};
  for (const auto& [open, cockpit, ai, heard] : cases) {
    GlobalInput::isCanopyOpen = open;
    eye.setLayer(cockpit ? layers::kCockpit : 0);
    sound.isAI = ai;
    // The audio system holds no more than full volume.
    EXPECT_NEAR(turbine(), std::min(heard, engine.engineMinRPM / engine.engineRPM), 0.005f)
        << open << cockpit << ai;
  }
  // Flying, the far sound is at full volume; it is silent below 25 m/s.
  EXPECT_EQ(sound.planeSoundFar1->volume(), 1);
  sound.simAircraft->myRigid->velocity = kForward * 20.f;
  Scene::runFrame();
  EXPECT_EQ(sound.planeSoundFar1->volume(), 0);
  // Past the top speed, in a dive, the fast wind is no louder but goes on rising in pitch.
  sound.simAircraft->myRigid->velocity = kForward * (sound.simAircraft->topSpeed_ms * 1.2f);
  Scene::runFrame();
  EXPECT_EQ(sound.cockpit_wind_highspeed->volume(), 1);
  EXPECT_NEAR(sound.cockpit_wind_highspeed->pitch(), 1.8f, 0.02f);
}

TEST(HelicopterSound, IsAQuarterAsLoudFromTheCockpitFromTheNextStep) {
  openAirfield();
  Object& eye = spawnYaml("{tag: MainCamera, Camera: {}}");
  Object& helicopter = spawnAircraft("UH1", kUp * 500.f);
  Scene::runFor(3);
  const SimSoundEffectHeli& sound = *helicopter.getBelow<SimSoundEffectHeli>();
  const SimTurbineEngine& engine = *helicopter.getBelow<SimTurbineEngine>();
  // The share of the engine's own volume that is heard (the blades take the same factor).
  const auto expectHeard = [&](float share) {
    const float engineShare = engine.engineRPM / engine.engineMaxRPM;
    EXPECT_NEAR(sound.engineSound->volume() / (sound.engineVolumeFactor * engineShare), share,
                0.02f);
  };
  const auto step = [] {
    for (const auto at = Clock::stepCount(); Clock::stepCount() == at;) Scene::runFrame();
  };
  ASSERT_GT(engine.engineRPM, 0);
  expectHeard(1);
  eye.setLayer(layers::kCockpit);
  step();
  expectHeard(1);
  step();
  expectHeard(0.25f);
}

TEST(OpenCockpit, IsNotDampedByTheClosedCanopyOfAnEarlierFlight) {
  openAirfield();
  GlobalInput::isCanopyOpen = false;  // as a closed canopy left it
  spawnAircraft("SOVIET_I_16", kUp * 2000.f);
  Scene::runFor(0.5f);
  EXPECT_TRUE(GlobalInput::isCanopyOpen);

  // A computer's open cockpit leaves the player's canopy as it was.
  GlobalInput::isCanopyOpen = false;
  Template::get(VehicleSheets::templates("SOVIET_I_16").ai).instantiate({100, 2000, 0});
  Scene::runFor(0.5f);
  EXPECT_FALSE(GlobalInput::isCanopyOpen);
}

}  // namespace
}  // namespace skyrend
