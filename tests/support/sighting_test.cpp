#include "support/sighting.h"

#include "drive/driver.h"
#include "engine/content/library.h"
#include "engine/loop/seen_line.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/veil.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr float kLookEvery = Clock::kStep;  // s

/// The view he sees through, from his eye towards the point.
Object& view(Vec3 eye, Vec3 towards) {
  Object& camera = Scene::create("View");
  camera.setTag("MainCamera");
  camera.add<Camera>();
  camera.setPosition(eye);
  camera.lookAt(towards);
  return camera;
}

/// An aircraft about a fighter's size: 11 m across its wings, 9 m long and 2 m high.
Object& fighter(const char* name) {
  Object& aircraft = Scene::create(name);
  aircraft.setLocalScale({11, 2, 9});
  MeshRenderer::addTo(aircraft, Library<Mesh>::get("meshes/cube"), Material::unlit(colors::kBlack));
  return aircraft;
}

/// A runway 1500 m long, from the origin along z.
SeenLine& runwayLine() {
  auto& line = Scene::create("Field").add<SeenLine>();
  line.what = "runway";
  line.to = {0, 0, 1500};
  return line;
}

/// He sits 300 m behind and below an enemy that crosses his nose at 100 m/s while he flies at
/// 80 m/s, for three seconds. Half way the world shifts by some kilometres about the camera, as it
/// does in a long flight: that moves what he sees and where he is alike, and tells him nothing of
/// how the enemy goes.
TEST(Sighting, JudgesAnEnemysSpeedCourseAndRangeFromWhereHeSawItThroughAShiftOfTheWorld) {
  Driver driver({.firstScene = "empty"});
  Object& enemy = fighter("Enemy");
  const Vec3 enemyVelocity(100, 0, 0), ownVelocity(0, 0, 80);
  enemy.setPose({-150, 50, 300}, fromEuler(0, 90, 0));
  Vec3 eye;
  Object& camera = view(eye, enemy.position());
  // As closely as a marker's label would tell him the range.
  Sighting sighting(7, {.sizeError = 0.05f});
  sighting.look(0, enemy, eye, ownVelocity);
  EXPECT_FALSE(sighting.velocity()) << "he told its motion at a glance";
  EXPECT_EQ(sighting.closing(), 0);

  const Vec3 shift(-4000, 0, 2500);
  for (float t = kLookEvery; t < 3; t += kLookEvery) {
    const Vec3 shifted = t > 1.5f ? shift : Vec3();
    eye = ownVelocity * t + shifted;
    enemy.setPosition(Vec3(-150, 50, 300) + enemyVelocity * t + shifted);
    // He keeps his eye on it.
    camera.setPosition(eye);
    camera.lookAt(enemy.position());
    sighting.look(t, enemy, eye, ownVelocity);
    if (t < 1) continue;
    const std::optional<Vec3> velocity = sighting.velocity();
    ASSERT_TRUE(velocity) << "at " << t << " s";
    ASSERT_NEAR(length(*velocity - enemyVelocity), 0, 15) << "at " << t << " s";
  }
  const float range = distance(enemy.position(), eye);
  EXPECT_NEAR(sighting.range(), range, 0.15f * range);
  EXPECT_NEAR(distance(sighting.position(), enemy.position()), 0, 0.15f * range);
  EXPECT_NEAR(angleBetween(sighting.course(), normalized(enemyVelocity)), 0, 10);
  EXPECT_LT(sighting.closing(), 0) << "it draws away from him as it crosses";

  // Another enemy he sees afresh.
  Object& other = Scene::create("Other");
  sighting.look(3, other, eye, ownVelocity);
  EXPECT_EQ(sighting.aircraft(), &other);
  EXPECT_FALSE(sighting.velocity());
}

