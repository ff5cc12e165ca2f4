/*
 * Checks the nearest-neighbour query twice: against a table of small cases placed around a cube's
 * edge, and against a plain scan of a random crowd. Both tests build their search through one
 * helper, which adds all positions and sorts before anything is asked.
 */
#include "game/ai/mission/neighbour_search.h"

#include <random>

namespace skyrend {
namespace {

constexpr float kWatched = NeighbourSearch::kWatched;

NeighbourSearch searchOver(const std::vector<Vec3>& positions) {
  NeighbourSearch search;
  // Each velocity is half its position, so a test can tell that the position and velocity it gets
  // back belong to the same entry.
  for (const Vec3 position : positions) search.add({position, position * 0.5f});
  search.sort();
  return search;
}

TEST(NeighbourSearch, FindsTheNearestAcrossTheEdgesOfItsCubesAndNoneBeyondWatchingDistance) {
  const struct {
    const char* what;
    std::vector<Vec3> others;
    std::optional<Vec3> nearest;
  } cases[] = {
      {"alone", {}, std::nullopt},
      {"just across a cube's edge", {{kWatched + 1, 0, 0}}, Vec3(kWatched + 1, 0, 0)},
      {"across a corner", {{kWatched + 1, kWatched + 1, kWatched + 1}}, std::nullopt},
      {"at watching distance", {{kWatched - 1 + kWatched, 0, 0}}, std::nullopt},
      {"the nearer of two",
       {{kWatched + 100, 0, 0}, {kWatched - 50, 0, 0}},
       Vec3(kWatched - 50, 0, 0)},
      {"of two as near, the first",
       {{kWatched - 20, 0, 0}, {kWatched - 1, 0, 19}},
       Vec3(kWatched - 20, 0, 0)},
      {"just below, in a cube of negative numbers",
       {{kWatched - 1, -5, 0}},
       Vec3(kWatched - 1, -5, 0)},
  };
  // One short of kWatched, so {kWatched + 1, 0, 0} is 2 away. The case at watching distance is
  // exactly kWatched away and must not count, and the tied pair are both 19 away, one along x and
  // one along z.
  const Vec3 here{kWatched - 1, 0, 0};
  for (const auto& [what, others, nearest] : cases) {
    // The pilot who asks is in the search himself, so "alone" also checks that he isn't his own
    // neighbour.
    std::vector<Vec3> all{here};
    all.insert(all.end(), others.begin(), others.end());
    const auto found = searchOver(all).nearestTo(here);
    EXPECT_EQ(found.has_value(), nearest.has_value()) << what;
    if (found && nearest) {
      EXPECT_EQ(found->position, *nearest) << what;
      EXPECT_EQ(found->velocity, *nearest * 0.5f) << what;
    }
  }
}

TEST(NeighbourSearch, AgreesWithAComparisonOfEveryPairInACrowdAndWithOneThatIsNowhere) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-1500, 1500);
  std::vector<Vec3> crowd;
  for (int i = 0; i < 300; ++i) crowd.push_back({place(random), place(random) / 5, place(random)});
  const auto everyPair = [&](Vec3 from) {
    std::optional<Vec3> best;
    float nearest = kWatched;
    for (const Vec3 other : crowd) {
      const float away = distance(other, from);
      if (away == 0 || away >= nearest) continue;
      nearest = away;
      best = other;
    }
    return best;
  };
  const auto agrees = [&](const char* what) {
    const NeighbourSearch search = searchOver(crowd);
    for (const Vec3 pilot : crowd) {
      const auto found = search.nearestTo(pilot);
      const auto expected = everyPair(pilot);
      // A failed ASSERT leaves only this lambda, so the other crowd is still tried.
      ASSERT_EQ(found.has_value(), expected.has_value()) << what;
      if (found) {
        ASSERT_EQ(found->position, *expected) << what;
      }
    }
  };
  agrees("all in place");
  crowd.insert(crowd.begin() + 100, Vec3(std::numeric_limits<float>::quiet_NaN()));
  agrees("one that is nowhere");
}

}  // namespace
}  // namespace skyrend
