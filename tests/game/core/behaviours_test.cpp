/*
 * Checks small scene behaviours, content loaders and the placing of vehicles at the start. Most
 * tests build an object from YAML with the component under test, run the clock past a chosen
 * moment and look at which children are shown, where the object is or whether it still exists.
 * Many go through a table of component texts and expected results, so a new variant is usually one
 * more row. Objects that could disturb the next case are destroyed and the scene settled in
 * between. References are used where an object may vanish, since they turn false when it does.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/core/angles.h"
#include "game/core/behaviours/labels.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/behaviours/observer_side_switcher.h"
#include "game/core/behaviours/transforms.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/layers.h"
#include "game/core/removal.h"
#include "game/core/settings/global_graphics.h"
#include "support/test.h"

namespace skyrend {

// Notes the messages it receives as one string in order of arrival, so a test can check which
// came, how often and in what sequence.
class CueTaker final : public Component {
 public:
  std::string heard;

  void LoadMission() { heard += "mission "; }
  void ToggleGear() { heard += "gear "; }
  void SetSide(int side) { heard += toText(side); }
};

COMPONENT(CueTaker, MESSAGES(LoadMission, ToggleGear, SetSide));

namespace {

// Joins the names of the children that are switched on themselves. The parent's state is not
// considered, so the result still tells the children apart after their holder has been switched
// off.
std::string shownChildren(const Object& parent) {
  std::string names;
  for (const Object* child : parent.children()) names += child->activeSelf() ? child->name() : "";
  return names;
}

void layGround() { spawnYaml("{layer: 8, PlaneCollider: {}}"); }

TEST(Utils, AnglesAreNegativeOnlyToTheLeft) {
  EXPECT_NEAR(Utils::ContAngle(kForward, kRight, kUp), 90, 1e-3);
  EXPECT_NEAR(Utils::ContAngle(kForward, -kRight, kUp), -90, 1e-3);
  // Straight behind is the border between left and right; it has to come out as +180.
  EXPECT_NEAR(Utils::ContAngle(kForward, -kForward, kUp), 180, 1e-3);
}

TEST(Utils, APartBreaksOffOnceAndIsGoneAfterTenSeconds) {
  const Ref<Object> flap = Scene::create("Wing").addChild("Flap");
  Utils::PartBreakOff(flap, 5, {0, 0, 80});
  // The second call must change nothing: its zero velocity would otherwise halt the flap, which is
  // expected beyond 400 m, and a second renaming would show in its description.
  Utils::PartBreakOff(flap, 5, {});
  Scene::runFor(9.9f);
  EXPECT_EQ(flap->describe(), "Flap_free");
  EXPECT_GT(flap->position().z, 400);
  Scene::runFor(0.2f);
  EXPECT_FALSE(flap);
}

TEST(Behaviours, ANewTimeOutReplacesTheOldAndChildrenMaySurvive) {
  const Ref<Object> wreck =
      spawnYaml("{TimedDestroy: {timeOut: 2, detachChildren: true}, children: [name: Smoke]}");
  Scene::runFor(1);
  // The new time counts from this call, at 1 s. The wreck therefore outlasts its old end at 2 s
  // and goes at 4 s, which the waits to 3.9 s and 4.1 s enclose.
  wreck->get<TimedDestroy>()->ApplyTime(3);
  Scene::runFor(2.9f);
  EXPECT_TRUE(wreck);
  Scene::runFor(0.2f);
  EXPECT_FALSE(wreck);
  EXPECT_TRUE(Scene::find("Smoke"));
}

TEST(Behaviours, SwitchesShowTheirTargetsOnlyWhenTheyShould) {
  // What is shown of "a", which begins shown, and "b": in the first frame, later, and switched off.
  const std::pair<const char*, const char*> cases[] = {
      {"EnableOnEnable: {targets: [b]}", "ab ab a"},
      {"DisableOnEnable: {targets: [a]}", "  "},
      {"DisableOnEnable: {targets: [a], isReEnableWhenDisable: true}", "  a"},
      {"DelayEnable: {targetGO: a, delayTime: 1}", " a a"},
      {"EnableOnDist: {targetObject: a}", " a a"},
      {"EnableOnDist: {targetObject: a, gameMode: LITE}", "  "},
      {"DisableOnGameDifficulty: {gameMode: Easy, targets: [a]}", "  "},
      {"DisableOnGameDifficulty: {gameMode: Hard, targets: [a]}", "a a a"},
      {"EnableDiableByItemType: {goTargets: [a, b], types: [bomber, tank]}", "b b b"},
  };
  // The last row depends on this object: its type, tank, is second in the row's types, so the
  // second target, b, is shown and a is hidden.
  spawnYaml("AircraftInfo: {type: tank}");
  for (const auto& [component, shown] : cases) {
    Object& holder = spawnYaml(
        fmt::format("{{{}, children: [name: a, {{name: b, active: false}}]}}", component));
    Scene::runFrame();
    std::string seen = shownChildren(holder);
    // Just over a second, so that the row with a delayTime of 1 has switched its target on.
    Scene::runFor(1.1f);
    seen += " " + shownChildren(holder);
    // Switching the holder off shows which components undo their work: of the two DisableOnEnable
    // forms, only the one asked to re-enable brings "a" back.
    holder.setActive(false);
    EXPECT_EQ(seen + " " + shownChildren(holder), shown) << component;
  }
}

TEST(Behaviours, ObjectsHideOrDestroyThemselvesOnTime) {
  // Seconds until it is out of the scene; 6 is never.
  const std::pair<const char*, float> cases[] = {
      {"DisableOnStart: {}", 0},
      {"DisableOnStart: {useAwake: true}", 0},
      {"DisplayOnStandAlone: {}", 0},
      {"DisableOnOnlineMode: {}", 0},
      {"DisableOnOnlineMode: {enable_online_mode: Survival}", 6},
      {"AutoDestroySharp: {time: 2}", 2},
      {"AutoDestroyWhenEmpty: {}", 5},
      {"{AutoDestroyWhenEmpty: {}, children: [name: a]}", 6},
  };
  for (const auto& [yaml, lifetime] : cases) {
    const Ref<Object> object = spawnYaml(yaml);
    const float born = Clock::now();
    // The reference is tested before it is followed, because some of these objects are destroyed
    // and others only hidden. The limit of 6 s is what an object that stays is measured at, which
    // is why 6 stands for never in the table.
    runUntil([&] { return !object || !object->active(); }, 6);
    EXPECT_NEAR(Clock::now() - born, lifetime, 0.1) << yaml;
  }
}

TEST(Behaviours, FollowersEndUpWhereTheirLeaderIs) {
  const Vec3 lead{3, 0, 3};
  // Each row gives the expected world position and heading. Looking from the origin to (3, 0, 3)
  // is a heading of 45. AutoChild takes over the leader's 70 by zeroing its local angles but stays
  // where it was. AutoRotate turns 25 degrees a second, 125 in the five seconds.
  const std::tuple<const char*, Vec3, float> cases[] = {
      {"LerpToPosition: {tTarget: Leader}", lead, 0},
      {"LocalPositionCopy: {tSource: Leader, tDest: .}", lead, 0},
      {"LocalEulerAngleCopy: {tSource: Leader, tDest: .}", {}, 70},
      {"AutoObjectPositioning: {objName: Follower, tRef: Leader}", lead, 70},
      {"LookAtTargetOnStart: {tTarget: Leader}", {}, 45},
      {"AutoChild: {targetParent: Leader, zeroEulerAngles: true}", {}, 70},
      {"AutoRotate: {}", {}, 125},
  };
  for (const auto& [component, place, heading] : cases) {
    Object& pair = spawnYaml(fmt::format(R"(children:
      - {{name: Leader, position: [3, 0, 3], rotation: [0, 70, 0]}}
      - {{name: Follower, {}}})",
                                         component));
    // Five seconds also let a follower that approaches gradually come within the 0.01 allowed.
    Scene::runFor(5);
    const Object& follower = *pair.findDescendant("Follower");
    EXPECT_TRUE(isNear(follower.position(), place, 0.01f)) << component;
    EXPECT_NEAR(follower.euler().y, heading, 1) << component;
    // The names repeat in each round, so the old pair has to be gone before the next Leader is
    // looked for.
    pair.destroy();
    Scene::settle();
  }
}

TEST(Behaviours, ACatcherTakesWhatFallsIntoItOnceTheSceneHasSettled) {
  // The trigger begins disabled. The first stone crosses the box, from 4.5 above to 4.5 below the
  // origin, within about two seconds, before the catcher is live; by the time the second is
  // dropped it is.
  spawnYaml("{CatcherCollider: {}, BoxCollider: {size: [9, 9, 9], trigger: true, enabled: false}}");
  const std::string stone = "{position: [0, 10, 0], Body: {}, SphereCollider: {}}";
  const Ref<Object> early = spawnYaml(stone);
  Scene::runFor(10);
  const Ref<Object> late = spawnYaml(stone);
  Scene::runFor(2);
  EXPECT_TRUE(early);
  EXPECT_FALSE(late);
}

TEST(Behaviours, MeshCollidersAreGivenTradedForBoxesAndTakenAway) {
  Object& hull = spawnYaml(R"(
    MeshColliderManagerOnActive:
    children:
      - {tag: MyAircraftBody, MeshRenderer: {mesh: meshes/quad}}
      - {MeshRenderer: {mesh: meshes/quad}})");
  // Both children receive a mesh collider here. The replacement then trades only the one tagged
  // MyAircraftBody for a box.
  hull.send("colliderForchildren", true);
  spawnYaml("Replace_MeshCollider_to_BoxCollider: {apply: true}");
  Scene::runFrame();
  EXPECT_FALSE(hull.child(0).get<MeshCollider>());
  EXPECT_TRUE(hull.child(1).get<MeshCollider>());
  hull.send("colliderForchildren", false);
  Scene::settle();
  // Taking the colliders away concerns mesh colliders alone, so the box remains as the single one.
  // Settling first lets the removal take effect.
  ASSERT_EQ(hull.allBelow<Collider>().size(), 1u);
  EXPECT_EQ(hull.child(0).get<BoxCollider>()->size.x, 1);
}

TEST(Behaviours, ABlinkingLabelEndsWithItsWordsShown) {
  const Object& label = spawnYaml("{Text: {text: Go}, TextBlink: {TextToBlink: .}}");
  // A quarter second puts the samples in the middle of the half-second phases, away from the
  // moments of change.
  Scene::runFor(0.25f);
  for (const char* words : {"", "Go", "", "Go", "Go"}) {
    EXPECT_EQ(label.get<Text>()->text, words);
    // Blinking is ended at the third sample, at 1.25 s, while the label is blank. The words must
    // return and then stay, which the two last entries check.
    label.get<TextBlink>()->isBlinking = Clock::now() < 1;
    Scene::runFor(0.5f);
  }
}

TEST(Behaviours, AMeshAnimationStopsAtItsLastObject) {
  const Object& film = spawnYaml(R"(
    MeshAnimation: {gameObjects: [a, b], delay: 1}
    children: [{name: a, active: false}, {name: b, active: false}])");
  // Sampling half a second off the one-second steps avoids the frames in which the object changes.
  // The repeated "b" shows that the film neither starts over nor goes blank.
  Scene::runFor(0.5f);
  for (const char* shown : {"", "a", "b", "b"}) {
    EXPECT_EQ(shownChildren(film), shown);
    Scene::runFor(1);
  }
}

TEST(Behaviours, AGroupShowsOnlyNearThePlayer) {
  const Object& town = spawnYaml("{PlayerDistanceGroupManager: {}, children: [name: a]}");
  Scene::runFor(1.5f);
  EXPECT_EQ(shownChildren(town), "");
  // 5000 is the limit and still counts as near; one more unit to the right hides the group.
  // Without a player it is hidden as well. The waits of a second leave time for the next distance
  // check.
  Object& player = spawnYaml("{tag: Player, position: [5000, 0, 0]}");
  Scene::runFor(1);
  EXPECT_EQ(shownChildren(town), "a");
  player.translate(kRight);
  Scene::runFor(1);
  EXPECT_EQ(shownChildren(town), "");
}

TEST(Behaviours, SceneryBecomesSolidBeforeTheMissionLoads) {
  const std::string yaml = "{CueTaker: {}, AutoAddMeshCollider: {parentTransform: .}}";
  const Object& bare = spawnYaml(yaml);
  // With no meshes to work through, the mission is loaded within the first frame.
  Scene::runFrame();
  EXPECT_EQ(bare.get<CueTaker>()->heard, "mission ");

  const Object& counter = spawnYaml("{tag: CounterText, TextMesh: {}}");
  Object& town = spawnYaml(yaml);
  const auto roof = std::make_shared<Mesh>();
  roof->addFace({-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1});
  // Three roofs make three steps of work. The last progress text is 67%, two of three, though the
  // third roof is made solid too.
  for (const float x : {0.f, 10.f, 20.f})
    MeshRenderer::addTo(town.addChild("", {x, 0, 0}), roof, {});
  Scene::runFor(0.5f);
  EXPECT_EQ(town.get<CueTaker>()->heard, "mission ");
  EXPECT_EQ(counter.get<TextMesh>()->text, "67%");
  // The ray falls on the third roof, which spans 19 to 21. Half a unit off its centre it misses
  // the diagonal shared by the two triangles.
  EXPECT_TRUE(Physics::raycast({20.5f, 5, 0}, -kUp));
}

TEST(Loaders, FullContentNeedsAHarderBattleAndFullGraphics) {
  // Each of the first two rows fails just one condition, so neither difficulty nor graphics alone
  // is enough for the full variant.
  const std::tuple<GameDiffMode, int, const char*> cases[] = {{GameDiffMode::Easy, 0, "light"},
                                                              {GameDiffMode::Hard, 1, "light"},
                                                              {GameDiffMode::Hard, 0, "full"}};
  for (const auto& [difficulty, simplify, shown] : cases) {
    GlobalGamePlayInterface::gameDiffMode = difficulty;
    GlobalGraphics::simplifyGraphic = simplify;
    const Object& loader = spawnYaml(R"(
      ResourceLoaderManager: {lightVariant: light, fullVariant: full}
      children: [name: light, name: full])");
    Scene::runFrame();
    EXPECT_EQ(shownChildren(loader), shown);
  }
}

TEST(Loaders, OptionalContentComesLateAndOnlyWithFullGraphics) {
  for (const int simplify : {0, 1}) {
    GlobalGraphics::simplifyGraphic = simplify;
    const Object& loader = spawnYaml("ResourcesLoader: {assetName: widgets/Title}");
    Scene::runFor(1.9f);
    EXPECT_EQ(loader.childCount(), 0);
    Scene::runFor(8.2f);
    // With simplify at 0 one child is expected, with 1 none, even after ten seconds.
    EXPECT_EQ(loader.childCount(), 1 - simplify);
  }
}

TEST(Loaders, TheLoadingPanelGoesEvenIfTheContentIsMissing) {
  // The capture begins before the loaders so that it sees the error for the missing asset. Exactly
  // one is expected: "Title" must load without any.
  const LogCapture log;
  for (const std::string asset : {"Title", "Nothing"}) {
    // With useTransformName the object's own name completes the path, so the first case loads
    // widgets/Title. The doubled braces are single ones after formatting.
    const Object& loader = spawnYaml(fmt::format(R"(
      name: {}
      ResourceLoaderSlow:
        {{assetPath: widgets/, useTransformName: true, delay: 1, loadingPanel: Cover,
         turnOffLoadingPanelAfterDone: true}}
      children: [{{name: Cover, active: false}}])",
                                                 asset));
    Scene::runFor(1);
    EXPECT_EQ(shownChildren(loader), "Cover");
    Scene::runFor(0.5f);
    // In both cases the cover is gone; only what has replaced it differs.
    EXPECT_EQ(shownChildren(loader), asset == "Title" ? "Title" : "");
  }
  EXPECT_EQ(log.errors(), 1);
}

TEST(FormationSway, DriftsAboutWhereItWasPlacedAndRocksItsWings) {
  Object& fighter = spawnYaml("{position: [10, 5, 30], FormationSway: {reach: 2, period: 4}}");
  Scene::runFrame();
  float farthest = 0, steepest = 0;
  runUntil(
      [&] {
        farthest = std::max(farthest, distance(fighter.localPosition(), Vec3(10, 5, 30)));
        // A small roll to the other side reads as nearly 360 degrees, so it is made signed before
        // its size is taken.
        steepest = std::max(steepest, std::abs(signedAngle(fighter.localEuler().z)));
        // Returning false keeps runUntil going for the full 8 s, two periods, so the lambda serves
        // to measure the extremes as time passes.
        return false;
      },
      8);
  EXPECT_GT(farthest, 1);
  EXPECT_LT(farthest, 2.5f);
  EXPECT_GT(steepest, 2);
}

TEST(StartPlacement, AHighVehicleFliesOffAndRaisesItsGear) {
  layGround();
  const Object& aircraft = spawnYaml(
      "{position: [0, 2000, 0], Body: {useGravity: false}, SnapOnTerrain: {}, CueTaker: {}}");
  // The velocity is 120 along the nose. Gravity is off so that it is still exact when read.
  Scene::runFor(1.1f);
  EXPECT_TRUE(isNear(aircraft.get<Body>()->velocity, {0, 0, 120}, 0.01f));
  EXPECT_EQ(aircraft.get<CueTaker>()->heard, "gear ");
}

TEST(StartPlacement, ALowPlayerRidesTheDeckAtTheSameHeightEveryTime) {
  layGround();
  // The deck is not a child of the ship but refers to its body, from which the player must take
  // the speed of 9. Its top is at 20: centre 19.5 and half a unit of thickness.
  spawnYaml(R"(
    children:
      - {name: Ship, Body: {useGravity: false, velocity: [0, 0, 9]}}
      - layer: 30
        position: [0, 19.5, 0]
        BoxCollider: {size: [50, 1, 50]}
        RigidCrossRef: {targetRigid: Ship})");
  Object& player = spawnYaml(R"(
    tag: Player
    position: [0, 45, 0]
    rotation: [10, 70, 0]
    Body: {useGravity: false}
    SnapOnTerrain: {offset: [0, 2.5, 0]})");
  for (int start = 0; start < 3; ++start) {
    Scene::runFor(0.1f);
    EXPECT_NEAR(player.position().y, 21.5f, 0.05f);
    // Each restart places the player anew. An offset added to the current height would make it
    // climb from round to round.
    player.broadcast("GameRestart");
  }
  // The pitch of 10 is levelled out while the heading of 70 is kept.
  EXPECT_LT(angleBetween(player.rotation(), fromEuler(0, 70, 0)), 0.5f);
  EXPECT_TRUE(isNear(player.get<Body>()->velocity, {0, 0, 9}));
}

TEST(StartPlacement, OthersAreSetDownAfterFourSeconds) {
  layGround();
  const Object& tank = spawnYaml("{position: [0, 30, 0], SnapOnTerrain: {offset: [0, 4, 0]}}");
  // There is no Body here, so nothing but the placement itself can move the tank, and it hangs at
  // 30 until the four seconds are over.
  Scene::runFor(3.9f);
  EXPECT_EQ(tank.position().y, 30);
  Scene::runFor(0.2f);
  EXPECT_NEAR(tank.position().y, 0, 0.01f);
}

// A vehicle is set down with its origin on the land, or sinks a little below it as it settles;
// high land over the sea must not make it start in the air, nor set it down on the sea.
TEST(StartPlacement, AVehicleOnHighLandStartsAndIsSetDownOnIt) {
  layGround();
  // Eleven samples 20 apart span 200, so moving the field by -100 on both axes centres it on the
  // tank. The plane from layGround lies 120 below and stands for the sea.
  auto field = std::make_shared<HeightField>(HeightField{11, 11, 20});
  field->heights.assign(11 * 11, 120);
  spawnYaml("{layer: 8, position: [-100, 0, -100]}").add<HeightFieldCollider>().field = field;
  for (const float below : {0.f, 0.3f}) {
    SCOPED_TRACE(below);
    Object& tank = spawnYaml(
        "{Body: {useGravity: false}, SnapOnTerrain: {offset: [0, 4, 0], allowsAirStart: true}}");
    tank.setPosition({0, 120 - below, 0});
    Scene::runFor(1.1f);
    // Measured from the plane the tank would be high enough to look airborne; a start in the air
    // would have given it speed by now.
    EXPECT_EQ(tank.get<Body>()->velocity, Vec3()) << "it started in the air";
    Scene::runFor(3);
    EXPECT_NEAR(tank.position().y, 120, 0.01f);
    tank.destroy();
    Scene::settle();
  }
}

TEST(ObserverSides, TheSideSetsTheLayerAndIsRepeatedToThePartsOncePerPeriod) {
  Object& bomber = spawnYaml("{ObserverSideSwitcher: {}, children: [CueTaker: {}]}");
  bomber.send("SetSide", kAllies);
  // The second side follows at once and replaces the first before it is passed on. The part hears
  // "2" twice in 6.5 s and nothing of the first side.
  bomber.send("SetSide", kAxis);
  Scene::runFor(6.5f);
  EXPECT_EQ(bomber.layer(), layers::kAxisUnits);
  EXPECT_EQ(bomber.child(0).get<CueTaker>()->heard, "22");
}

}  // namespace
}  // namespace skyrend
