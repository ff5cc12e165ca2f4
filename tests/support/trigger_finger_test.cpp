#include "support/trigger_finger.h"

#include "drive/driver.h"
#include "support/hands.h"
#include "support/test.h"

namespace skyrend {
namespace {

constexpr double kLookEvery = 0.05;  // s, as the newcomer looks while he fights
constexpr float kCone = 3;           // degrees
constexpr double kLate = Hands::kReaction;

/// The times at which the finger goes down or comes up, over four seconds of looks at a sight that
/// lies `off(t)` degrees from the enemy, who is `second` from `switchAt` s on.
std::vector<double> presses(const std::function<Vec2(double)>& off, const Object* first = nullptr,
                            const Object* second = nullptr, double switchAt = kInfinity) {
  TriggerFinger finger;
  std::vector<double> changes;
  bool held = false;
  for (double t = 0; t < 4; t += kLookEvery) {
    if (finger.look(t, {t < switchAt ? first : second, off(t), kCone}) != held) {
      held = !held;
      changes.push_back(t);
    }
  }
  return changes;
}

Vec2 sweptAcross(double t, float below) { return {8 - 10 * static_cast<float>(t), below}; }

/// He answers what he saw a reaction time ago: on an enemy held steadily in the sight he fires
/// late, and once it drifts off he lets go late. Sweeping the sight onto it, he fires before what
/// he saw was on it, so that his shortest burst meets the sight coming on; sweeping it past
/// beside it, he never fires.
TEST(TriggerFinger, AnswersWhatHeSawAReactionTimeAgoAndPressesAheadOfAClosingSight) {
  const std::vector<double> held =
      presses([](double t) { return Vec2(t >= 1 && t < 2 ? 1 : 8, 0); });
  ASSERT_EQ(held.size(), 2u);
  EXPECT_NEAR(held[0], 1 + kLate, kLookEvery);
  EXPECT_NEAR(held[1], 2 + kLate, kLookEvery);

  const std::vector<double> onto = presses([](double t) { return sweptAcross(t, 0); });
  const double comesOn = (8 - kCone) / 10.0;
  ASSERT_FALSE(onto.empty());
  EXPECT_LE(onto[0], comesOn) << "he waited to see it on";
  EXPECT_GE(onto[0], comesOn - Hands::kShortest - kLookEvery) << "his burst was over by then";

  EXPECT_EQ(presses([](double t) { return sweptAcross(t, -5); }), std::vector<double>());
}

/// What he saw of one enemy tells him nothing of the next he turns to.
TEST(TriggerFinger, ANewEnemyIsSeenAfreshAReactionTimeLate) {
  Driver driver({.firstScene = "empty"});
  const Object& first = Scene::create("First");
  const Object& second = Scene::create("Second");
  const std::vector<double> changes =
      presses([](double) { return Vec2(1, 0); }, &first, &second, 2);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_NEAR(changes[0], kLate, kLookEvery);
  EXPECT_NEAR(changes[1], 2, kLookEvery);
  EXPECT_NEAR(changes[2], 2 + kLate, kLookEvery);
}

}  // namespace
}  // namespace skyrend
