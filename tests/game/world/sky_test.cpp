/*
 * Runs the sky, searchlights, water and clouds through simulated seconds and checks the shared
 * clock values, lights, colours and positions that come out. The time in GlobalDayNight links much
 * of this: a raised sky sets it, and colours and lamps follow it. Some tests therefore raise the
 * Sky template, while the one on colours writes the hour itself. Difficulty and start time are
 * globals that have to be set before the sky is raised.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/veil.h"
#include "game/core/global.h"
#include "game/core/global_game_play_interface.h"
#include "game/world/sky/env_color_controller.h"
#include "game/world/sky/night_lights.h"
#include "game/world/sky/sun_moon_controller.h"
#include "support/test.h"

namespace skyrend {
namespace {

// The difficulty is set before the template is instantiated because it decides where the clock
// starts and whether it runs. The half second lets the sky start up before a test looks at it.
SunMoonController& raiseSky(GameDiffMode difficulty) {
  GlobalGamePlayInterface::gameDiffMode = difficulty;
  auto& clock = *Template::get("objects/Sky").instantiate().get<SunMoonController>();
  Scene::runFor(0.5f);
  return clock;
}

Light& light(std::string_view name) { return *Scene::find(name)->get<Light>(); }

TEST(GameClock, RunsAtHalfRateByDayAndTurnsTheDayAtMidnight) {
  SunMoonController& clock = raiseSky(GameDiffMode::Realistic);
  Scene::runFor(4);
  // Four seconds carry the morning clock on by one minute, a sixtieth of an hour. Before midnight,
  // below, a single second gives half a minute, which is twice the pace.
  EXPECT_FLOAT_EQ(GlobalDayNight::timeOfDay, 6 + 1.f / 60);
  EXPECT_GT(light("Sun").object().forward().z, -0.01f);
  EXPECT_LT(light("Sun").object().forward().x, -0.99f) << "the sun rises in the east";

  clock.SetTime(23, 59, 0.5f, true);
  Scene::runFor(1);
  EXPECT_EQ(GlobalDayNight::timeOfDay_min, 59.5f);
  EXPECT_EQ(SunMoonController::gunner_error_factor, 1);
  Scene::runFor(1);
  // The time wraps to 0 instead of reaching 24, and the day counter moves on with it.
  EXPECT_EQ(GlobalDayNight::timeOfDay, 0);
  EXPECT_EQ(clock.day, 2);
  EXPECT_EQ(SunMoonController::gunner_error_factor, 0);
}

TEST(GameClock, StandsAtNoonInArcadeUntilAMissionSetsIt) {
  SunMoonController& clock = raiseSky(GameDiffMode::Easy);
  Scene::runFor(61);
  EXPECT_EQ(GlobalDayNight::timeOfDay, 12);
  EXPECT_FALSE(clock.environmentColorController->object().active());
  EXPECT_TRUE(light("Sun").enabled() && !light("Moon").enabled());
  const Color day = RenderSettings::ambience().fogColor;

  // Setting a time also starts the clock that stood at noon. The lights change over gradually: the
  // sun is still on after 8 seconds, and the moon has replaced it 40 seconds later.
  spawnYaml("EnvTimeSetter: {start_hour: 22, start_min: 10}");
  Scene::runFor(8);
  EXPECT_TRUE(light("Sun").enabled()) << "a running clock fades its colours";
  Scene::runFor(40);
  EXPECT_TRUE(light("Moon").enabled() && !light("Sun").enabled());
  EXPECT_LT(light("Moon").object().forward().y, -0.3f);
  EXPECT_LT(RenderSettings::ambience().fogColor.b, day.b / 3);
}

TEST(GameClock, AStandingClockGivenTheMastersHourColoursTheSkyForIt) {
  SunMoonController& clock = raiseSky(GameDiffMode::Hard);
  const Color noon = RenderSettings::ambience().fogColor;
  // Hour and minute arrive as two messages and together give 17 + 10/60. The sky must recolour
  // although the clock itself does not run.
  clock.object().broadcast("SetSunMoonTimeHour", 17);
  clock.object().broadcast("SetSunMoonTimeMintue", 10);
  Scene::runFor(1.5f);
  EXPECT_FLOAT_EQ(GlobalDayNight::timeOfDay, 17 + 10.f / 60);
  const Color dusk = RenderSettings::ambience().fogColor;
  EXPECT_LT(dusk.b, noon.b - 0.2f) << "the fog takes the colour of dusk";
  EXPECT_EQ(clock.hour, 17) << "and the clock still stands";
}

TEST(GameClock, AStartHourOverridesTheDifficulty) {
  GlobalDifficulty::startHour = 20;
  GlobalDifficulty::startMin = 0;
  raiseSky(GameDiffMode::Easy);
  Scene::runFor(6);
  // Six seconds make a tenth of a minute, so this clock keeps the pace of real time. Easy would
  // otherwise stand at 12.
  EXPECT_NEAR(GlobalDayNight::timeOfDay_min, 0.1f, 1e-4f);
  EXPECT_EQ(GlobalDayNight::timeOfDay_hour, 20);
}

TEST(DayAndNight, ColoursAndRunwayLightsChangeAtTheirHours) {
  using namespace colors;
  // Stops time, so the hours written below stay put while the scene runs.
  GlobalDifficulty::timeScale = 0;
  Object& field = spawnYaml(R"(
    GenericDayNightColorController:
      {colorDawn: "#ff0000", colorNoon: "#ffffff", colorDusk: "#0000ff", colorNight: "#000000"}
    RunwayLightController: {lights: [Lamps]}
    children: [{name: Lamps}])");
  // Colours and lamps change at different hours. At 7.4 the colour is already that of noon but the
  // lamps burn until 7.5; at 16.5 they are lit again, while the colour turns to dusk only at 17.
  const std::tuple<float, Color, bool> kHours[] = {
      {5.6f, kBlack, true},  {5.7f, kRed, true},    {6.4f, kRed, true},
      {7.4f, kWhite, true},  {7.5f, kWhite, false}, {16.5f, kWhite, true},
      {16.9f, kWhite, true}, {17.f, kBlue, true},   {17.5f, kBlack, true}};
  for (const auto& [hour, color, lit] : kHours) {
    GlobalDayNight::timeOfDay = hour;
    // Long enough for the colour to finish changing, since it is compared exactly.
    Scene::runFor(22);
    EXPECT_EQ(field.get<GenericDayNightColorController>()->color, color) << hour;
    EXPECT_EQ(field.child(0).active(), lit) << hour;
  }
}

TEST(Searchlight, ShinesByNightAndFollowsOnlyHighTargets) {
  SunMoonController& clock = raiseSky(GameDiffMode::Easy);
  Object& mount = Template::get("objects/Searchlight").instantiate();
  const Object& beam = *mount.findChild("Beam");
  Object& bomber = spawnYaml("position: [3000, 400, 0]");
  mount.broadcast("SetTargetList", std::vector<Ref<Object>>{bomber});
  Scene::runFor(21);
  EXPECT_FALSE(beam.active());

  clock.SetTime(23, 0, 0, true);
  Scene::runFor(30);
  EXPECT_TRUE(beam.active());
  // At a height of 400 the bomber is ignored and the beam points elsewhere. Raised by 2000, it is
  // followed to within one degree.
  EXPECT_GT(angleBetween(beam.forward(), bomber.position()), 5);
  bomber.translate({0, 2000, 0});
  Scene::runFor(20);
  EXPECT_LT(angleBetween(beam.forward(), bomber.position()), 1);
}

TEST(Water, FloatsBodiesAndFollowsTheCameraAtSeaLevelThroughAnOriginShift) {
  spawnYaml("tag: SeaLevel");
  spawnYaml("{tag: MainCamera, position: [100, 900, 200], Camera: {}}");
  Object& sea = spawnYaml("WaterFollowPlayer: {}");
  Object& raft =
      spawnYaml("{position: [0, 1, 0], Body: {mass: 50}, WaterPhysics: {bounceDamp: 0.3}}");
  // The shift is the camera's position negated, so the camera lands on the origin and sea level
  // moves to -900. The water must take x and z from the camera and its height from the SeaLevel
  // object, giving (0, -900, 0).
  Scene::shiftOrigin({-100, -900, -200});
  Scene::runFor(10);
  EXPECT_TRUE(isNear(sea.position(), {0, -900, 0}));
  // The raft has to settle at the moved sea level, not at the height where it was spawned.
  EXPECT_NEAR(raft.position().y, -900, 0.05f);
}

/// A cloud hides what lies behind it from the eye, and only where it is: under the cloud base the
/// air is clear, a climb through the layer passes some clouds and misses others, and with the
/// clouds switched off nothing is hidden.
TEST(Clouds, HideWhatLiesBehindThemAndOnlyWhileTheyAreDrawn) {
  Object& clouds = spawnYaml("CloudField: {cover: 0.6, base: 1400}");
  int belowHidden = 0, throughHidden = 0;
  std::optional<std::pair<Vec3, Vec3>> hidden;
  constexpr int kPlaces = 60;
  for (int i = 0; i < kPlaces; ++i) {
    // Spreads the 60 places over the field: 800 apart along x, with z cycling through seven rows
    // 1300 apart, so that no single cloud or gap decides the result.
    const Vec3 place(800.f * static_cast<float>(i), 0, 1300.f * static_cast<float>(i % 7));
    // Both ends lie under the base of 1400, so nothing may hide here. The bool adds 1 for each
    // line that is hidden.
    belowHidden += Veil::anyHides(place + kUp * 100.f, place + kUp * 1200.f);
    const Vec3 eye = place + kUp * 100.f, point = place + kUp * 4000.f;
    if (Veil::anyHides(eye, point)) {
      ++throughHidden;
      // Keeps the last hidden line, so that the very same one can be tried again with the clouds
      // off.
      hidden = {eye, point};
    }
  }
  EXPECT_EQ(belowHidden, 0) << "clouds hide the clear air under their base";
  EXPECT_GT(throughHidden, 0) << "no climb through the layer meets a cloud";
  EXPECT_LT(throughHidden, kPlaces) << "every climb through a broken layer meets a cloud";
  // An assertion that ends the test, because the optional is dereferenced below and must hold a
  // line.
  ASSERT_TRUE(hidden);
  clouds.setActive(false);
  EXPECT_FALSE(Veil::anyHides(hidden->first, hidden->second)) << "clouds not drawn still hide";
}

}  // namespace
}  // namespace skyrend
