/*
 * Damages units, aircraft, wrecks and a tree and checks what each loss sets off. Hits go in as a
 * Damage message with an amount and a side, often through a part, and climb to the unit that keeps
 * the health. From there the tests follow the effects down to parts, engines and fires, and
 * outward to kill reports, score and the respawn prompt. Most of them first set the global spawn
 * grace to zero, since a new unit would otherwise ignore the hits. Many checks sit just before and
 * just after a limit in time, speed or health.
 */
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/combat/damage/gas_tank_damage_controller.h"
#include "game/combat/damage/part_breakable_controller.h"
#include "game/combat/damage/partial_damage_controller.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/damage/sim_damage_explode.h"
#include "game/combat/damage/sim_engine_damage_manager.h"
#include "game/combat/damage/sim_engine_prop_damage.h"
#include "game/combat/damage/sim_landing_gear_damage.h"
#include "game/combat/damage/sim_plane_damage.h"
#include "game/combat/wrecks/ruined_script.h"
#include "game/core/global.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/surroundings.h"
#include "game/core/vehicle_sheets.h"
#include "game/flight/aero/sim_airfoil.h"
#include "game/flight/engines/sim_turbine_engine.h"
#include "game/flight/sim_aircraft_control.h"
#include "game/ui/battle/respawn_prompt.h"
#include "services/realtime/realtime.h"
#include "support/airfield.h"
#include "support/eavesdropper.h"
#include "support/targets.h"
#include "support/test.h"

