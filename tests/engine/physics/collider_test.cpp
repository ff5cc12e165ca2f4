/*
 * Tests what colliders report and what queries find, with expected numbers worked out from shapes
 * and speeds. A scene is spawned from YAML and run for some game time; then transforms are read,
 * along with Witness components, which count what they hear under keys such as "enter Bullet".
 * Many movers cover far more than a target's thickness in one 0.02 s step, so they are found only
 * if the path between steps is swept.
 */
#include "engine/physics/character_controller.h"
#include "witness.h"

namespace skyrend {
namespace {

std::string names(const std::vector<Ref<Collider>>& colliders) {
  std::string text;
  // The query's order is kept, so the callers check that order too.
  for (const Ref<Collider> collider : colliders) text += collider->object().name() + " ";
  return text;
}

float hills(float x, float z) { return 40 * sinDeg(x) * cosDeg(z * 1.7f); }

TEST(Contacts, ReachTheChildItsBodyAndTheGroundAndGoOnAtRest) {
  Witness& ground = *spawnGround().get<Witness>();
  Object& aircraft = spawnYaml(R"(
    name: Aircraft
    position: [0, 2, 0]
    Body: {velocity: [0, -10, 0]}
    BoxCollider: {size: [0.2, 0.2, 0.2]}
    Witness:
    children: [{name: Skid, position: [0, -1, 0], BoxCollider: {size: [4, 1, 4]}, Witness: }])");
  Witness &root = *aircraft.get<Witness>(), &skid = *aircraft.child(0).get<Witness>();
  Scene::runFor(5);
  // The skid's underside is 1 + 0.5 below the aircraft's centre, so the aircraft rests at 1.5.
  EXPECT_NEAR(aircraft.position().y, 1.5f, 0.05f);
  EXPECT_EQ(root.ownPart, "Skid");
  EXPECT_GE(skid.heard["hit Ground"], 1);
  EXPECT_GE(ground.heard["hit Skid"], 1);
  // The skid falls 0.5 m from a start of 10 m/s: sqrt(100 + 2 × 9.81 × 0.5) = 10.5. It points up
  // because it is the ground's velocity as seen from the aircraft.
  EXPECT_TRUE(isNear(root.impactVelocity, {0, 10.5f, 0}, 0.5f));
  EXPECT_TRUE(isNear(root.impact.normal, kUp));
  EXPECT_TRUE(isNear(ground.impact.normal, -kUp));
  EXPECT_NEAR(root.impact.position.y, 0, 0.3f);

  root.heard.clear();
  Scene::runFor(1);
  // One report for each of the 50 steps in a second, although the body lies still.
  EXPECT_EQ(root.heard, (std::map<std::string, int>{{"rest Ground", 50}}));
}

TEST(Contacts, ASleepingBodyFallsWhenItsFloorGoesInAnyWay) {
  const std::function<void(Object&, Object&)> removals[] = {
      [](Object& floor, Object&) { floor.setActive(false); },
      [](Object& floor, Object&) {
        floor.translate({3, 0, 0});
      },
      [](Object& floor, Object&) { floor.get<Collider>()->setTrigger(true); },
      [](Object&, Object& crate) { crate.get<Collider>()->setEnabled(false); },
      [](Object&, Object& crate) { crate.setLayer(25); },
      [](Object& floor, Object& crate) { floor.get<Collider>()->ignore(crate.get<Collider>()); },
  };
  for (const auto& remove : removals) {
    Object& floor = spawnYaml("{BoxCollider: }");
    Object& crate = spawnYaml("{position: [0, 1, 0], Body: , BoxCollider: }");
    Scene::runFor(3);
    // The crate has had time to fall asleep; the shift must neither drop it nor keep the removal
    // below from waking it.
    Scene::shiftOrigin({400, 0, 0});
    Scene::runFor(3);
    EXPECT_NEAR(crate.position().y, 1, 0.05f);
    remove(floor, crate);
    Scene::runFor(1);
    // One second of free fall from 1 ends near -3.9, while a crate left asleep would still be at
    // 1.
    EXPECT_LT(crate.position().y, -2) << &remove - removals;
    Scene::shutDown();
  }
}

TEST(Contacts, AnIgnoredPairOutlastsNewParentsAndBodies) {
  Object& floor = spawnYaml("{Body: {kinematic: true}, children: [{BoxCollider: }]}");
  Object& crate = spawnYaml("{position: [0, 2, 0], BoxCollider: , active: false}");
  // Set while the crate is inactive and has no body. The pair must hold while the crate is
  // activated, joins the floor's body and gains its own; otherwise it would land on the floor
  // instead of falling 11 m in 1.5 s, to about -9.
  crate.get<Collider>()->ignore(floor.getBelow<Collider>());
  crate.setActive(true);
  crate.setParent(floor);
  Scene::runFor(0.1f);
  crate.add<Body>();
  Scene::runFor(1.5f);
  EXPECT_LT(crate.position().y, -5);
}

TEST(Contacts, FrictionIsThatOfTheCollidersThatTouch) {
  // The mean of the two sides; a side without friction slides freely on any ground.
  for (const auto [ground, runner, mean] : {std::tuple(0.1f, 0.3f, 0.2f), {0.6f, 0.f, 0.f}}) {
    Object& floor = spawnGround();
    floor.get<Collider>()->friction = ground;
    Object& sledge = spawnYaml(R"(
      {position: [0, 0.1, 0], Body: {velocity: [10, 0, 0]}, BoxCollider: {size: [2, 0.2, 2]}})");
    sledge.get<Collider>()->friction = runner;
    Scene::runFor(2);
    // With 0.2 the sledge loses 2 × 0.2 × 9.81 = 3.9 in two seconds and keeps 6.1. In the second
    // case the plain mean would be 0.3, but the side without friction decides and the sledge keeps
    // its 10.
    EXPECT_NEAR(sledge.get<Body>()->velocity.x, 10 - 2 * mean * kGravity, 0.3f) << runner;
    sledge.destroy();
    floor.destroy();
    Scene::settle();
  }
}

TEST(Contacts, ADiveAtFullSpeedDoesNotPassThroughTheLand) {
  spawnLand(hills);
  for (float start = 100; start < 112; ++start) {
    Object& diver =
        spawnYaml("{Body: {velocity: [60, -250, 0]}, BoxCollider: {size: [1, 1, 3]}, Witness: }");
    diver.setPosition({start * 3, start, 0});
    Scene::runFor(1.5f);
    // The dive starts at sqrt(60² + 250²) = 257 m/s, which is 5.1 m a step for a box only 1 m
    // high.
    EXPECT_GT(length(diver.get<Witness>()->impactVelocity), 240);
    EXPECT_GT(diver.position().y, hills(diver.position().x, diver.position().z) - 1);
    diver.destroy();
  }
}

TEST(Triggers, ReportEnterStayAndLeaveToBothSides) {
  spawnGround();
  Witness& zone =
      *spawnYaml("{name: Zone, BoxCollider: {size: [4, 4, 4], trigger: true}, Witness: }")
           .get<Witness>();
  Object& car = spawnYaml(R"(
    position: [0, 1, -4]
    Body: {useGravity: false, velocity: [0, 0, 5]}
    Witness:
    children: [{name: Bumper, CapsuleCollider: {height: 1.5}}])");
  Scene::runFor(2);
  // The zone is 4 m deep and the capsule has a radius of 0.5, so they overlap for 5 m, which is
  // one second or 50 steps; one of these is the "enter".
  EXPECT_NEAR(zone.heard["stay Bumper"], 49, 2);
  zone.heard.erase("stay Bumper");
  EXPECT_EQ(zone.heard, (std::map<std::string, int>{{"enter Bumper", 1}, {"leave Bumper", 1}}));
  EXPECT_EQ(car.get<Witness>()->heard["enter Zone"], 1);
  EXPECT_EQ(car.get<Witness>()->heard["leave Zone"], 1);
}

TEST(Triggers, AFastHookCatchesAThinWire) {
  Witness& wire =
      *spawnYaml("{BoxCollider: {size: [20, 1, 0.3], trigger: true}, Witness: }").get<Witness>();
  // At 1.6 m a step the hook stands at z = -1.0 and next at 0.6, but it touches the wire only
  // within 0.25 of 0, so no step ends in contact.
  spawnYaml(R"(
    position: [0, 0, -10.6]
    Body: {useGravity: false, velocity: [0, 0, 80]}
    children: [{name: Hook, SphereCollider: {radius: 0.1, trigger: true}}])");
  Scene::runFor(0.5f);
  EXPECT_EQ(wire.heard["enter Hook"], 1);
}

// Projectiles

Witness& fire(Vec3 from, Vec3 velocity) {
  Object& bullet = spawnYaml(R"(
    {name: Bullet, Body: {useGravity: false}, SphereCollider: {radius: 0.01, projectile: true}, Witness: })");
  bullet.setPosition(from);
  bullet.get<Body>()->velocity = velocity;
  return *bullet.get<Witness>();
}

TEST(Projectiles, NeverMissAThinWingThatCrossesAtSpeed) {
  Object& aircraft = spawnYaml(R"(
    Body: {useGravity: false, velocity: [150, 0, 0]}
    Witness:
    children: [{name: Wing, BoxCollider: {size: [0.5, 0.5, 0.3]}}])");
  constexpr int kShots = 60;
  for (int shot = 0; shot < kShots; ++shot) {
    const float range = 3 + 3.7f * static_cast<float>(shot);
    // The bullet shares the aircraft's sideways 150 and so stays in line with the wing. It goes
    // 16.4 m a step against a wing 0.3 thick. The last one starts 221 m off, 0.27 s away, which
    // the final half second covers.
    fire(aircraft.position() - kForward * range, {150, 0, 820});
    if (shot == kShots / 2) Scene::shiftOrigin({-500, 20, 0});
    Scene::runFrame();
  }
  Scene::runFor(0.5f);
  EXPECT_EQ(aircraft.get<Witness>()->heard["enter Bullet"], kShots);
  // The hits are reported, but a projectile does not push what it strikes.
  EXPECT_EQ(aircraft.get<Body>()->velocity, Vec3(150, 0, 0));
}

TEST(Projectiles, HitInOrderStandAtEachHitAndStopWhenDestroyed) {
  // The plates are made out of order, so the hits must be sorted by distance. All four lie between
  // 21 and 24 m and are crossed in a single step, from 16.4 to 32.8 m.
  for (const char* name : {"4", "2", "3", "1"}) {
    Object& plate = spawnYaml("{BoxCollider: {size: [1, 1, 0.1]}, Witness: }");
    plate.setName(name);
    plate.setPosition({0, 0, 20 + std::stof(name)});
  }
  Witness& bullet = fire({}, {0, 0, 820});
  bullet.get<Collider>()->ignore(Scene::find("1")->get<Collider>());
  std::string hits;
  bullet.whenEntering = [&](Collider& other) {
    hits += other.object().name();
    // During the callback the bullet stands at the plate's front face, 0.05 before its centre, not
    // at the end of the step.
    EXPECT_NEAR(bullet.object().position().z, other.object().position().z - 0.05f, 0.03f);
    // Plate 4 lies in the path of the same step, so destroying the bullet here must also drop the
    // hits still to come.
    if (hits.size() == 2) bullet.object().destroy();
  };
  Scene::runFor(0.2f);
  EXPECT_EQ(hits, "23");
  EXPECT_TRUE(Scene::find("4")->get<Witness>()->heard.empty());
}

TEST(Projectiles, StrikeAColliderThatTakesThePlaceOfAnIgnoredOneThatIsGone) {
  Object& plate = spawnYaml("{position: [0, 0, 20], BoxCollider: {size: [1, 1, 0.1]}, Witness: }");
  const detail::Handle ignored = plate.get<Collider>()->handle();
  Witness& bullet = fire({}, {0, 0, 820});
  // An ignore list that went by the handle's slot alone would let the bullet pass the newcomer as
  // well.
  bullet.get<Collider>()->ignore(plate.get<Collider>());
  plate.get<Collider>()->destroy();
  Scene::settle();
  // The newcomer is given the place in the table of handles that the ignored one left.
  const detail::Handle heir = plate.add<BoxCollider>().handle();
  // Unless the slot is used again, the rest of the test would prove nothing.
  ASSERT_EQ(heir.slot, ignored.slot);
  plate.get<BoxCollider>()->size = {1, 1, 0.1f};
  Scene::runFor(0.2f);
  EXPECT_EQ(plate.get<Witness>()->heard["enter Bullet"], 1);
}

TEST(Projectiles, ABombStaysWhereItLosesItsBody) {
  spawnLand(hills);
  Witness& bomb = fire({30, 200, 40}, {0, -170, 0});
  // The body goes while the bomb stands at the hit, so nothing may carry it on to the end of its
  // step, which is 3.4 m long at 170 m/s.
  bomb.whenEntering = [&](Collider&) { bomb.get<Body>()->destroy(); };
  Scene::runFor(2);
  EXPECT_NEAR(bomb.object().position().y, hills(30, 40), 2.5f);
  const auto ground = Physics::raycast(bomb.object().position(), -kUp);
  ASSERT_TRUE(ground);
  EXPECT_LT(ground->distance, 0.1f);
}

TEST(Projectiles, AShellThatMovesItselfIsSweptToo) {
  spawnYaml("{name: Armour, position: [0, 0, 100], BoxCollider: {size: [1, 1, 0.05]}}");
  Object& shell = spawnYaml("{SphereCollider: {radius: 0.05, projectile: true}, Witness: }");
  Witness& witness = *shell.get<Witness>();
  // The shell has no body, so these moves of 16 m are what is swept; the one from 96 to 112 passes
  // the plate at 100. Standing at the hit for the callback must not shorten the flight: 50 × 16 =
  // 800.
  witness.everyStep = [&] { shell.translate({0, 0, 16}); };
  witness.whenEntering = [&](Collider&) {
    EXPECT_TRUE(Physics::raycast(shell.position(), kForward, 1));
  };
  Scene::runFor(1);
  EXPECT_EQ(witness.heard, (std::map<std::string, int>{{"enter Armour", 1}, {"leave Armour", 1}}));
  EXPECT_NEAR(shell.position().z, 800, 0.01f);
}

// Queries

TEST(Queries, RaysAndSpheresFindEveryShapeWhereItWasJustPut) {
  const auto pyramid = std::make_shared<CollisionMesh>(CollisionMesh{
      {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1, 0}}, {0, 1, 3, 1, 2, 3, 2, 0, 3, 0, 2, 1}});
  struct Case {
    const char* yaml;
    float top;
  };
  // The second value is the height of the shape's top above its object at scale 2; for the first
  // box, (1 + 0.5) × 2 = 3.
  for (const auto& [yaml, top] :
       {Case{"BoxCollider: {center: [0, 1, 0]}", 3}, Case{"SphereCollider: {radius: 2}", 4},
        Case{"CapsuleCollider: {height: 5}", 5}, Case{"CapsuleCollider: {height: 5, axis: Z}", 1},
        Case{"MeshCollider: {convex: true}", 2}, Case{"MeshCollider: {}", 2},
        Case{"PlaneCollider: {}", 0}}) {
    SCOPED_TRACE(yaml);
    Object& object = spawnYaml(yaml);
    if (const auto collider = object.get<MeshCollider>()) collider->mesh = pyramid;
    // Queried once at the first place and size, so that the rays below show that later changes are
    // seen without a frame being run.
    EXPECT_TRUE(Physics::raycast({0, 50, 0}, -kUp));
    object.setLocalScale(Vec3(2));
    object.setPosition({100, 10, 0});

    // The direction has a length of 3, yet the distance is expected in metres. The 0.001 keeps the
    // ray off the exact tip of the pyramid.
    const auto hit = Physics::raycast({100, 5000, 0.001f}, {0, -3, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 10 + top, 0.05f);
    EXPECT_NEAR(hit->distance, 4990 - top, 0.05f);
    EXPECT_GT(hit->normal.y, 0.3f);
    EXPECT_FALSE(Physics::raycast({100, 5000, 0}, -kUp, 4900));
    // The centre is 1 m above the top, so a radius of 1.1 reaches the shape and 0.9 does not.
    EXPECT_EQ(Physics::overlapSphere({100, 11 + top, 0}, 1.1f).size(), 1U);
    EXPECT_EQ(Physics::overlapSphere({100, 11 + top, 0}, 0.9f).size(), 0U);
    object.setActive(false);
  }
}

TEST(Queries, RaysMeetTheLandWhereItsHeightIs) {
  const HeightField& field = *spawnLand(hills).get<HeightFieldCollider>()->field;
  RandomStream random;
  for (int i = 0; i < 500; ++i) {
    const Vec3 from(random.range(-400, 400), 100, random.range(-400, 400));
    const Vec3 slant = i % 2 ? horizontal(random.insideUnitSphere()) * 3.f : Vec3();
    // Odd rays slant and even ones go straight down; every tenth of them starts over a corner of
    // the 20 m grid.
    const auto hit = Physics::raycast(i % 10 ? from : glm::round(from / 20.f) * 20.f, slant - kUp);
    ASSERT_TRUE(hit) << i;
    // The field counts from its own corner, which lies 1000 m from the origin on both axes.
    EXPECT_NEAR(hit->point.y, field.heightAt(hit->point.x + 1000, hit->point.z + 1000), 0.02f);
    EXPECT_GT(hit->normal.y, 0);
    if (slant != Vec3()) continue;
    // A ray straight down is answered from the heights: it meets the land as a slanted one does.
    const auto leaning = Physics::raycast(hit->point + kUp * 100.f, Vec3(1e-4f, -1, 0));
    ASSERT_TRUE(leaning) << i;
    EXPECT_NEAR(leaning->distance, 100, 0.02f) << i;
    if (i % 10 == 0) continue;  // on a corner the slope is any of its triangles'
    EXPECT_LT(distance(leaning->normal, hit->normal), 1e-3f) << i;
  }
}

TEST(Queries, ChooseByTheChildsOwnLayerAtAnySize) {
  spawnLand([](float, float) { return -100; });
  Object& aircraft = spawnYaml(R"(
    name: Aircraft
    layer: 13
    Body: {useGravity: false, velocity: [0, 0, 200]}
    BoxCollider:
    children:
      - {name: Spot, layer: 5, position: [3, 0, 0], SphereCollider: {trigger: true}}
      - {name: Wheel, layer: 25, position: [6, 0, 0], WheelCollider: })");
  fire({0, 5, 0}, {});
  Scene::runFor(0.25f);
  // The motionless bullet at (0, 5, 0) is not in the list: queries leave projectiles out.
  EXPECT_EQ(names(Physics::overlapSphere({}, 100000)), "Land Aircraft Spot Wheel ");
  EXPECT_EQ(names(Physics::overlapSphere({}, 100000, layerBit(5) | layerBit(8))), "Land Spot ");
  EXPECT_EQ(names(Physics::overlapSphere(aircraft.child(0).position(), 0.0005f)), "Spot ");

  const Vec3 abeam = aircraft.position() + kRight * 20.f;
  const auto firstHit = [&](LayerMask layers, Triggers triggers) {
    return Physics::raycast(abeam, -kRight, 50, layers, triggers).value().collider->object().name();
  };
  // The wheel at x = 6 is nearer to the start of the ray than Spot at 3, but the ray passes it by.
  EXPECT_EQ(firstHit(kAllLayers, Triggers::Include), "Spot");
  EXPECT_EQ(firstHit(kAllLayers, Triggers::Skip), "Aircraft");
  EXPECT_EQ(firstHit(layerBit(13), Triggers::Include), "Aircraft");
  // A ray that starts inside a box does not hit that box.
  EXPECT_FALSE(Physics::raycast(aircraft.position(), kForward));

  aircraft.child(0).setLocalPosition({0, 40, 0});
  EXPECT_EQ(names(Physics::overlapSphere(aircraft.position() + kUp * 40.f, 1)), "Spot ");

  // A part that leaves the body, or changes its layer, is looked for as it now is.
  aircraft.child(0).get<SphereCollider>()->setEnabled(false);
  EXPECT_EQ(names(Physics::overlapSphere({}, 100000, layerBit(25))), "Wheel ");
  aircraft.child(1).setLayer(8);
  EXPECT_EQ(names(Physics::overlapSphere({}, 100000, layerBit(5) | layerBit(8))), "Land Wheel ");
  EXPECT_EQ(names(Physics::overlapSphere({}, 100000, layerBit(25))), "");
}

TEST(CharacterController, LandsWalksUpHillSlidesAlongAWallAndEntersTriggers) {
  spawnLand([](float x, float) { return x * 0.2f; });
  spawnYaml("{position: [10, 0, 0], BoxCollider: {size: [1, 20, 100]}}");
  spawnYaml("{name: Zone, position: [5, 0, 5], SphereCollider: {radius: 3, trigger: true}}");
  Object& soldier = spawnYaml("{position: [0, 3, 0], CharacterController: , Witness: }");
  CharacterController& controller = *soldier.get<CharacterController>();
  soldier.get<Witness>()->everyFrame = [&] { controller.move(Vec3(3, -3, 3) * Clock::delta()); };
  Scene::runFor(0.2f);
  EXPECT_FALSE(controller.grounded());
  Scene::runFor(4.8f);
  EXPECT_TRUE(controller.grounded());
  // The wall's near face is at x = 9.5 and the soldier stops about 0.4 short of it, while z goes
  // on unhindered to 3 × 5 = 15.
  EXPECT_TRUE(isNear(soldier.position(), {9.1f, 2.8f, 15}, 0.2f));
  EXPECT_EQ(soldier.get<Witness>()->heard["enter Zone"], 1);
}

}  // namespace
}  // namespace skyrend