/// He watches an enemy that flies level ahead of him until it goes into a cloud, and then behind
/// his view. Meanwhile he pictures it going on as he saw it go for a few seconds, and then goes by
/// that place, wherever it has gone; he sees it again at his first glance over the picture after it
/// comes out, and must watch it a moment before he can tell again how it moves.
TEST(Sighting, GoesByWhereHeLastSawAnEnemyThatTheCloudOrTheViewHides) {
  Driver driver({.firstScene = "empty"});
  Object& enemy = fighter("Enemy");
  const Vec3 enemyVelocity(0, 0, 90), ownVelocity(0, 0, 80);
  Vec3 eye;
  enemy.setPosition({0, 20, 400});
  Object& camera = view(eye, enemy.position() + Vec3(0, 0, 1000));
  const Vec3 cloud(0, 20, 700);  // m: where the cloud begins, on its way
  const Veil veil([&](Vec3, Vec3 point) { return point.z > cloud.z && point.z < cloud.z + 300; });
  Sighting sighting(3);
  constexpr float kGlancesOver = 0.25f;  // s: his glances over the picture come so far apart
  std::optional<Vec3> lastSeen, pictured, wentIn;
  for (float t = 0; t < 12; t += kLookEvery) {
    eye = ownVelocity * t;
    camera.setPosition(eye);
    enemy.setPosition(Vec3(0, 20, 400) + enemyVelocity * t);
    sighting.look(t, enemy, eye, ownVelocity);
    const bool inTheCloud = enemy.position().z > cloud.z && enemy.position().z < cloud.z + 300;
    const float outBy = enemy.position().z - (cloud.z + 300);  // m past the cloud
    if (!(outBy > 0 && outBy < enemyVelocity.z * kGlancesOver)) {
      ASSERT_EQ(sighting.inSight(), !inTheCloud) << "at " << t << " s";
    }
    if (!inTheCloud) {
      lastSeen = sighting.position();
      continue;
    }
    if (sighting.unseenFor() < 3) continue;
    if (!pictured) {
      pictured = sighting.position();
      wentIn = lastSeen;
    }
    ASSERT_LT(distance(sighting.position(), *pictured), 1) << "at " << t << " s";
  }
  ASSERT_TRUE(pictured);
  EXPECT_NEAR(distance(*pictured, *wentIn), 3 * length(enemyVelocity), 40)
      << "he did not picture it going on as it went";
  EXPECT_TRUE(sighting.velocity()) << "out of the cloud, he watched it long enough to judge it";

  // Behind him, it is out of his view.
  const Vec3 before = sighting.position();
  enemy.setPosition(eye - Vec3(0, 0, 300));
  sighting.look(12, enemy, eye, ownVelocity);
  EXPECT_FALSE(sighting.inSight());
  EXPECT_LT(distance(sighting.position(), before), 5) << "he saw it behind him";

  // A new one that he has not yet seen he knows nothing of.
  Object& other = Scene::create("Other");
  other.setPosition(eye - Vec3(0, 0, 500));
  sighting.look(12.5, other, eye, ownVelocity);
  EXPECT_FALSE(sighting.seen());
}

/// A patch of foam some metres across he makes out a few hundred metres off, not kilometres off,
/// nor behind him or in a cloud.
TEST(Sighting, MakesOutASmallThingOnlyNearEnoughInHisView) {
  Driver driver({.firstScene = "empty"});
  view({}, {0, 0, 1000});
  constexpr float kAcross = 5;  // m
  EXPECT_TRUE(Sighting::makesOut({0, -20, 300}, kAcross));
  EXPECT_FALSE(Sighting::makesOut({0, -20, 8000}, kAcross)) << "a speck under a pixel";
  EXPECT_TRUE(Sighting::makesOut({0, -20, 8000}, 100.f)) << "a large thing as far off";
  EXPECT_FALSE(Sighting::makesOut({0, -20, -300}, kAcross)) << "behind him";
  const Veil veil([](Vec3, Vec3 point) { return point.z > 250 && point.z < 350; });
  EXPECT_FALSE(Sighting::makesOut({0, -20, 300}, kAcross)) << "in the cloud";
}

