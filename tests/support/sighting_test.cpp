#include "support/sighting.h"

#include "drive/driver.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr float kLookEvery = Clock::kStep;  // s

/// He sits 300 m behind and below an enemy that crosses his nose at 100 m/s while he flies at
/// 80 m/s, for three seconds. Half way the world shifts by some kilometres about the camera, as it
/// does in a long flight: that moves what he sees and where he is alike, and tells him nothing of
/// how the enemy goes.
TEST(Sighting, JudgesAnEnemysSpeedCourseAndRangeFromWhereHeSawItThroughAShiftOfTheWorld) {
  Driver driver({.firstScene = "empty"});
  Object& enemy = Scene::create("Enemy");
  const Vec3 enemyVelocity(100, 0, 0), ownVelocity(0, 0, 80);
  enemy.setPose({-150, 50, 300}, fromEuler(0, 90, 0));
  Vec3 eye;
  Sighting sighting(7);
  sighting.look(0, enemy, eye, ownVelocity);
  EXPECT_FALSE(sighting.velocity()) << "he told its motion at a glance";
  EXPECT_EQ(sighting.closing(), 0);

  const Vec3 shift(-4000, 0, 2500);
  for (float t = kLookEvery; t < 3; t += kLookEvery) {
    const Vec3 shifted = t > 1.5f ? shift : Vec3();
    eye = ownVelocity * t + shifted;
    enemy.setPosition(Vec3(-150, 50, 300) + enemyVelocity * t + shifted);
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

}  // namespace
}  // namespace skyrend