namespace skyrend {

namespace {

using Lines = std::vector<std::string>;

/// Of the Axis, with 1000 points, and past its grace.
SimDamagablePart& spawnUnit(const std::string& type, const std::string& more = "") {
  // The grace must be zero before the unit starts, or the hits that follow would be ignored. The
  // extra text is joined on as further top-level YAML, so it has to be in block style, as the
  // first line is.
  Global::spawnGraceDamageTime = 0;
  Object& unit = spawnYaml("SimDamagablePart: {mySide: 2, health_total: 1000, unitType: " + type +
                           ", sendDestroyMessageUpward: true}\n" + more);
  Scene::runFor(0.05f);
  return unitOf(unit);
}

// The message climbs from the object it is given, so a hit on a child such as a wing also reaches
// the unit above. The amount travels as x and the side as y.
void hit(Object& victim, float amount, int side = kAllies) {
  victim.sendUp("Damage", Vec2(amount, side));
}

// The attacker is named before the hit lands, so that the damage finds the player to credit. The
// side goes into both the player's properties and the hit.
void hitBy(Player& player, int side, SimDamagablePart& unit, float amount) {
  player.properties["mySide"] = side;
  unit.send("SetLastDamageByPlayer", player);
  hit(unit.object(), amount, side);
}

/// Takes that share of the aircraft's full health, through one of its parts.
void hitPart(Object& aircraft, const std::string& part, float share) {
  // The share is of the full health and not of what is left, so shares add up over several hits.
  // "Nacelle2" means the object Nacelle2Hull.
  hit(*aircraft.findDescendant(part + "Hull"), share * unitOf(aircraft).health_total, kNoSide);
}

Object& spawnHurtable(std::string_view code, Vec3 place = {0, 2000, 0}) {
  Global::spawnGraceDamageTime = 0;
  openAirfield();
  Object& aircraft = spawnAircraft(code, place);
  // An air start ends with a repair, and damage done before that would be undone. Callers may hurt
  // the aircraft as soon as this returns.
  Scene::runFor(1.5f);
  return aircraft;
}

TEST(Damage, OnlySomeHitsCount) {
  struct Case {
    const char* type;
    Vec2 hit;
    float left;
  };
  // Armour ignores 49 and takes 50; a building ignores 799. A hit from side 0 counts, while one
  // from side -1 or from the unit's own side 2 does not. Negative, infinite and NaN amounts leave
  // the health as it was.
  for (const Case& each : {Case{"AMOR0", {49, 1}, 1000},
                           {"AMOR0", {50, 1}, 950},
                           {"BUILDING", {799, 1}, 1000},
                           {"AIR", {375, 0}, 625},
                           {"AIR", {10, -1}, 1000},
                           {"AIR", {10, 2}, 1000},
                           {"AIR", {-10, 1}, 1000},
                           {"AIR", {kInfinity, 1}, 1000},
                           {"AIR", {std::nanf(""), 1}, 1000}}) {
    SimDamagablePart& unit = spawnUnit(each.type);
    unit.send("Damage", each.hit);
    EXPECT_EQ(unit.health, each.left) << each.type << " " << each.hit.x;
    // 625 of 1000 is 62.5 percent, which is cut to 62 and not rounded up. The other cases divide
    // evenly.
    EXPECT_EQ(unit.health_percent, each.left == 625 ? 62 : each.left / 10);
  }
}

TEST(Damage, TheLastEnemyGetsTheKillAndEarlierOnesAnAssist) {
  Realtime::goOffline();
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  Player helper;
  helper.name = "Helper";
  Player& killer = Realtime::localPlayer();
  SimDamagablePart& bomber = spawnUnit("BOMBER3");
  hitBy(helper, kAllies, bomber, 10);
  // By the time of the loss the helper's hit is 104.9 s old, far past the 45 s within which a kill
  // is credited, but it still earns the assist. The killer's hit is 44.9 s old.
  Scene::runFor(60);
  hitBy(killer, kAllies, bomber, 10);
  Scene::runFor(44.9f);
  bomber.send("PilotEjected");
  bomber.object().destroy();
  Scene::runFrame();
  // The number after the kill is the side of the lost unit. The score of 6 below is the credit for
  // a BOMBER3.
  EXPECT_EQ(environment.heard, (Lines{"ASSIST_kill_report " + helper.describe(),
                                      "BOMBER_kill_report " + killer.describe(), "BOMBER_kill 2"}));
  EXPECT_EQ(GlobalGameSession::my_score, 6);
}

TEST(Damage, EachKindOfUnitIsWorthItsCredit) {
  Realtime::goOffline();
  Eavesdropper::onEnvironment();
  Player& killer = Realtime::localPlayer();
  for (const auto& [type, credit] : {std::pair{"AIR", 4},
                                     {"BOMBER1", 4},
                                     {"BOMBER2", 5},
                                     {"BOMBER3", 6},
                                     {"BOMBER4", 8},
                                     {"GND", 1},
                                     {"AMOR4", 1},
                                     {"NAVAL", 5},
                                     {"BUILDING", 3}}) {
    // The score keeps growing from case to case, so the credit is the difference.
    const int before = GlobalGameSession::my_score;
    SimDamagablePart& unit = spawnUnit(type);
    // 900 is heavy enough to count on a building and still leaves 100 points, so it is
    // CrashReport() that makes the loss.
    hitBy(killer, kAllies, unit, 900);
    unit.CrashReport();
    EXPECT_EQ(GlobalGameSession::my_score - before, credit) << type;
  }
}

TEST(Damage, AnOldOrUndoneClaimCreditsNobody) {
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  Player enemy, comrade;
  SimDamagablePart& forgotten = spawnUnit("AIR");
  hitBy(enemy, kAllies, forgotten, 10);
  // Just past the 45 s: the loss itself is still reported, but nobody is named for it.
  Scene::runFor(45.1f);
  forgotten.CrashReport();

  SimDamagablePart& truck = spawnUnit("GND");
  hitBy(enemy, kAllies, truck, 10);
  // A comrade's hit does no damage, but naming him as the last attacker undoes the enemy's claim
  // on the truck.
  hitBy(comrade, kAxis, truck, 10);
  truck.TotalDamage();
  Scene::runFor(1);
  EXPECT_EQ(environment.heard, (Lines{"AIR_kill 2", "GND_kill 2"}));
}

// The prompt that a lost player sees blames the enemy only where the credit would.
TEST(Damage, ThePlayerIsShotDownOnlyByAHitRecentEnoughForTheKill) {
  const struct {
    const char* attacker;  ///< none for a gunner of the computer
    float beforeTheLoss;   ///< s
    const char* reason;
  } cases[] = {{"", 44, "You were shot down."},
               {"", 46, "You crashed."},
               {"Ace", 10, "You were shot down by Ace."},
               {"Ace", 46, "You crashed."}};
  for (const auto& [attacker, beforeTheLoss, reason] : cases) {
    SimDamagablePart& unit = spawnUnit("AIR", "tag: Player");
    Object& prompt = spawnYaml(R"(
      RespawnPrompt: {panel: Panel, countdown: Countdown, restartButton: Restart, reason: Reason}
      children: [{name: Panel}, {name: Countdown, active: false}, {name: Restart}, {name: Reason, Text: }])");
    Player enemy;
    enemy.name = attacker;
    // A gunner of the computer hits without naming a player, so the prompt can say that the player
    // was shot down but not by whom.
    if (enemy.name.empty()) {
      hit(unit.object(), 10);
    } else {
      hitBy(enemy, kAllies, unit, 10);
    }
    Scene::runFor(beforeTheLoss);
    unit.CrashReport();
    markAsDowned(unit.object());
    // This is a reference to the prompt's text and not a copy, so the second comparison reads what
    // is shown by then.
    const std::string& shown = prompt.findChild("Reason")->get<Text>()->text;
    Scene::runFor(1);
    EXPECT_EQ(shown, reason) << attacker << " " << beforeTheLoss;
    Scene::runFor(60);
    // By now the hit is more than 45 s old in all the cases. The reason was settled at the loss
    // and must not turn into a crash.
    EXPECT_EQ(shown, reason) << "on the prompt a minute later";
    // The next case spawns a player and a prompt of its own, so these have to be gone first.
    unit.object().destroy();
    prompt.destroy();
    Scene::runFrame();
  }
}

TEST(Damage, UnitsThatOutliveTheBattleAreNoLosses) {
  Eavesdropper& environment = Eavesdropper::onEnvironment();
  // Destroying a unit counts as a loss, even without damage or a crash report. After GameStop the
  // same step is silent.
  spawnUnit("GND").object().destroy();
  Scene::runFrame();
  EXPECT_EQ(environment.take(), Lines{"GND_kill 2"});

  SimDamagablePart& survivor = spawnUnit("GND");
  environment.broadcast("GameStop");
  survivor.object().destroy();
  Scene::runFrame();
  EXPECT_EQ(environment.take(), Lines{});
}

TEST(Damage, TheSurfaceDecidesWhichImpactIsACrash) {
  struct Case {
    const char* surface;
    float speed;
    int reports;
  };
  // Layer 8 without a tag is a crash at 30, where grass is still forgiven; grass fails at 60.
  // Paving forgives 100, and so does layer 0, while layer 4 is a crash even at 3.
  for (const Case& each : {Case{"layer: 8, tag: GrassSurface", 30, 0},
                           {"layer: 8, tag: GrassSurface", 60, 1},
                           {"layer: 8", 30, 1},
                           {"layer: 8, tag: PavedSurface", 100, 0},
                           {"layer: 0", 100, 0},
                           {"layer: 4", 3, 1}}) {
    // The doubled braces come out as single ones, and the middle pair takes the surface.
    spawnYaml(fmt::format("{{{}, PlaneCollider: }}", each.surface));
    SimDamagablePart& unit =
        spawnUnit("AIR", "position: [0, 2, 0]\nBody: {useGravity: false}\nBoxCollider:");
    Eavesdropper& mission = Scene::create("Mission").add<Eavesdropper>();
    // The unit sends its destruction upward, so the listener has to be its parent.
    unit.object().setParent(mission.object());
    unit.get<Body>()->velocity = {0, -each.speed, 0};
    // Even at a speed of 3 the fall from a height of 2 is over within the second.
    Scene::runFor(1);
    EXPECT_EQ(mission.count("SimDamageDestroyed " + unit.object().describe()), each.reports)
        << each.surface << each.speed;
    // Everything goes, as a plane left over from one case would decide the next one as well.
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

TEST(Damage, APartLosesWhatTheUnitLostSinceTheLastHitOnAPart) {
  SimDamagablePart& unit = spawnUnit("AIR", R"(children:
  - {name: Wing, PartialDamageController: {simDamage: /}}
  - {name: Tail, PartialDamageController: {simDamage: /}})");
  Object& wing = unit.object().child(0);
  Object& tail = unit.object().child(1);
  hit(wing, 100);
  hit(unit.object(), 50);
  hit(tail, 30);
  // The wing was hit first, when the unit had lost 100 of 1000, and keeps 90 percent. The 50 that
  // hit the unit directly are charged to the next part struck, so the tail loses 50 + 30 and keeps
  // 92.
  EXPECT_NEAR(wing.get<PartialDamageController>()->myHealthPercentage, 90, 1e-3f);
  EXPECT_NEAR(tail.get<PartialDamageController>()->myHealthPercentage, 92, 1e-3f);
}

TEST(Damage, AWingBreaksOnTheHitThatTakesItUnderThirtyPercent) {
  SimDamagablePart& unit =
      spawnUnit("AIR",
                "children: [{name: Wing, PartialDamageController: {simDamage: /}, "
                "PartBreakableController: }]");
  Object& wing = unit.object().child(0);
  const PartBreakableController& part = *wing.get<PartBreakableController>();
  // 690 of 1000 points leave 310, and the next 20 leave 290, on either side of the limit.
  hit(wing, 690);
  EXPECT_FALSE(part.isBroken) << "at 31 %";
  hit(wing, 20);
  EXPECT_TRUE(part.isBroken) << "at 29 %";
}

TEST(Damage, OnlyAnUnprotectedTankBurnsEarlyAndARepairedOneCanBurnAgain) {
  const auto spawnTank = [](const char* easy) {
    return spawnUnit("AIR", fmt::format("children: [{{PartialDamageController: {{simDamage: /}}, "
                                        "GasTankDamageController: {{isEasyToCatchFire: {}}}}}]",
                                        easy))
        .getBelow<GasTankDamageController>();
  };
  const auto bare = spawnTank("true"), sealed = spawnTank("false");
  // At 70 percent the tank marked as easy to ignite burns, and the other does not.
  for (const auto tank : {bare, sealed}) hit(tank->object(), 300);
  EXPECT_TRUE(bare->fireEffect);
  EXPECT_FALSE(sealed->fireEffect);

  // The repair goes to the unit and is passed down to the tank. A fire that was merely hidden
  // would have exploded within the next 100 s.
  bare->object().parent()->broadcast("RePair");
  Scene::runFor(100);
  EXPECT_FALSE(bare->fireEffect || bare->isExplode);
  hit(bare->object(), 600);
  // A burning tank explodes after about half a minute: not yet at 29.5 s, but by 31.5 s.
  Scene::runFor(29.5f);
  EXPECT_FALSE(bare->isExplode);
  Scene::runFor(2);
  EXPECT_TRUE(bare->isExplode);
}

// With the grace as the game sets it: it ends five seconds after the unit starts, and not before.
// Until then neither a hit, nor one handed on as real, nor a crash into the ground harms it.
TEST(Damage, ANewUnitIgnoresDamageForItsFirstFiveSeconds) {
  Object& truck = spawnYaml("SimDamagablePart: {mySide: 2, health_total: 1000, unitType: GND}");
  SimDamagablePart& unit = unitOf(truck);
  spawnYaml("{layer: 8, PlaneCollider: }");
  Eavesdropper& mission = Scene::create("Mission").add<Eavesdropper>();
  Object& fighter = spawnYaml(
      "SimDamagablePart: {mySide: 2, health_total: 1000, unitType: AIR, "
      "sendDestroyMessageUpward: true}\nposition: [0, 2, 0]\nBody: {useGravity: "
      "false}\nBoxCollider:",
      &mission.object());
  // At this speed the fighter meets the ground within the first moments, well inside its grace.
  fighter.get<Body>()->velocity = {0, -60, 0};
  Scene::runFor(4.9f);
  hit(truck, 100);
  // RealDamage reaches the unit by another message than Damage, so it is tried separately.
  unit.send("RealDamage", Vec2(100, kAllies));
  EXPECT_EQ(unit.health, 1000);
  EXPECT_EQ(mission.count("SimDamageDestroyed " + fighter.describe()), 0);
  Scene::runFor(0.2f);
  hit(truck, 100);
  EXPECT_EQ(unit.health, 900);
}

TEST(Damage, AnAircraftGoesDownAtThirtyPercent) {
  Object& fighter = spawnHurtable("US_P40");
  hit(fighter, 0.69f * unitOf(fighter).health_total, kNoSide);
  Scene::runFor(1);
  EXPECT_FALSE(isDowned(fighter));
  // The first hit left 31 percent, and this one brings the health to the limit. The aircraft goes
  // down about half a second later, between the two checks.
  hit(fighter, 0.01f * unitOf(fighter).health_total, kNoSide);
  Scene::runFor(0.45f);
  EXPECT_FALSE(isDowned(fighter));
  Scene::runFor(0.1f);
  EXPECT_TRUE(isDowned(fighter));
  EXPECT_TRUE(fighter.getBelow<SimTurbineEngine>()->engineFAILED);

  // The aircraft may be gone altogether before anything reads its detector. The condition
  // therefore asks the reference first and follows it only while the object lives.
  const Ref<Object> falling = fighter;
  ASSERT_TRUE(
      runUntil([&] { return !falling || falling->get<SimDamageExplode>()->isExploded; }, 120));
  EXPECT_EQ(GlobalGameSession::my_Death, 1);
}

TEST(Damage, RepairGivesBackEnginesWingAreaAndControlSurfaces) {
  Object& bomber = spawnHurtable("HUDSON");
  const auto lift = bomber.findDescendant("LeftAileronLift")->get<SimAirfoil>();
  const float area = lift->wingArea;
  const auto engines = bomber.allBelow<SimTurbineEngine>();
  // Just over a quarter of the full health through one nacelle stops that engine and leaves the
  // other running.
  hitPart(bomber, "Nacelle2", 0.26f);
  EXPECT_FALSE(engines[0]->engineFAILED);
  EXPECT_TRUE(engines[1]->engineFAILED);
  EXPECT_TRUE(bomber.findDescendant("SmokeFlame"));
  bomber.broadcast("RePair");

  hitPart(bomber, "LeftOuterWing", 0.51f);
  // The wait lets the smoke of the first damage vanish. The checks after it deal with both steps:
  // engine and smoke with the repair, lift and aileron with the wing hit that followed.
  Scene::runFor(2.1f);
  EXPECT_FALSE(engines[1]->engineFAILED || bomber.findDescendant("SmokeFlame"));
  EXPECT_LT(lift->wingArea, area);
  // 0 means that the surface no longer steers, and 1, after the repair, that it does so fully.
  EXPECT_EQ(lift->control_damage, 0);
  EXPECT_FALSE(bomber.findDescendant("LeftAileron")->active());

  bomber.broadcast("RePair");
  EXPECT_EQ(lift->wingArea, area);
  EXPECT_EQ(lift->control_damage, 1);
  EXPECT_TRUE(bomber.findDescendant("LeftAileron")->active());
}

TEST(Damage, AComputerCrewJumpsOnlyWithoutAnyEngine) {
  Global::spawnGraceDamageTime = 0;
  Realtime::goOffline();
  openAirfield();
  Object& bomber = launchDrone("NAZI_HE111", {0, 500, 0}, 0, 100);
  Scene::runFor(1.5f);  // an air start ends with a repair
  hitPart(bomber, "Nacelle1", 0.26f);
  // One engine is still running, so the crew stays aboard. They leave after the second nacelle is
  // hit as well.
  Scene::runFor(4);
  EXPECT_FALSE(unitOf(bomber).isPilotEjected);
  hitPart(bomber, "Nacelle2", 0.26f);
  Scene::runFor(10);
  EXPECT_TRUE(unitOf(bomber).isPilotEjected);
}

TEST(Damage, ABadlyHitHelicopterBurnsAndLosesItsEngine) {
  Object& helicopter = spawnHurtable("UH1");
  hit(helicopter, 0.8f * unitOf(helicopter).health_total, kAxis);
  Scene::runFor(9.1f);
  EXPECT_TRUE(helicopter.getBelow<SimTurbineEngine>()->engineFAILED);
  // The hit alone left 20 percent, so the fire must have taken more than one percent since.
  EXPECT_LT(unitOf(helicopter).health_percent, 19);
}

TEST(Damage, ARotorThatTouchesARoofTakesAllHealth) {
  Object& helicopter = spawnHurtable("UH1");
  Scene::runFor(2);
  EXPECT_EQ(unitOf(helicopter).health_percent, 100);
  Object& roof = spawnYaml("{layer: 31, BoxCollider: {size: [2, 3, 2]}}");
  // The roof is placed through the rotor's own frame, 5 out from the hub, so it lies in the disc
  // whatever the helicopter's attitude.
  roof.setPosition(helicopter.findChild("RotorArc")->pointToWorld({5, 0, 0}));
  Scene::runFor(0.1f);
  EXPECT_EQ(unitOf(helicopter).health_percent, 0);
}

TEST(Damage, TouchingDownTooFastTearsOffTheGear) {
  // The same touchdown is flown 8 below and 8 above the aircraft's own limit, which keeps the
  // cases valid if that limit changes.
  for (const auto& [excess, lost] : {std::pair{-8.f, false}, {8.f, true}}) {
    Object& fighter = spawnHurtable("US_P40", {0, 0, 0});
    const float speed = fighter.get<SimLandingGearDamage>()->maxBreakSpeed + excess;
    fighter.setPose(fighter.position() + kUp * 0.5f, fromEuler(3, 0, 0));
    fighter.get<Body>()->velocity = {0, -3, speed};
    Scene::runFor(0.4f);
    // Fewer than three wheels left means that the gear was torn off.
    EXPECT_EQ(fighter.allBelow<WheelCollider>().size() < 3, lost) << speed;
    for (Object* root : Scene::roots()) root->destroy();
    Scene::settle();
  }
}

TEST(Damage, ABellyLandingBendsThePropellerAndStopsTheEngine) {
  Object& fighter = spawnHurtable("UK_SPIT_MK1A");
  Scene::runFor(20);
  const auto propeller = fighter.getBelow<SimEnginePropDamage>();
  EXPECT_FALSE(propeller->isDamaged);
  fighter.setPose({0, 1.5f, 0}, {});
  fighter.get<Body>()->velocity = kForward * 25.f;
  Scene::runFor(3);
  EXPECT_EQ(propeller->meshProp->mesh, propeller->meshPropDamaged);
  EXPECT_TRUE(fighter.getBelow<SimTurbineEngine>()->engineFAILED);
  // The propeller and the engine are lost, but the aircraft itself must survive the landing.
  EXPECT_FALSE(unitOf(fighter).isDestroyed);
}

// An airfield's paving lies a few centimetres over the land, and a hull that sinks into it in a
// belly landing meets the land beneath as well.
TEST(Damage, ABellyLandingOnPavingOverTheLandStrikesThePaving) {
  Object& fighter = spawnHurtable("UK_SPIT_MK1A");
  const Ref<Object> whole = fighter;
  fighter.broadcast("TouchTap", "tapGear");
  Scene::runFor(5);
  // Bare land without its tag makes a crash of an impact that paving forgives. If the hull were
  // judged by the ground beneath, the landing would destroy it.
  Scene::find("Ground")->setTag("Untagged");
  Object& runway = Scene::create("Runway");
  runway.setLayer(layers::kTerrain);
  runway.setTag("PavedSurface");
  auto& slab = runway.add<BoxCollider>();
  slab.size = {100, 4, 600};
  // The slab is 4 thick and centred at -1.96, so its top lies at 0.04, just over the land.
  slab.center = {0, 0.04f - slab.size.y / 2, 0};
  fighter.setPose({0, 1.5f, -250}, {});
  fighter.get<Body>()->velocity = {0, -6, 40};
  Scene::runFor(3);
  // The reference is asked first, because a destroyed fighter could not be read in the next line.
  ASSERT_TRUE(whole);
  EXPECT_FALSE(unitOf(fighter).isDestroyed);
}

TEST(Damage, TheCrashDetectorIgnoresShiftsAndSnapsButNotAWall) {
  Object& fighter = spawnHurtable("US_P51D");
  const auto detector = fighter.get<SimDamageExplode>();
  unitOf(fighter).damageActive = false;
  Scene::runFor(20);
  // Three jolts that are no impact: the origin moves, the aircraft is put 400 higher, and its
  // speed changes by 60 at once.
  Scene::shiftOrigin({500, -300, 500});
  fighter.setPosition(fighter.position() + kUp * 400.f);
  fighter.get<Body>()->velocity += kForward * 60.f;
  Scene::runFor(1);
  EXPECT_FALSE(detector->isExploded);

  Object& wall = Scene::create("Wall");
  // The wall is centred where the aircraft will be in one second. Its near face is 50 closer, so
  // 1.5 s are enough to reach it.
  wall.setPosition(fighter.position() + fighter.get<Body>()->velocity);
  wall.add<BoxCollider>().size = Vec3(100);
  Scene::runFor(1.5f);
  EXPECT_TRUE(detector->isExploded);
}

TEST(Damage, ACopyRelaysEachHitOnceAndReplaysItsOwnersBreaks) {
  Object& copy = Template::get(VehicleSheets::templates("US_P40").observerPath()).instantiate();
  Eavesdropper& relay = Scene::create("Relay").add<Eavesdropper>();
  Scene::runFrame();
  // The relay has to be in place before the hit, as it is what the copy reports to.
  copy.broadcast("SetStateSyncRemoteRef", relay);
  hit(*copy.findDescendant("Nacelle1Hull"), 14, kAxis);
  EXPECT_EQ(relay.heard.size(), 1u);

  copy.broadcast("PlaneDamageSync", "LeftWing");
  copy.broadcast("REMOTE_BreakAway", "FinHull");
  // The two messages name their parts differently: one by the wing itself, the other by the hull,
  // whose parent Fin has to go as well. The right wing shows that nothing else breaks.
  Scene::runFor(1.1f);
  EXPECT_FALSE(copy.findDescendant("LeftWing") || copy.findDescendant("Fin"));
  EXPECT_TRUE(copy.findDescendant("RightWing"));
}

TEST(Wrecks, ARuinShedsItsPiecesAndShattersOnlyInAHardImpact) {
  spawnYaml("{layer: 8, PlaneCollider: }");
  for (const auto& [speed, lasts] : {std::pair{45.f, true}, {55.f, false}}) {
    const Ref<Object> ruin = spawnYaml(R"(
position: [0, 200, 0]
Body: {useGravity: false}
SphereCollider:
RuinedScript: {goParts: [A, B]}
children: [{name: A}, {name: B}])");
    ruin->get<Body>()->velocity = {0, -speed, 0};
    // The last piece gets its own Body within 1.1 s, in the air: at 55 the ruin has fallen about
    // 60 of its 200.
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(ruin->child(1).get<Body>()); }, 1.1f));
    // Both speeds reach the ground within five seconds, so the impact is over by now. At 45 the
    // ruin is still there; at 55 it has shattered.
    Scene::runFor(10);
    ASSERT_EQ(static_cast<bool>(ruin), lasts);
    // A shattered ruin has no children to ask, so the piece is looked at only if the ruin lasts.
    EXPECT_TRUE(!ruin || ruin->child(0).get<Body>());
    Scene::runFor(26);
    // Even the ruin that survived its impact is cleared away after some 37 s.
    EXPECT_FALSE(ruin);
  }
}

// On sloping, uneven land, as in a battle, the pieces that a ruin sheds come to rest and are left
// out of the steps: none goes on rocking on the height field, and none sinks through it.
TEST(Wrecks, TheFallenPiecesOfAFighterComeToRestOnTheLand) {
  const auto height = [](float x, float z) {
    return 0.08f * x + 0.05f * z + 3 * sinDeg(x * 7) * cosDeg(z * 5);
  };
  // 101 samples at a spacing of 20 span 2000, which is the range of the loops below. The heights
  // go in row by row, with x running fastest.
  auto field = std::make_shared<HeightField>(HeightField{101, 101, 20});
  for (float z = -1000; z <= 1000; z += 20) {
    for (float x = -1000; x <= 1000; x += 20) field->heights.push_back(height(x, z));
  }
  // The field starts at its corner, so its object stands at -1000 on both axes. For the same
  // reason heightAt() is given 1000 more than the world position.
  spawnYaml("{layer: 8, position: [-1000, 0, -1000]}").add<HeightFieldCollider>().field = field;
  for (const char* code : {"NAZI_BF_109E", "US_P51D"}) {
    SCOPED_TRACE(code);
    Object& ruin = Template::get("wrecks/" + std::string(code)).instantiate({0, 60, 0});
    ruin.get<Body>()->velocity = {30, -25, 10};
    // The pieces are looked up while they still hang below the ruin, since they could not be found
    // there after breaking off.
    std::vector<Ref<Object>> pieces{ruin};
    for (const char* piece : {"RearFuselage", "LeftWing", "RightWing"}) {
      pieces.emplace_back(ruin.findDescendant(piece));
    }
    Scene::runFor(20);
    for (const Ref<Object> piece : pieces) {
      ASSERT_TRUE(piece && piece->get<Body>());
      const Vec3 center = piece->get<Body>()->worldCenterOfMass();
      const float ground = field->heightAt(center.x + 1000, center.z + 1000);
      EXPECT_GT(center.y, ground) << piece->name();
      EXPECT_TRUE(piece->get<Body>()->resting())
          << piece->name() << " moves at " << length(piece->get<Body>()->velocity) << " m/s, "
          << length(piece->get<Body>()->angularVelocity) << " rad/s";
    }
    // The pieces are destroyed one by one, as those that broke off need not go with the ruin.
    for (const Ref<Object> piece : pieces) piece->destroy();
    Scene::settle();
  }
}

TEST(Wrecks, ATreeFallsAtItsFiftiethPoint) {
  Object& tree = spawnYaml("{BoxCollider: , DamagableTree: }");
  hit(tree, 49, -1);
  EXPECT_FALSE(tree.get<Body>());
  // Hits add up: 49 leave the tree standing, and one more point makes 50. Side -1, which a unit
  // ignores, counts here.
  hit(tree, 1, -1);
  Scene::runFor(2.1f);
  // The falling tree has a Body of its own, and its collider, now a trigger, no longer blocks
  // anything.
  EXPECT_TRUE(tree.get<Body>() && tree.get<Collider>()->isTrigger());
}

}  // namespace

}  // namespace skyrend