/// A fighter that covers some twenty pixels 333 m off he always sees; one a few kilometres off,
/// a speck of a pixel or two, only at some glances, and at fewer against the land or the sea than
/// against the sky; one too far off to cover a pixel, or than its parts are drawn to, never.
TEST(Sighting, MakesOutAnAircraftOnlyOnceThePictureShowsItLargeEnough) {
  Driver driver({.firstScene = "empty"});
  Object& enemy = fighter("Enemy");
  Object& camera = view({}, kForward);
  // Its span across the picture's height, under the view's field of view.
  enemy.setPosition({0, 0, 333});
  const float pixelsPerRadian =
      Camera::main()->pixelRect().height / (2 * tanDeg(Camera::main()->fieldOfView / 2));
  EXPECT_NEAR(Sighting::pixelsAcross(enemy), 11.f / 333 * pixelsPerRadian, 1);

  const auto seenAtGlances = [&](float range, float elevation) {
    enemy.setPosition(fromEuler(-elevation, 0, 0) * kForward * range);
    camera.lookAt(enemy.position());
    Sighting sighting(5);
    int seen = 0, glances = 0;
    for (double t = 0; t < 100; t += 0.25, ++glances) seen += sighting.picks(enemy, t) ? 1 : 0;
    return static_cast<float>(seen) / static_cast<float>(glances);
  };
  struct Case {
    const char* what;
    float range, elevation;  // m, and degrees above the horizon
    float least, most;       // of his glances that show it to him
  };
  for (const Case& row :
       {Case{"close in", 333, 5, 1, 1}, Case{"a few pixels against the sky", 1500, 5, 1, 1},
        Case{"as large against the sea", 1500, -5, 0.2f, 0.9f},
        Case{"a speck against the sky", 3500, 5, 0.1f, 0.9f},
        Case{"under a pixel", 9000, 5, 0, 0}}) {
    SCOPED_TRACE(row.what);
    const float seen = seenAtGlances(row.range, row.elevation);
    EXPECT_GE(seen, row.least);
    EXPECT_LE(seen, row.most);
  }
  EXPECT_LT(seenAtGlances(3500, -5), seenAtGlances(3500, 5)) << "the sea made it stand out more";

  // Drawn only nearer than 1 km, as a level of detail is, it shows him nothing beyond.
  enemy.get<MeshRenderer>()->maxDistance = 1000;
  EXPECT_EQ(seenAtGlances(1500, 5), 0);
  EXPECT_EQ(seenAtGlances(600, 5), 1);
}

/// Which way an enemy points he reads from how its wings and fuselage lie: a few degrees off close
/// in, and far worse once it has shrunk to a speck a few kilometres off.
TEST(Sighting, MisjudgesWhichWayAnEnemyPointsTheMoreTheFurtherOffItIs) {
  Driver driver({.firstScene = "empty"});
  Object& enemy = fighter("Enemy");
  Object& camera = view({}, kForward);
  const auto typicalError = [&](float range) {
    enemy.setPose({0, 0, range}, fromEuler(0, 90, 0));
    camera.lookAt(enemy.position());
    Sighting sighting(3);
    float off = 0;
    constexpr int kLooks = 600;  // one a second for ten minutes, over which his errors wander
    for (int look = 0; look < kLooks; ++look) {
      sighting.look(look, enemy, {}, {});
      off += angleBetween(sighting.pointing(), enemy.forward());
    }
    return off / kLooks;
  };
  const float near = typicalError(150), far = typicalError(3000);
  EXPECT_LT(near, 6) << "close in its aspect tells him well which way it points";
  EXPECT_GT(far, 4 * near) << "a speck tells him hardly more than where it is";
}

