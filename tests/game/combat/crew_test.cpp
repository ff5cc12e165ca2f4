/*
 * Exercises gun turrets, crew members and field service in small scenes, with an airfield where an
 * aircraft is needed. Targets are marks placed by bearing around the origin and handed over by
 * message or written into a disabled radar. Results are read from the direction of a barrel, from
 * public fields or from an Eavesdropper, which keeps the messages it hears.
 */
#include "engine/physics/physics.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/combat/crew/ejection_pilot_controller.h"
#include "game/combat/crew/sim_gunner_voice.h"
#include "game/combat/service/repair_delay_script.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/gun_turret_controller.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/core/profile/global_game_session.h"
#include "services/realtime/realtime.h"
#include "support/airfield.h"
#include "support/eavesdropper.h"
#include "support/test.h"

namespace skyrend {

namespace {

// Yaw counts to the right of forward. A positive pitch tips forward down, so the elevation is
// negated. A yaw of 90 gives a mark at x = 500.
Object& markAt(float yaw, float elevation = 0) {
  Object& mark = Scene::create("Mark");
  mark.setPosition(fromEuler(-elevation, yaw, 0) * kForward * 500.f);
  return mark;
}

// Pitch hangs below Yaw and Guns below Pitch, so the direction of Guns combines both turns. One
// frame passes before the caller sends its first message.
Object& spawnTurret() {
  Object& root = spawnYaml(R"(
children:
  - name: Turret
    GunTurretAIController: {platformYaw: Yaw, platformPitch: Pitch, targetGunGroup: Guns, rotateSpeed: 5,
                            fireSpeedFactor_Inv: 0.1}
    children:
      - name: Yaw
        children:
          - name: Pitch
            children:
              - name: Guns
                MultipleGunShootManager:
                SimMachineGun: {goBullet: weapons/rounds/mg_50}
  - {name: Seat, PlayableGunnerManager: {gunnerTurretController: Turret}})");
  Scene::runFrame();
  return root;
}

// The two lists go together by index: one target, and its distance of 500 as set by markAt().
void handOver(Object& turret, Object& target) {
  turret.broadcast("SetTargetList", Values{target});
  turret.broadcast("SetTargetDist", Values{500.f});
}

TEST(Turrets, SectorsOverlapAtTheirEdges) {
  Object& root = spawnYaml(R"(
SimRadar: {enabled: false}
GunGroupManager: {simRadar: ., gunGroup_Front: F, gunGroup_Right: R, gunGroup_Left: L, gunGroup_Rear: B,
                  gunGroups360: [X]}
children: [{name: F, Eavesdropper: }, {name: R, Eavesdropper: }, {name: L, Eavesdropper: },
           {name: B, Eavesdropper: }, {name: X, Eavesdropper: }])");
  SimRadar& radar = *root.get<SimRadar>();
  for (const auto& [yaw, sectors] : {std::pair{0.f, "FRL"}, {45.f, "FR"}, {-100.f, "LB"}}) {
    // The radar is disabled and so does not replace the lists written here.
    radar.targetList = {markAt(yaw)};
    radar.targetDist = {500};
    root.send("RadarUpdate");
    std::string served;
    // The order of the children gives the order of the letters. X is read as well, so a mark
    // handed to it would add a letter and fail the comparison.
    for (Object* group : root.children()) {
      for (const std::string& line : group->get<Eavesdropper>()->take()) {
        if (contains(line, "Mark")) served += group->name();
      }
    }
    EXPECT_EQ(served, sectors);
  }
}

TEST(Turrets, ADamagedOneStaysSilentEvenAfterRepair) {
  Object& root = spawnTurret();
  handOver(root, markAt(-40, 10));
  // The turret has no Body of its own, so the first one found in the scene is taken as a fired
  // round.
  const auto shoots = [] {
    return runUntil([] { return static_cast<bool>(Scene::first<Body>()); }, 7);
  };
  EXPECT_TRUE(shoots());
  root.broadcast("UpdateHealth", 84);
  // The wait also has to see off the rounds fired before, because shoots() would take one still in
  // flight for a new shot. The turret meanwhile keeps its aim on the mark.
  Scene::runFor(4);
  EXPECT_TRUE(
      isNear(root.findDescendant("Guns")->forward(), fromEuler(-10, -40, 0) * kForward, 0.01f));
  root.broadcast("UpdateHealth", 100);
  EXPECT_FALSE(shoots());
}

TEST(Turrets, TheGunnerTakesOverWithoutAJumpAndStopsAtTheLimit) {
  Object& root = spawnTurret();
  handOver(root, markAt(-40, 10));
  Scene::runFor(4);
  const auto seat = root.getBelow<PlayableGunnerManager>();
  seat->send("SelectGunner");
  AdvancedTouchControlController::aileronControl = 1;
  // The gunner starts from the yaw of -40 that the turret had reached by itself. Five frames of
  // full control bring it to -20, which is 4 degrees a frame.
  for (int frame = 0; frame < 5; ++frame) Scene::runFrame();
  EXPECT_TRUE(
      isNear(root.findDescendant("Guns")->forward(), fromEuler(-10, -20, 0) * kForward, 0.01f));
  Scene::runFor(2);
  EXPECT_EQ(seat->yaw, 90);
}

TEST(Turrets, MissileRailsTurnTheShortWayWithinTheirLimits) {
  Object& site = spawnYaml(R"(
AIGunner:
SimSAMpod_controller: {aiGunner: ., tYaw: Yaw, tPitch: Pitch, turnSpeed: 5}
children: [{name: Yaw, children: [{name: Pitch}]}])");
  // The pitch is held between 10 and 70 degrees, so 85 ends at 70 and -5 at 10. The yaw of -60 is
  // reached directly, not by way of 300.
  for (const auto& [elevation, reached] : {std::pair{30.f, 30.f}, {85.f, 70.f}, {-5.f, 10.f}}) {
    site.get<AIGunner>()->myTarget = markAt(-60, elevation);
    Scene::runFor(2);
    EXPECT_TRUE(isNear(site.findDescendant("Pitch")->forward(),
                       fromEuler(-reached, -60, 0) * kForward, 0.01f));
  }
}

TEST(Turrets, ADoorGunFollowsThePilotsViewWhileTheAutopilotFlies) {
  openAirfield();
  spawnYaml("{name: cameraCockpit, tag: MainCamera, Camera: }");
  Object& helicopter = spawnAircraft("UH1", {0, 300, 0});
  Scene::runFor(1);
  const auto door = helicopter.getBelow<GunTurretController>();
  helicopter.broadcast("StartAutoPilot");
  Scene::runFor(1.1f);
  // The controller's own object is turned, and the gun has to line up with it within a degree.
  door->object().setEuler({40, 70, 0});
  Scene::runFrame();
  EXPECT_LT(angleBetween(door->tGun->forward(), door->object().forward()), 1);
  helicopter.broadcast("StopAutoPilot");
  Scene::runFor(1.1f);
  // With the autopilot off the gun goes back to its rest position.
  EXPECT_TRUE(isNear(door->tGun->localEuler(), {}));
}

TEST(Crew, TheGunnerCallsAircraftByTheClock) {
  Object& gunner =
      spawnYaml("{AudioSource: , SimRadar: {enabled: false}, SimGunnerVoice: {simRadar: .}}");
  // An hour spans 30 degrees around its mark: 16 is past 15 and so one o'clock, 344 is short of
  // 345 and so eleven, and 350 is still twelve.
  for (const auto& [yaw, hour] : {std::pair{16.f, 1}, {350.f, 12}, {180.f, 6}, {344.f, 11}}) {
    Object& bandit = markAt(yaw);
    bandit.setTag("Aircraft");
    gunner.get<SimRadar>()->closestTarget = bandit;
    gunner.send("CheckTarget");
    EXPECT_EQ(gunner.get<SimGunnerVoice>()->clock_ind, hour);
  }
}

TEST(Crew, FromHighUpHeFallsBeforeHeOpensAndOnlyThePilotCounts) {
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  openAirfield();
  Object& bomber = spawnAircraft("SBD", {0, 2500, 0});
  Scene::runFrame();
  bomber.broadcast("EjectNow");
  // The repeated order must change nothing: two crew members leave, and one ejection is counted.
  bomber.broadcast("EjectNow");
  Scene::runFor(3);
  const auto crew = Scene::all<EjectionPilotController>();
  ASSERT_EQ(crew.size(), 2u);
  EXPECT_EQ(GlobalGameSession::my_Eject, 1);
  ASSERT_TRUE(runUntil([&] { return crew[0]->isChuteOpen; }, 60));
  // From 2500 he falls more than 1100 before the canopy opens.
  EXPECT_NEAR(crew[0]->ASL, 1360, 40);
  ASSERT_TRUE(runUntil([&] { return !crew[0] && !crew[1]; }, 160));
  // Both have come down and gone by now, yet a new aircraft may be requested once, for the pilot
  // and not for the other man.
  EXPECT_EQ(std::ranges::count_if(environment.heard,
                                  [](auto& line) { return line.starts_with("RequestSpawn"); }),
            1);
}

TEST(Crew, ADownedPilotIsRescuedAfterFiveSecondsAtThePoint) {
  Realtime::goOffline();
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  spawnYaml("{BoxCollider: {trigger: true}, ReceiveCenter: }");
  // Without gravity the airman stays inside the trigger at the origin for the whole time.
  spawnYaml(
      "{name: Airman, layer: 21, tag: DownedPilot, BoxCollider: , Body: {useGravity: false}}");
  Scene::runFor(4.9f);
  EXPECT_EQ(environment.heard.size(), 0u);
  // 4.9 and 0.3 make 5.2 s, just past the five.
  Scene::runFor(0.3f);
  EXPECT_EQ(environment.heard, std::vector<std::string>{"PilotRescued Airman"});
}

TEST(Service, AFieldRepairCountsDown) {
  Object& player = spawnYaml("{tag: Player, Eavesdropper: }");
  Object& screen = spawnYaml(
      "{RepairDelayScript: {repairDelayPanel: Panel, txtDesc: Panel}, children: [{name: Panel, "
      "Text: }]}");
  screen.send("StartRepairDelay", 30);
  Scene::runFor(29.5f);
  EXPECT_TRUE(RepairDelayScript::repairing && screen.child(0).active());
  // At 30.5 s the countdown is over: the flag and the panel are cleared, and the player is
  // repaired once.
  Scene::runFor(1);
  EXPECT_FALSE(RepairDelayScript::repairing || screen.child(0).active());
  EXPECT_EQ(player.get<Eavesdropper>()->count("RePair"), 1);
}

TEST(Service, ACopyCollidesOnlyOnceItHasReallyMoved) {
  spawnYaml("tag: SeaLevel");
  Object& copy = spawnYaml("{BoxCollider: , DisableColliderInRepairArea: }");
  copy.send("SetObserverMode");
  // The shift changes the copy's coordinates by 500 but not its place over the sea, so it must not
  // count as movement. The later step of 31 does.
  Scene::shiftOrigin({500, 0, 0});
  Scene::runFor(12);
  EXPECT_FALSE(copy.get<Collider>()->enabled());
  copy.translate({0, 0, 31});
  Scene::runFor(1.1f);
  EXPECT_TRUE(copy.get<Collider>()->enabled());
}

}  // namespace

}  // namespace skyrend
