/*
 * Builds small scenes from YAML, lets simulated time pass and reads the public fields of a radar,
 * its range display and a warning receiver. The first test places contacts around one antenna and
 * follows what the radar lists into the display. The second follows a lock from the emitter to the
 * symbol and tone on the player's scope.
 */
#include "engine/audio/audio_source.h"
#include "game/cockpit/sensors/radar_warning.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/combat/radar_warning_emitter.h"
#include "support/test.h"

namespace skyrend {
namespace {

Object& spawnContact(const std::string& name, Vec3 position, Name tag = "Aircraft") {
  Object& unit = spawnYaml("{layer: 15, SphereCollider: }");
  unit.setName(name);
  unit.setTag(tag);
  unit.setPosition(position);
  return unit;
}

TEST(Radar, ListsLiveAircraftInItsWindowThoughTheNearestMayLieAboveIt) {
  Object& antenna = spawnYaml(R"(
    rotation: [0, 90, 0]
    SimRadar: {radarRange: 5000, targetLayer: [15]}
    SimRangeDisplay: {radar: .})");
  // The antenna's yaw of 90 degrees points it along +x, so x is the range and z the offset to the
  // side.
  Object& ahead = spawnContact("Ahead", {3000, 0, 0});
  Object& above = spawnContact("Above", {1000, 500, 0});
  spawnContact("Beside", {500, 0, 200});
  spawnContact("Zero_Downed", {300, 0, 0});
  spawnContact("Lorry", {400, 0, 0}, "GroundVehicle");
  spawnContact("Too close", {10, 0, 0});
  spawnContact("Too far", {6000, 0, 0});
  Scene::runFor(0.6f);

  const SimRadar& radar = *antenna.get<SimRadar>();
  EXPECT_EQ(radar.targetList, std::vector<Ref<Object>>{ahead});
  // Beside is nearer (538) than Above (1118) but lies 22 degrees to the side, which bars it here
  // too. Above, 27 degrees up, is kept out of the list alone.
  EXPECT_EQ(radar.closestTarget.get(), &above);
  EXPECT_NEAR(antenna.get<SimRangeDisplay>()->distance, 3000, 0.1f);

  // With its target gone the display falls back to the full radarRange.
  ahead.destroy();
  Scene::runFor(2.1f);
  EXPECT_FALSE(antenna.get<SimRangeDisplay>()->tLockedTarget);
  EXPECT_EQ(antenna.get<SimRangeDisplay>()->distance, 5000);
}

TEST(RadarWarning, ALockOnAPartOfThePlayerPointsAtTheEmitterAndSoundsForFiveSeconds) {
  spawnYaml("{tag: SeaLevel, position: [700, -300, 0]}");
  Object& player = spawnYaml(R"(
    tag: Player
    children:
      - name: Hull
      - name: Scope
        AudioSource:
        SimRWRReceiver: {lockVector: Line, aud_LOCK: sounds/tone_lock}
        children: [{name: Line}])");
  Object& site = spawnYaml("{position: [1000, 0, 0], SimRWRTrans: {isPlayerRadar: true}}");
  Scene::runFrame();
  site.send("FireWithTarget", player.findChild("Hull"));

  const Object& scope = *player.findChild("Scope");
  ASSERT_EQ(scope.childCount(), 2);
  EXPECT_TRUE(isNear(scope.child(1).up(), kRight));
  Scene::runFor(3.9f);
  EXPECT_TRUE(scope.get<AudioSource>()->isPlaying());
  // 3.9 and 1.3 make 5.2 s, just past the five. The symbol added beside Line goes with the tone.
  Scene::runFor(1.3f);
  EXPECT_FALSE(scope.get<AudioSource>()->isPlaying());
  EXPECT_EQ(scope.childCount(), 1);
}

}  // namespace
}  // namespace skyrend