/// He comes down a 4 degree slope towards a runway 1500 m long, from 4 km short of it, and sees its
/// ends as the picture draws them: the farther off, the more roughly, but close in to within a few
/// metres, and a shift of the world moves what he takes it to be with it. Once he looks away he
/// goes by where he saw it last; the way he lands picks the end he comes in over.
TEST(Sighting, JudgesWhereARunwayLiesFromItsEndsInThePicture) {
  Driver driver({.firstScene = "empty"});
  SeenLine& line = runwayLine();
  const Vec3 landing = kForward;
  EXPECT_EQ(RunwaySighting::nearest({30, 0, 700}, 100).get(), &line);
  EXPECT_FALSE(RunwaySighting::nearest({300, 0, 700}, 100));
  EXPECT_NEAR(RunwaySighting::shareAlong(line, landing, {0, 0, 300}), 0.2f, 1e-4f);
  EXPECT_NEAR(RunwaySighting::shareAlong(line, -landing, {0, 0, 300}), 0.8f, 1e-4f);

  RunwaySighting runway(5);
  const auto eyeAt = [](float short_) { return Vec3(0, short_ * tanDeg(4), -short_); };
  Object& camera = view(eyeAt(4000), {0, 0, 300});
  float worstFar = 0, worstNear = 0;
  for (float t = 0; t < 40; t += 0.1f) {
    const float short_ = 4000 - 90 * t;
    camera.setPosition(eyeAt(short_));
    runway.look(t, line, landing, eyeAt(short_));
    ASSERT_TRUE(runway.seen());
    const float off = distance(runway.along(0), Vec3());
    (short_ > 2000 ? worstFar : worstNear) = std::max(short_ > 2000 ? worstFar : worstNear, off);
    ASSERT_NEAR(runway.heading(), 0, 3) << "at " << short_ << " m";
  }
  EXPECT_GT(worstFar, 5) << "he judged the runway exactly from afar";
  EXPECT_LT(worstFar, 200);
  EXPECT_LT(worstNear, 0.05f * 2000) << "closer in, he judged no better";
  const Vec3 close = eyeAt(400);
  camera.setPosition(close);
  runway.look(40, line, landing, close);
  EXPECT_LT(distance(runway.along(0), Vec3()), 15) << "400 m short, he misjudged the end";

  // The world shifts about the camera: the runway he sees moves with it.
  const Vec3 shift(3000, 0, -2000);
  const Vec3 before = runway.along(0.2f);
  line.object().setPosition(shift);
  camera.setPosition(close + shift);
  runway.look(40, line, landing, close + shift);
  EXPECT_LT(distance(runway.along(0.2f), before + shift), 1);

  // He looks away and flies on: he goes by where he saw it, however he misjudges it by now.
  camera.lookAt(close + shift - kForward * 100.f);
  const Vec3 seen = runway.along(0.2f);
  for (float t = 40; t < 60; t += 0.5f) runway.look(t, line, landing, close + shift);
  EXPECT_EQ(runway.along(0.2f), seen);
}

/// Before the picture first shows him a runway, he knows where it lies only if he took off from
/// it; after an air start he must find it first.
TEST(Sighting, KnowsARunwayBeforeHeSeesItOnlyIfHeTookOffFromIt) {
  Driver driver({.firstScene = "empty"});
  SeenLine& line = runwayLine();
  const Vec3 eye(0, 300, -3000);
  view(eye, eye - kForward * 100.f);  // looking away from it
  for (const bool tookOff : {false, true}) {
    SCOPED_TRACE(tookOff ? "took off from it" : "an air start");
    RunwaySighting runway(3);
    if (tookOff) runway.remember(line);
    runway.look(0, line, kForward, eye);
    EXPECT_FALSE(runway.seen());
    EXPECT_EQ(runway.known(), tookOff);
    if (tookOff) {
      EXPECT_LT(distance(runway.along(0), Vec3()), 200);
    }
  }
}

}  // namespace
}  // namespace skyrend
