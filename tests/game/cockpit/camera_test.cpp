/*
 * Works the game's cameras with scripted touches, messages and frames, then checks where the main
 * camera stands, which way it looks and what it shows. Many tests begin with flyWithCameras, which
 * opens the airfield and the battle view before it spawns the aircraft, then lets a moment pass
 * for the cameras to take it up. The two tests that repeat a flight with other fields of view
 * clear the scene after each turn, so that no aircraft or camera of one turn is found by the next.
 */
#include "engine/render/camera.h"

#include "builders/network_proxy.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/box.h"
#include "game/cockpit/cameras/camera_manager.h"
#include "game/cockpit/cameras/followers.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/cockpit/cameras/spectator_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/cockpit/hud/hud_panel_controller.h"
#include "game/combat/stores/weapon_drop.h"
#include "game/core/global.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/settings/global_network.h"
#include "game/core/vehicle_sheets.h"
#include "game/modes/training/guidance.h"
#include "support/airfield.h"
#include "support/cockpit.h"
#include "support/test.h"

namespace skyrend {
namespace {

Object& flyWithCameras() {
  openAirfield();
  openBattleView();
  Object& aircraft = spawnAircraft("US_P51D", {0, 1000, 0});
  Scene::runFor(0.1f);
  return aircraft;
}

// Looked up afresh on each call, because a change of view can make another camera the main one.
// Don't hold on to the result across a switch.
Object& eye() { return Camera::main()->object(); }

TEST(Views, TheButtonStepsThroughTheViewsThatTheRulesAllow) {
  Object& aircraft = flyWithCameras();
  CameraManager& cameras = *Scene::first<CameraManager>();
  // Taps the view button once and checks which camera took over and that its distance from the
  // aircraft lies between the two bounds.
  const auto next = [&](const std::string& name, float nearest, float farthest) {
    cameras.TouchTap("tapView");
    Scene::runFor(0.1f);
    EXPECT_EQ(eye().name(), name);
    const float range = distance(eye().position(), aircraft.position());
    EXPECT_TRUE(range > nearest && range < farthest) << name << " is " << range << " m away";
  };
  // Five seconds ahead of the aircraft, whose speed is that of its trim.
  const float fiveSeconds = 5 * aircraft.get<Body>()->speed();
  next("cameraCinematic", 0.8f * fiveSeconds, 1.3f * fiveSeconds);
  next("cameraCockpit", 0, 2.5f);
  next("cameraTail", 10, 20);

  GlobalNetwork::isNoOutsideView = true;
  // With outside views barred, -1 must land in the cockpit. The tail view then drops out of the
  // round: a cinematic view close by, the one five seconds ahead, and the cockpit again. Two of
  // them share a name, so only the range tells them apart.
  cameras.ActiveCamera(-1);
  EXPECT_EQ(cameras.index, CameraManager::kCockpit);
  next("cameraCinematic", 15, 30);
  next("cameraCinematic", 0.8f * fiveSeconds, 1.3f * fiveSeconds);
  next("cameraCockpit", 0, 2.5f);
}

TEST(Views, AFingerLooksAroundWhateverItsIdAndADoubleTapLooksAhead) {
  const Object& aircraft = flyWithCameras();
  const auto turned = [&] { return deltaAngle(aircraft.euler().y, eye().euler().y); };
  InputFeed::touch(1, TouchPhase::Began, {1200, 70});  // on the fire button
  InputFeed::touch(2, TouchPhase::Began, {600, 400});
  Scene::runFrame();
  // The first finger lifts while the second stays down, so the look has to follow a finger whose
  // id is 2 and which is now the only one.
  InputFeed::touch(1, TouchPhase::Ended, {1200, 70});
  Scene::runFor(0.5f);
  InputFeed::touch(2, TouchPhase::Moved, {800, 400});
  Scene::runFor(0.1f);
  // A drag of 200 pixels turns the view by about 58 degrees, or 0.29 for each pixel.
  EXPECT_NEAR(turned(), 58, 3);

  InputFeed::touch(2, TouchPhase::Ended, {800, 400});
  Scene::runFor(0.1f);
  // Two short taps 0.1 apart make the double tap that brings the view back to straight ahead.
  for (int tap = 0; tap < 2; ++tap) {
    InputFeed::touch(2, TouchPhase::Began, {600, 400});
    InputFeed::touch(2, TouchPhase::Ended, {600, 400});
    Scene::runFor(0.1f);
  }
  EXPECT_NEAR(turned(), 0, 1);
}

TEST(Views, APinchOrTheWheelZoomsEveryView) {
  flyWithCameras();
  InputFeed::touch(1, TouchPhase::Began, {600, 400});
  InputFeed::touch(2, TouchPhase::Began, {700, 400});
  // The fingers go from 100 to 244 pixels apart. The first one reports a move too, but to the
  // place where it already is.
  InputFeed::touch(2, TouchPhase::Moved, {844, 400});
  InputFeed::touch(1, TouchPhase::Moved, {600, 400});
  Scene::runFor(0.1f);
  EXPECT_NEAR(Camera::main()->fieldOfView, 47, 0.1f);

  // Lifts both fingers before the wheel is tried, so that the pinch has no part in the second
  // result.
  InputFeed::releaseAll();
  Scene::runFor(0.1f);
  Scene::first<CameraManager>()->ActiveCamera(CameraManager::kCockpit);
  InputFeed::mouseMove({600, 400});
  InputFeed::wheel(20);
  Scene::runFor(0.1f);
  EXPECT_EQ(Camera::main()->fieldOfView, 20);
}

// With the bombs chosen, the view from behind swings up to keep the spot where they would fall in
// sight, but only so far that the gunsight, which the HUD draws near the middle alone, stays up.
TEST(Views, TheSwingForTheBombsMarkKeepsTheGunsightInThePicture) {
  for (const float fieldOfView : {0.65f, 0.45f}) {
    GlobalGraphics::fieldOfView = fieldOfView;
    Object& aircraft = flyWithCameras();
    // A child of the aircraft, so it stays 35 degrees below the nose however the aircraft flies:
    // about 287 down and 410 ahead.
    Object& mark = aircraft.addChild("Mark", Vec3(0, -sinDeg(35), cosDeg(35)) * 500.f);
    aircraft.getBelow<CameraTailGuideController>(Search::All)->keepInSight = mark;
    Scene::runFor(3);
    const HUDPanel_controller& hud = *Scene::first<HUDPanel_controller>();
    ASSERT_TRUE(hud.white_Rectile->active()) << fieldOfView;
    // It swung as far as it could: the sight lies close to the edge of where the HUD draws it.
    const float sightAbove = hud.white_Rectile->get<Box>()->screenRect().center().y /
                                 static_cast<float>(Screen::size().y) -
                             0.5f;
    EXPECT_GT(sightAbove, 0.2f) << fieldOfView;
    // Clears the whole scene so that the next turn's lookups by type find the new cameras and HUD,
    // not those of this flight.
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

// A dive that overshoots puts the bombs' mark beyond the target, and the target well below the
// nose: the view keeps both in sight above the aircraft, and the gunsight in the picture.
TEST(Views, WithTheBombsChosenTheViewFromBehindKeepsTheTargetClearOfTheAircraft) {
  constexpr float kClearOfTheNose = 12;  // pixels
  const struct {
    // A fieldOfView of 0.5 thus stands for 50 degrees.
    float fieldOfView, mark, target;  // hundreds of degrees; degrees below the nose
  } dives[] = {{0.5f, 12, 20}, {0.5f, 20, 30}, {0.65f, 20, 38}};
  for (const auto& dive : dives) {
    GlobalGraphics::fieldOfView = dive.fieldOfView;
    Object& aircraft = flyWithCameras();
    const auto below = [&](float degrees) {
      return aircraft.pointToWorld(Vec3(0, -sinDeg(degrees), cosDeg(degrees)) * 800.f);
    };
    Object& mark = aircraft.addChild("Mark");
    aircraft.getBelow<CameraTailGuideController>(Search::All)->keepInSight = mark;
    Object& target = spawnYaml("WaypointMarker: {caption: Target}");
    // Both points are put back at their angles on every frame, since the aircraft flies on and the
    // target, which isn't its child, would otherwise slide away below it.
    for (int frame = 0; frame < 180; ++frame) {
      mark.setPosition(below(dive.mark));
      target.setPosition(below(dive.target));
      Scene::runFrame();
    }
    // Pixels from the top; the nose is the top of the aircraft as seen from above its tail.
    const auto height = [](Vec3 point) {
      const Vec3 seen = Camera::main()->worldToScreen(point);
      return seen.z > 0 ? static_cast<float>(Screen::size().y) - seen.y : kInfinity;
    };
    const float nose = height(aircraft.findDescendant("Propeller1Arc")->position());
    for (const Object* point : {&mark, &target}) {
      EXPECT_GT(height(point->position()), 0) << dive.target;
      EXPECT_LT(height(point->position()), nose - kClearOfTheNose) << dive.target;
    }
    EXPECT_TRUE(Scene::first<HUDPanel_controller>()->white_Rectile->active()) << dive.target;
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

// The view from behind tilts with the pull alone: in a roll the horizon in the picture keeps to the
// aircraft's own bank, or a pilot judging his wings by it is some ten degrees behind them.
TEST(Views, TheViewFromBehindRollsWithTheAircraftAtOnce) {
  Object& aircraft = flyWithCameras();
  Body& body = *aircraft.get<Body>();
  const auto rolling = [&] {
    // Set again at each step, so that the flight model can't slow the roll. At 1.5 rad/s for 0.8 s
    // it comes to about 69 degrees, well over the 45 asked for below.
    body.angularVelocity = aircraft.forward() * 1.5f;  // rad/s
    return false;
  };
  runUntil(rolling, 0.8f);
  // Without a real roll the next check would pass for a camera that never tilts.
  ASSERT_GT(angleBetween(aircraft.right(), kRight), 45);  // it rolled
  EXPECT_LT(angleBetween(eye().right(), aircraft.right()), 2);
}

// The swing serves the bombs alone: it lets go once the last has gone, and comes back with a
// reload.
TEST(Views, TheViewFromBehindSwingsForTheBombsOnlyWhileAnyAreLeft) {
  Global::gameDifficultySelector = "Easy";
  Global::loadoutConfigID = 1;  // one bomb
  openAirfield();
  openBattleView();
  // Low enough that the spot where a bomb would fall lies within the swing's reach in level flight.
  Object& aircraft = spawnAircraft("US_P51D", {0, 500, 0});
  const Object& spot = *aircraft.getBelow<CameraTailGuideController>(Search::All)->tAimSpot;
  // How far the aim spot is pitched, as a signed angle, so that a small tilt the other way reads
  // as just below 0 and not as nearly 360.
  const auto swing = [&] { return signedAngle(spot.localEuler().x); };
  Scene::runFor(3.5f);
  aircraft.broadcast("TouchTap", "tapWeapon");
  Scene::runFor(3);
  EXPECT_GT(swing(), 10);

  const WeaponDrop& bombs = *aircraft.getBelow<WeaponDrop>();
  aircraft.broadcast("TouchHold", "tapFire");
  // The trigger is held until the count shows that the bomb has gone, and only then released.
  ASSERT_TRUE(runUntil([&] { return bombs.count == 0; }, 2));
  aircraft.broadcast("TouchRelease", "tapFire");
  Scene::runFor(3);
  EXPECT_LT(swing(), 3);

  aircraft.broadcast("ReLoad");
  Scene::runFor(3);
  EXPECT_GT(swing(), 10);
}

TEST(Views, TheCameraBacksAwayFromALostAircraftAndTakesUpTheNext) {
  Object& aircraft = flyWithCameras();
  // Kept as a value, as the camera moves on once the aircraft is gone.
  const Vec3 lostAt = eye().position();
  aircraft.destroy();
  Scene::runFor(8);
  EXPECT_GT(eye().position().y, lostAt.y + 200);
  // It climbs more than 200 but keeps looking back at the place it left.
  EXPECT_LT(angleBetween(eye().forward(), lostAt - eye().position()), 1);
  EXPECT_FALSE(Scene::find("Fire Button"));

  // Spawned 5000 to the side, so a camera within 20 of it must really have taken it up.
  const Object& next = spawnAircraft("US_P51D", {5000, 1000, 0});
  Scene::runFor(0.1f);
  EXPECT_LT(distance(eye().position(), next.position()), 20);
  EXPECT_TRUE(Scene::find("Fire Button"));
}

TEST(Views, TheSpectatorPassesOverUnitsThatAreGone) {
  openBattleView();
  std::vector<Ref<Object>> units;
  for (const float x : {0.f, 1000.f, 2000.f}) {
    units.emplace_back(spawnYaml("{tag: Aircraft, OwnerInfo: }"));
    units.back()->setPosition({x, 500, 0});
  }
  Template::get("rigs/Spectator").instantiate();
  Scene::runFor(1.5f);
  // The spectator starts with the second of the three units.
  EXPECT_NEAR(eye().position().x, 1000, 1);

  units[2]->destroy();
  Scene::runFrame();
  // The next unit would have been the one at 2000. As it's gone, the button must go round to the
  // first, at 0.
  Scene::first<BasicTouchControlManager>()->ButtonViewNextPlayer();
  Scene::runFor(0.1f);
  EXPECT_NEAR(eye().position().x, 0, 1);
}

TEST(Views, AFollowerKeepsItsLeadWhenTheOriginShifts) {
  Object& unit = spawnYaml("tag: PlayerAircraft");
  const Object& rig = spawnYaml("SmoothFollowCS: {hardMountMode: true}");
  for (int frame = 0; frame < 4; ++frame) {
    // The shift comes on the last frame, after the follower has settled. If it took the shift for
    // movement, its lead would be out by about a thousand rather than 2.
    if (frame == 3) Scene::shiftOrigin({0, 0, -1000});
    unit.translate({0, 0, 2});
    Scene::runFrame();
  }
  EXPECT_TRUE(isNear(rig.position() - unit.position(), {0, 0, 2}));
}

TEST(Views, TheSpectatorFindsTheComputersUnits) {
  openAirfield();
  openBattleView();
  Vec3 place{0, 100, 0};
  for (const char* code : {"US_P51D", "NAZI_PANZER_2"}) {
    Template::get(aiActorPath(VehicleSheets::templates(code).ai)).instantiate().setPosition(place);
    place.x += 5000;
  }
  const Object& rig = Template::get("rigs/Spectator").instantiate();
  Scene::runFor(1.2f);
  // An aircraft and a tank, both from the computer's templates and with no player about: the list
  // must hold both.
  EXPECT_EQ(rig.get<SpectatorController>()->playerList.size(), 2U);
}

TEST(Views, TheMirrorFilmsOnlyWhileItIsSeenAndNeverWithSimplifiedGraphics) {
  openAirfield();
  openBattleView();
  const Object& aircraft = spawnAircraft("UK_SPIT_MK1A", {0, 1000, 0});
  const Camera& film = *aircraft.findDescendant("Mirror Camera")->get<Camera>();
  const struct {
    int view, simplified;
    bool films;
  } cases[] = {{CameraManager::kOutside, 0, false},
               {CameraManager::kCockpit, 0, true},
               {CameraManager::kOutside, 0, false},
               {CameraManager::kCockpit, 1, false}};
  Scene::runFor(0.1f);
  // The rows run in order on one aircraft, so the third checks that the mirror stops again after
  // it has filmed. The last differs from the second only in the simplified graphics.
  for (const auto& [view, simplified, films] : cases) {
    GlobalGraphics::simplifyGraphic = simplified;
    Scene::first<CameraManager>()->ActiveCamera(view);
    Scene::runFor(0.5f);
    EXPECT_EQ(film.running(), films) << view << simplified;
  }
}

TEST(Views, AShakeDiesAwayAndLeavesTheCameraWhereItWas) {
  Object& camera = spawnYaml("{position: [0, 1, 0], cameraShaking: }");
  Scene::runFrame();
  camera.send("ShakeCamera", 30.f);
  Scene::runFrame();
  const float offset = distance(camera.position(), kUp);
  EXPECT_TRUE(offset > 0 && offset < 0.005f) << offset;
  Scene::runFor(1);
  // An exact comparison: the shake may leave no remainder, or repeated shakes would let the camera
  // drift.
  EXPECT_EQ(camera.position(), kUp);
}

TEST(Views, TheDampedFollowerSettlesBehindItsTargetAndAGunnersCameraRidesUpHisGun) {
  const Object& unit = spawnYaml(R"(
    tag: Player
    rotation: [-40, 90, 0]
    children: [{CameraMoveAtHighPitchTurret: }])");
  const Object& follower =
      spawnYaml("SmoothFollowCSharp: {targetTag: Player, lookAtTargetTag: Player}");
  Scene::runFor(6);
  // The unit's yaw of 90 turns it to +x, so behind it is -x: 10 back and 5 up. Its pitch of -40
  // must not tilt that offset, though it does send the gunner's camera 8 along the gun.
  EXPECT_TRUE(isNear(follower.position(), {-10, 5, 0}, 0.05f));
  EXPECT_LT(angleBetween(follower.forward(), -follower.position()), 0.5f);
  EXPECT_TRUE(isNear(unit.child(0).localPosition(), {0, 0, 8}, 0.01f));
}

TEST(MenuCamera, TurnsWithinItsLimitsUnlessAPanelIsInFront) {
  const Object& rig = spawnYaml("{RotateCamera: , DisableCameraMovement: {rotateScript: .}}");
  const auto dragTo = [](Vec2 point) {
    InputFeed::touch(1, TouchPhase::Moved, point);
    Scene::runFor(0.1f);
  };
  InputFeed::touch(1, TouchPhase::Began, {100, 100});
  dragTo({200, 700});
  // Going 100 pixels sideways gives 20 degrees. The 600 upwards would give far more at that rate,
  // but the pitch stops 5 degrees up, which reads as 355.
  EXPECT_TRUE(isNear(rig.euler(), {355, 20, 0}));
  DisableCameraMovement::disableCameraMovement = true;
  dragTo({900, 0});
  // The same finger drags on, but with the flag set the rig has to stay just where it was.
  EXPECT_TRUE(isNear(rig.euler(), {355, 20, 0}));
}

}  // namespace
}  // namespace skyrend
