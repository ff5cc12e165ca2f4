/*
 * Checks how the world around an aircraft behaves: the shifting origin, wind and lift, the winch,
 * contrails, sound and music, dust and terrain detail. A typical test spawns objects from YAML or
 * a template, runs the scene for a span of simulated time and then reads the components' public
 * state. Each wait has to outlast the start-up delay or the easing it covers, so shortening one
 * can break a check that looks unrelated. The ridge, thermal and music volume tests spawn anew for
 * each case in the same scene, and destroy the last case's objects first so that they cannot
 * affect the next.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/content/library.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "game/core/layers.h"
#include "game/core/settings/global_game_play.h"
#include "game/core/settings/global_graphics.h"
#include "game/flight/engines/contrail_control.h"
#include "game/flight/sim_aircraft.h"
#include "game/world/air/gliding.h"
#include "game/world/air/sim_wind.h"
#include "game/world/sound/bg_music_manager.h"
#include "game/world/terrain/terrain_button_manager.h"
#include "game/world/terrain/terrain_detail.h"
#include "support/airfield.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(FloatingOrigin, ShiftsAllButTheInterfaceOnceTheCameraStrays) {
  Object& camera =
      spawnYaml("{tag: MainCamera, Camera: , FloatingOrigin: , position: [0, 0, 1000]}");
  Object& sea = spawnYaml("tag: SeaLevel");
  Object& panel = spawnYaml("layer: 5");
  Scene::runFor(0.5f);
  EXPECT_EQ(sea.position(), Vec3());
  // At exactly 1000 from the origin nothing has moved. The extra 100 of height makes the distance
  // about 1005, and then the camera's whole offset, height included, is taken from it and from the
  // sea. The panel on layer 5 stays put.
  camera.setPosition({0, 100, 1000});
  Scene::runFor(0.25f);
  EXPECT_EQ(camera.position(), Vec3());
  EXPECT_EQ(sea.position(), Vec3(0, -100, -1000));
  EXPECT_EQ(panel.position(), Vec3());
}

TEST(Maps, SkinWordsMatchInLowerCaseAndProhibitionWins) {
  using Words = std::vector<std::string>;
  // The second argument holds the prohibited words and the third the wanted ones. "Winter Desert"
  // matches both lists and gives 0, so prohibition is decided first; "Desert" matches only the
  // wanted word and gives 1; "Olive" matches nothing and gives 2. A list may be absent altogether.
  const auto check = TerrainButtonManager::check_skin_name;
  EXPECT_EQ(check("Winter Desert", Words{"winter"}, Words{"desert"}), 0);
  EXPECT_EQ(check("Desert", Words{"winter"}, Words{"desert"}), 1);
  EXPECT_EQ(check("Olive", std::nullopt, Words{"desert"}), 2);
}

TEST(Wind, EasesTowardsItsDirection) {
  const auto wind = spawnYaml("SimWind: {windDir: NW, vWindMin: 5, vWindMax: 6}").get<SimWind>();
  Scene::runFor(40);
  // The vector points to where the wind comes from: west is -x and north is +z. The 5 to 6 range
  // shows in each component, with 5.5 as its middle, so the whole vector is about 7.8 long.
  EXPECT_TRUE(isNear(wind->vWind, {-5.5f, 0, 5.5f}, 0.8f));
}

// The ridge's reach grows with the wind: thirty seconds of it, straight down. Within it the wind
// that strikes a slope rises, less the higher the aircraft.
TEST(RidgeLift, LiftsWhereTheWindStrikesASlopeWithinItsReach) {
  openAirfield();
  // Rising one in five to the north of z = 0.
  constexpr int kSamples = 101;
  // A hundred steps of 20 m between 101 samples span 2000 m, which the object's position centres
  // on the origin. Heights go in row by row, x running fastest, and both loops must include 1000
  // or the field comes up short.
  auto field = std::make_shared<HeightField>(HeightField{kSamples, kSamples, 20});
  for (float z = -1000; z <= 1000; z += 20) {
    for (float x = -1000; x <= 1000; x += 20) field->heights.push_back(0.2f * std::max(z, 0.f));
  }
  spawnYaml("{layer: 8, position: [-1000, 0, -1000]}").add<HeightFieldCollider>().field = field;

  const struct {
    Vec3 place, wind;  ///< the wind names where it comes from
    bool found;
    // In the third case the ground at z = 300 is 60 m high, so the aircraft is 120 m above it. A
    // wind of 10 reaches 30 × 10 = 300 m down, which leaves 0.6 of 1.96 m/s, or 1.18. In the first
    // two cases a wind of 5 reaches 150 m: 120 is within it, 400 is not.
    float rising;  ///< m/s
  } cases[] = {
      {{0, 120, -500}, {5, 0, 0}, true, 0},       // over the flat, across it
      {{0, 400, -500}, {5, 0, 0}, false, 0},      // beyond its reach
      {{0, 180, 300}, {0, 0, -10}, true, 1.18f},  // up the slope: 10 sin 11.3° (1 - 120/300)
      {{0, 180, 300}, {0, 0, 10}, true, 0},       // down it, in its lee
  };
  for (const auto& [place, wind, found, rising] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", place.z, wind.z));
    Object& aircraft = spawnAircraft("US_P51D", place);
    aircraft.get<Body>()->useGravity = false;
    SimAircraft& flight = *aircraft.getBelow<SimAircraft>();
    // The wind is given to the aircraft alone. The ridge has to pick it up from there, which the
    // check of its vWind confirms.
    flight.SetWind(wind);
    SimRidgeLift& ridge = spawnYaml("{}").add<SimRidgeLift>();
    ridge.aircraft = aircraft;
    ridge.terrainLayer = layers::kTerrain;
    Scene::runFor(0.1f);
    EXPECT_TRUE(isNear(ridge.vWind, wind, 0.01f));
    // The ground distance is compared at the aircraft's present z, because it has moved since it
    // was spawned. A value of -1 means that no ground was found within reach.
    if (found) {
      EXPECT_NEAR(ridge.groundBelow, place.y - 0.2f * std::max(aircraft.position().z, 0.f), 20);
    } else {
      EXPECT_EQ(ridge.groundBelow, -1);
    }
    EXPECT_NEAR(ridge.rising, rising, 0.15f);
    EXPECT_TRUE(isNear(flight.vLift, kUp * ridge.rising, 0.01f));
    ridge.object().destroy();
    aircraft.destroy();
    Scene::settle();
  }
}

// An aircraft left alone in a rising column climbs with the air, most on its axis.
TEST(ThermalLift, CarriesWhatFliesInItUpwards) {
  openAirfield();
  constexpr float kHeight = 600, kSeconds = 20;
  // Flies the same aircraft from the same height with and without the column, so that whatever it
  // climbs or sinks by itself cancels out in the difference.
  const auto climbed = [&](bool inThermal) {
    Object& aircraft = spawnAircraft("US_P51D", kUp * kHeight);
    Scene::runFor(2);
    Ref<Object> column;
    if (inThermal) {
      column = spawnYaml(R"(
        position: [0, 600, 0]
        BoxCollider: {size: [8000, 2000, 8000], trigger: true}
        SimThermalLift: {liftSpeed: 3, radius: 6000})");
      // The layer is read from the spawned aircraft's own collider, so the column looks for the
      // layer that really flies into it.
      column->get<SimThermalLift>()->thermalLayerID =
          aircraft.getBelow<Collider>(Search::All)->layer();
    }
    const float from = aircraft.position().y;
    Scene::runFor(kSeconds);
    const float rise = aircraft.position().y - from;
    if (column) {
      EXPECT_GT(aircraft.getBelow<SimAircraft>()->vLift.y, 2) << "near the axis";
      column->destroy();
    }
    aircraft.destroy();
    Scene::settle();
    return rise;
  };
  const float still = climbed(false);
  // The full 3 m/s for 20 s would be 60 m. Asking for more than 36 m leaves room for weaker lift
  // away from the axis.
  EXPECT_GT(climbed(true) - still, 0.6f * 3 * kSeconds);
}

TEST(Winch, PullsAfterTheSignalAndLetsGoWhenTheCableIsSteep) {
  Object& field = spawnYaml(R"(
    tag: FlightEnvironment
    children:
      - {name: Glider, position: [0, 100, -200], Body: {useGravity: false, frozen: 4}}
      - SimWinchLaunch: {glider: Glider, winchHook: Glider, powerFactor: 10})");
  const Object& glider = field.child(0);
  field.broadcast("StartLauncher");
  Scene::runFor(1.9f);
  EXPECT_EQ(glider.get<Body>()->speed(), 0);
  // Letting go shows as the winch's glider reference becoming empty.
  ASSERT_TRUE(runUntil([&] { return !field.getBelow<SimWinchLaunch>()->glider; }, 20));
  // With the glider 100 above the winch, a cable 20° from the vertical puts it 100 tan 20°, about
  // 36, short of the winch. It started 200 away, at about 63° from the vertical.
  EXPECT_NEAR(glider.position().z, -100 * tanDeg(20), 3);
}

TEST(Contrails, BeginAtFiveThousandMetres) {
  for (const float height : {4000.f, 6000.f}) {
    Object& aircraft = spawnYaml("Body: {useGravity: false, velocity: [0, 0, 100]}");
    aircraft.setPosition({0, height, 0});
    Object& trail = Template::get(ContrailControl::kTemplate).instantiate(&aircraft);
    trail.get<ContrailControl>()->rigAircraft = aircraft.get<Body>();
    Scene::runFor(6);
    EXPECT_EQ(trail.get<ParticleSystem>()->particles().empty(), height < 5000);
  }
}

TEST(AirflowSound, KeepsItsPitchOverAPause) {
  Object& vehicle = spawnYaml(R"(
    Body: {useGravity: false, velocity: [0, 0, 80]}
    AudioSource:
    AudioSourceControlBySpeed: {rig_platform: ., idleEngineSound: Idle}
    children: [{name: Idle, AudioSource: }])");
  Scene::runFor(1);
  // The pause falls in the middle of the run, and the six seconds after it let the pitch settle
  // again. A pitch spoilt while time stood still would show in the final value.
  Clock::setScale(0);
  Scene::runFor(1);
  Clock::setScale(1);
  Scene::runFor(6);
  EXPECT_NEAR(vehicle.get<AudioSource>()->pitch(), 1.2f, 0.02f);
}

TEST(Music, PlaysUnlessItsVolumeIsAtTheLowest) {
  const auto source = Template::get("objects/Music").instantiate().get<AudioSource>();
  Scene::runFor(3.1f);
  EXPECT_TRUE(source->isPlaying());
  GlobalGamePlay::musicVol = GlobalGamePlay::kLowestVolume;
  Scene::runFor(4);
  EXPECT_FALSE(source->isPlaying());
}

TEST(Music, IsOffOnlyAtTheLowestVolumeAndTheEffectsVolumeIsAppliedEitherWay) {
  // The second value lies just 0.1 above the lowest and must still play, so only the lowest volume
  // itself means off.
  for (const float music : {GlobalGamePlay::kLowestVolume, GlobalGamePlay::kLowestVolume + 0.1f}) {
    GlobalGamePlay::musicVol = music;
    GlobalGamePlay::sfxVol = -12;
    // Both parameters start at a value that neither setting has, so the checks below pass only if
    // the player object applied the settings.
    Audio::setParameter("musicVol", 0);
    Audio::setParameter("sfxVol", 0);
    Object& player = Template::get("objects/Music").instantiate();
    Scene::runFor(3.1f);
    EXPECT_EQ(player.get<AudioSource>()->isPlaying(), music != GlobalGamePlay::kLowestVolume)
        << music;
    EXPECT_EQ(Audio::parameter("musicVol"), music);
    EXPECT_EQ(Audio::parameter("sfxVol"), -12);
    player.destroy();
    Scene::runFor(0.1f);
  }
}

TEST(Music, ASingleSongPlaysOnceThroughAPauseAndOneNotInTheListPlaysNothing) {
  Object& player = Template::get("objects/Music").instantiate();
  BGMusicManager& music = *player.get<BGMusicManager>();
  // With one song in the list, index 1 lies past its end and must leave the source silent, while
  // index 0 plays.
  music.musicSetSingle_1 = {music.musicSet1.back()};
  const AudioSource& source = *music.audioSource;
  Scene::runFor(1.1f);  // the volumes are in force, and no random track has begun
  player.send("PlaySingleSong", 1);
  EXPECT_FALSE(source.isPlaying());
  player.send("PlaySingleSong", 0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip, Library<AudioClip>::get(music.musicSet1.back()));
  EXPECT_FALSE(source.loop);
  EXPECT_TRUE(source.ignoreListenerPause);
}

TEST(Music, ATrackIsMadeWhenPlayedAndGoneWithItsScene) {
  Object& player = Template::get("objects/Music").instantiate();
  BGMusicManager& music = *player.get<BGMusicManager>();
  music.musicSetSingle_1 = {music.musicSet1.front(), "music/no_such_track"};
  Scene::runFor(1.1f);
  player.send("PlaySingleSong", 1);
  EXPECT_FALSE(music.audioSource->isPlaying());
  player.send("PlaySingleSong", 0);
  // A weak pointer watches the clip without keeping it alive; a shared one would make the last
  // check fail. After the load, player and music refer to objects of the old scene and must not be
  // used.
  const std::weak_ptr<const AudioClip> track = music.audioSource->clip;
  ASSERT_FALSE(track.expired());
  Scene::load("empty");
  Scene::settle();
  EXPECT_TRUE(track.expired());
}

TEST(Variometer, BeepsInLiftDronesInSinkAndStopsAtFullScale) {
  // The aircraft component is disabled, so its altitude changes only by what the loop below adds
  // each frame.
  Object& glider = spawnYaml(R"(
    SimAircraft: {enabled: false}
    AudioSource:
    SimVario: {aircraft: ., indicator: Needle}
    children: [name: Needle])");
  const AudioSource& tone = *glider.get<AudioSource>();
  const struct {
    float climb, needle;
    bool beeps;
    float volume;
  } cases[] = {{2, 47, true}, {-0.5f, -12, false, 0}, {-2, -47, false, 0.75f}, {9, 120, true}};
  for (const auto& [climb, needle, beeps, volume] : cases) {
    std::set<float> volumes;
    for (int frame = 0; frame < 600; ++frame) {
      glider.get<SimAircraft>()->altitude += climb * Clock::kFrame;
      Scene::runFrame();
      // The first 400 frames let the reading settle. After that a beep must show exactly two
      // volumes, silence and 0.75, and a drone or silence just one.
      if (frame > 400) volumes.insert(tone.volume());
    }
    EXPECT_NEAR(signedAngle(glider.child(0).localEuler().y), needle, 4) << climb;
    EXPECT_EQ(volumes, beeps ? std::set({0.f, 0.75f}) : std::set({volume})) << climb;
  }
}

TEST(Dust, IsThinnedByAnEvenFactorButNotForABurst) {
  Object& ground = spawnYaml(R"(
    TerrainDirtEffect:
      {dirt_factor_higher_less_dirt: 3, contactDust: effects/dust, wheelDust: effects/dust})");
  Scene::runFrame();
  for (int i = 0; i < 20; ++i) ground.send("WheelContactHit", Vec3());
  // Twenty contacts leave four effects, one for every five, although the factor is 3; one in three
  // would give at least six. The burst then adds its own at once.
  EXPECT_EQ(Scene::all<ParticleSystem>().size(), 4U);
  ground.send("OneTimeDirt", Vec3());
  EXPECT_EQ(Scene::all<ParticleSystem>().size(), 5U);
}

TEST(Tiles, HideBeyondTheFarthestLevelOfDetail) {
  Object& camera = spawnYaml("{tag: MainCamera, Camera: }");
  Object& tile =
      spawnYaml("{LODTerrainManager: {terrainParentGO: .}, children: [children: [name: Trees]]}")
          .child(0);
  GlobalGraphics::TerrainLOD2MaxDistance = 100;
  GlobalGraphics::TerrainLOD3MaxDistance = 200;
  // Both limits are inclusive: 100 is still level 2 and 200 still level 3, while 201 gives -1 and
  // hides the trees. The last row comes back to 50 to show that a hidden tile returns.
  for (const auto& [range, level] : {std::pair{100, 2}, {200, 3}, {201, -1}, {50, 2}}) {
    camera.setPosition(Vec3(range, 0, 0));
    Scene::runFor(2);
    EXPECT_EQ(tile.get<LODTerrain>()->LODLevel, level);
    EXPECT_EQ(tile.child(0).active(), level > 0);
  }
}

}  // namespace
}  // namespace skyrend
