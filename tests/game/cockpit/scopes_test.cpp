/*
 * Works the scopes of a strike aircraft and the bomb telescope of a bomber inside a running
 * battle, through scripted keys and taps as well as direct calls. Most tests share a fixture that
 * pins the aircraft in the air, so that the geometry between it and the spawned contacts stays
 * known. The two Journey tests start their own battle instead, because there the aircraft has to
 * fly.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/scopes/bomb_sight_touch_control.h"
#include "game/cockpit/scopes/fire_radar_display.h"
#include "game/cockpit/scopes/gnd_radar_display.h"
#include "game/cockpit/scopes/radar_selectors.h"
#include "game/cockpit/scopes/tele_scope_manager.h"
#include "game/cockpit/sensors/radar_warning.h"
#include "game/cockpit/sensors/tfr_display.h"
#include "game/combat/sights/sim_bombardier_computer.h"
#include "game/combat/stores/sim_bomb.h"
#include "game/core/global.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "support/battle.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// The strike aircraft in a battle, held still so that contacts stay where they are put.
class JourneyScopes : public testing::Test {
 protected:
  JourneyScopes() {
    // A kinematic body is not moved by forces. The empty rotation levels the aircraft and points
    // it along the world's axes, so the offsets given to contact() also read as right, up and
    // forward of it.
    aircraft.get<Body>()->kinematic = true;
    aircraft.setPose(aircraft.position() + kUp * 2000.f, {});
    battle.wait(1);
  }

  // The offset counts from where the aircraft is at the moment of the call; the contact does not
  // follow it afterwards.
  Object& contact(Vec3 offset, Name tag = "Aircraft") {
    Object& unit = spawnYaml("{layer: 15, SphereCollider: }");
    unit.setTag(tag);
    unit.setPosition(aircraft.position() + offset);
    return unit;
  }
  // The wait gives the battle time to act on the key before the caller looks at the result.
  void press(const std::string& key) { battle.run("key " + key + "\nwait 0.2"); }

  // Members are initialised in the order of their declaration. The battle must stay first, since
  // the aircraft is looked up in it, and the scope is then looked up below the aircraft.
  Battle battle{{.vehicle = "A10A"}};
  Object& aircraft = Battle::player();
  FireRadarDisplay& scope = *aircraft.getBelow<FireRadarDisplay>();
};

TEST_F(JourneyScopes, TheRadarLocksTheSelectedContactUntilItLeavesTheWindowOrHides) {
  contact({-900, 0, 3000});
  Object& second = contact({1200, 200, 6000});
  battle.wait(1.5f);
  ASSERT_EQ(scope.blipList.size(), 2U);
  press("4");
  EXPECT_FALSE(scope.lockTarget) << "the selector is on neither";
  // Key 3 moves the selector onto a contact, and a second press of key 4 then takes the lock that
  // the first one could not.
  battle.run("key 3\nwait 1");
  press("4");
  ASSERT_EQ(scope.lockTarget.get(), &second);
  EXPECT_TRUE(runUntil([&] { return scope.setTarget; }, 2));

  // From 1200 to 2600 aside at 6000 ahead, the bearing grows from about 11 to 23 degrees, which is
  // outside the window.
  second.setPosition(aircraft.position() + Vec3(2600, 0, 6000));
  battle.run("expect-text \"Break Lock!\" within 1");
  EXPECT_TRUE(runUntil([&] { return !scope.setTarget; }, 2));

  Object& ahead = contact({0, 0, 4000});
  press("1");
  battle.run("expect-text \"Radar Locked!\" within 6");
  ASSERT_EQ(scope.lockTarget.get(), &ahead);
  press("1");
  press("1");
  // The wall stands halfway to the contact at 4000 and hides it, although the contact itself has
  // not moved.
  spawnYaml("{layer: 8, BoxCollider: {size: [500, 500, 50]}}")
      .setPosition(aircraft.position() + kForward * 2000.f);
  EXPECT_TRUE(runUntil([&] { return !scope.lockTarget; }, 1.1f));
}

TEST_F(JourneyScopes, SwitchingTheRadarOffDropsAnAutomaticLock) {
  contact({0, 0, 4630});
  scope.isAllowToggleLock = false;
  scope.object().add<AutoLock>().fireRadar = scope;
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(scope.lockTarget); }, 2));
  // Three presses of key 2 take this radar to off, which shows in the camera and the scan bar. The
  // lock must go as well, even though AutoLock set it and toggling by hand is disallowed.
  for (int step = 0; step < 3; ++step) press("2");
  battle.wait(1.1f);
  EXPECT_FALSE(scope.lockTarget || scope.camRadar->enabled() || scope.tScanBar->active());
}

TEST_F(JourneyScopes, TheGroundMapDesignatesLivingContactsAndLeavesNoTraceBehind) {
  // The distance is a global, so it outlives the aircraft. It is kept here to compare once the
  // aircraft, and the map with it, has been destroyed.
  const float usual = Global::radarTerrainInterferenceDist;
  Object& wreck = contact({-500, -1500, 5000}, "GroundVehicle");
  Object& tank = contact({800, -1500, 6000}, "GroundVehicle");
  press("1");
  press("1");
  battle.wait(1.2f);
  EXPECT_LT(Global::radarTerrainInterferenceDist, 0);

  GNDRadarDisplay& map = *aircraft.getBelow<GNDRadarDisplay>();
  // The wreck is the nearer of the two contacts. It goes before the first tap, so a map that still
  // held it could designate it in place of the tank.
  wreck.destroy();
  Scene::settle();
  map.TouchTap("tapRadarSelect");
  EXPECT_EQ(map.tDesignator->localPosition().x, 0);
  map.TouchTap("tapRadarSelect");
  EXPECT_EQ(map.fixTarget.get(), &tank);
  // The designator's x is the sideways offset as a share of 9260: 800 / 9260 is about 0.086.
  EXPECT_NEAR(map.tDesignator->localPosition().x, 800 / 9260.f, 0.005f);

  battle.wait(0.1f);
  const auto& computer = *aircraft.getBelow<SimBombardierComputer>();
  // 800 aside at 6000 ahead is a bearing of about 7.6 degrees.
  EXPECT_NEAR(computer.bearing, atan2Deg(800, 6000), 0.1f);
  EXPECT_GT(computer.tSteeringBar->localPosition().x, 0.2f);
  EXPECT_NEAR(computer.tRangeBar2->localEuler().z, 60.5f, 0.2f);
  battle.picture("ground-map");

  aircraft.destroy();
  Scene::settle();
  EXPECT_EQ(Global::radarTerrainInterferenceDist, usual);
}

TEST_F(JourneyScopes, TerrainFollowingClearsARidgeAndTheTargetingCameraFindsAnEnemy) {
  TFR_Display& radar = *aircraft.getBelow<TFR_Display>();
  EXPECT_EQ(aircraft.getBelow<SimPlaneAutoPilot>()->TFR_Radar.get(), &radar);
  radar.isActive = true;
  Scene::runFrame();
  // With nothing in the way the target is the bare clearance, however high the aircraft itself is.
  EXPECT_FLOAT_EQ(radar.target_ASL, radar.min_TFR_AGL);
  // The slab is centred on the aircraft's height, so its top lies 10 above. That is more than the
  // tolerance of 3: the expected height is the aircraft's own level plus the clearance, not the
  // top plus the clearance.
  spawnYaml("{layer: 8, BoxCollider: {size: [500, 20, 50]}}")
      .setPosition(aircraft.position() + kForward * 800.f);
  Scene::runFrame();
  // Height is taken from the SeaLevel object and not from y = 0, as the scene's origin need not
  // lie at the sea.
  const float altitude = aircraft.position().y - Scene::findTagged("SeaLevel")->position().y;
  EXPECT_NEAR(radar.target_ASL, altitude + radar.min_TFR_AGL, 3);

  const auto screen = Scene::first<BasicTouchControlManager>()->flirScreen->get<Picture>();
  EXPECT_FALSE(screen->running());
  Object& enemy = contact({700, -300, 900});
  ASSERT_TRUE(runUntil([&] { return screen->running(); }, 4));
  const Object& camera = *aircraft.findDescendant("Targeting Camera");
  // The angle is measured from the camera's own position, which need not be that of the aircraft.
  EXPECT_LT(angleBetween(camera.forward(), enemy.position() - camera.position()), 0.5f);
}

TEST_F(JourneyScopes, AWarshipsRadarShowsOnTheWarningReceiver) {
  const Object& receiver = aircraft.getBelow<SimRWRReceiver>()->object();
  // The receiver may have children already, so the count before the ship appears is also the index
  // of the first symbol added for it.
  const int symbols = receiver.childCount();
  aircraft.setPosition(
      Vec3(aircraft.position().x, seaLevelOrigin().y + 1000, aircraft.position().z));
  Object& ship = Template::get(VehicleSheets::templates("DESTROYER").ai).instantiate();
  ship.setPosition(aircraft.position() + Vec3(1500, -1000, 0));
  Scene::runFrame();
  ship.broadcast("SetSide", kAxis);
  ASSERT_TRUE(runUntil([&] { return receiver.childCount() > symbols; }, 3));
  // The ship is 1500 to the right but 1000 lower. The symbol still points straight right, so the
  // difference in height does not tilt it.
  EXPECT_TRUE(isNear(receiver.child(symbols).up(), kRight, 0.05f));
}

TEST(Journey, TheStrikeAircraftsAutopilotFollowsTheTerrainWhenLow) {
  Battle battle({.vehicle = "A10A"});
  Object& aircraft = Battle::player();
  const SimAircraft& state = *aircraft.getBelow<SimAircraft>();
  const SimPlaneAutoPilot& autopilot = *aircraft.getBelow<SimPlaneAutoPilot>();
  battle.wait(4);
  // Key P toggles the autopilot. If it is on by now it is switched off first, so that the next
  // press engages it at the new height.
  if (autopilot.activate_auto_pilot) battle.run("key P\nwait 0.2");
  // Adding the difference to the present height above ground brings it to 250 whatever the land
  // below.
  aircraft.setPosition(aircraft.position() + kUp * (250 - state.altitudeAGL));
  battle.run("wait 0.2\nkey P\nwait 0.2");
  ASSERT_TRUE(autopilot.TFRModeOn);

  float lowest = kInfinity;
  for (int second = 0; second < 60; ++second) {
    battle.wait(1);
    // The height is sampled once a second, so a shorter dip between two samples goes unseen.
    lowest = std::min(lowest, state.altitudeAGL);
  }
  EXPECT_GT(lowest, 25);
  // Started from 250, the aircraft must really have descended; the lower bound shows that it kept
  // clear of the ground.
  EXPECT_LT(lowest, 120);
}

TEST(Journey, TheTelescopeHoldsASpotAndDropsTheBombsOnIt) {
  Battle battle({.vehicle = "US_B24", .type = AircraftType::heavy_bomber});
  Object& aircraft = Battle::player();
  Object& telescope = aircraft.getBelow<TeleScopeManager>()->object();
  battle.run("wait 3\nkey Tab\nwait 0.5\ntap \"500 lb Bombs\"\nwait 3\ntap Scope\nwait 8");
  ASSERT_EQ(&Camera::main()->object(), &telescope);
  const BombSightTouchControl& panel = *Scene::first<BombSightTouchControl>();
  // Until the sight is freed, its range follows the computed one.
  EXPECT_NEAR(panel.sldSightRange->value, panel.sldComputeRange->value, 0.1f);

  battle.run("key 1\nwait 0.2\nkey 1\nwait 0.2");  // to free, and on to lock
  EXPECT_EQ(panel.sldSightMode->value, TeleScopeManager::kManual) << "too late for that spot";

  // A negative pitch raises the view, here by 12 degrees, to a spot farther ahead that the bombs
  // can still reach.
  telescope.rotate({-12, 0, 0});
  battle.wait(0.1f);
  battle.run("key 1\nwait 0.2");
  // A bomb still carried hangs below the aircraft in the object tree; one outside that tree has
  // been released. The result is null while there is none.
  const auto falling = [&]() -> Ref<SimBomb> {
    for (const Ref<SimBomb> bomb : Scene::all<SimBomb>()) {
      if (!bomb->object().isAtOrBelow(aircraft)) return bomb;
    }
    return nullptr;
  };
  EXPECT_FALSE(falling());
  ASSERT_TRUE(runUntil([&] { return static_cast<bool>(falling()); }, 40));
  const Ref<SimBomb> bomb = falling();
  float miss = kInfinity;
  // The result is not needed: the condition is run for its side effect. It records the distance to
  // the locked spot for as long as the bomb exists, so the last value is the miss. Left at
  // infinity, it would fail the check.
  runUntil(
      [&] {
        if (bomb)
          miss = distance(bomb->object().position(), Scene::find("tLockSpotBombSight")->position());
        return !bomb;
      },
      40);
  EXPECT_LT(miss, 200);

  Scene::findTagged("CamManager")->send("ActiveCamera", 0);
  battle.wait(0.1f);
  EXPECT_EQ(Camera::main()->object().name(), "cameraCockpit");
  EXPECT_FALSE(Battle::object("cameraTail").get<Camera>()->enabled() || panel.running());
}

}  // namespace
}  // namespace skyrend
