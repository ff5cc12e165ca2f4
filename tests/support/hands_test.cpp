#include "support/hands.h"

#include "drive/driver.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "support/key_watch.h"

namespace skyrend {
namespace {

/// The pilot moves his hands in every step; here nothing is wanted of the stick.
void moveFor(Hands& hands, float seconds) {
  const float end = Clock::now() + seconds;
  while (Clock::now() < end) {
    hands.move({});
    Scene::runFrame();
  }
}

/// A button tapped by a key stays down as long as a person's finger would: never a single frame,
/// which a button that acts as it is let go of might miss, and for clumsy hands never the same
/// length twice.
TEST(Hands, ATapHoldsTheButtonForAPersonsPress) {
  struct Case {
    Hands::Kind kind;
    float shortest, longest;  ///< s
  };
  for (const Case& row : {Case{Hands::Kind::Keys, Hands::kShortest, Hands::kTap + 0.05f},
                          Case{Hands::Kind::Clumsy, Hands::kShortest, Hands::kLongestTap + 0.05f},
                          Case{Hands::Kind::Mouse, Hands::kShortest, Hands::kLongestTap + 0.05f}}) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    Driver driver({.firstScene = "empty"});
    const KeyWatch& watch = KeyWatch::on("G");
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      Hands hands(row.kind, seed);
      hands.tap("Gear Button");
      moveFor(hands, 0.6f);
      hands.letGo();
    }
    ASSERT_EQ(watch.presses.size(), 5u);
    for (const float seconds : watch.presses) {
      EXPECT_GE(seconds, row.shortest);
      EXPECT_LE(seconds, row.longest);
    }
    if (row.kind != Hands::Kind::Keys) {
      EXPECT_GT(std::set(watch.presses.begin(), watch.presses.end()).size(), 2u);
    }
  }
}

/// Slow fingers go by where they reckon they have put the stick, which no screen shows: a rudder
/// that something else holds over they know nothing of, and leave alone.
TEST(Hands, ClumsyKeysGoByWhereTheyPutTheStick) {
  using Panel = AdvancedTouchControlController;
  Driver driver({.firstScene = "empty"});
  const KeyWatch& left = KeyWatch::on("Q");
  const KeyWatch& right = KeyWatch::on("E");
  Hands hands(Hands::Kind::Clumsy);
  for (double end = Clock::now() + 2; Clock::now() < end;) {
    Panel::rudderControl = -0.3f;
    hands.move({});
    Scene::runFrame();
  }
  EXPECT_TRUE(left.presses.empty() && right.presses.empty()) << "it pushed a pedal it never moved";
}

TEST(Hands, LettingGoLiftsATappedButton) {
  Driver driver({.firstScene = "empty"});
  const KeyWatch& watch = KeyWatch::on("G");
  Hands hands(Hands::Kind::Clumsy);
  hands.tap("Gear Button");
  Scene::runFrame();
  hands.letGo();
  Scene::runFor(0.1f);
  EXPECT_EQ(watch.presses.size(), 1u) << "the key stayed down";
}

}  // namespace
}  // namespace skyrend
