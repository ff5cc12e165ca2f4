/*
 * Plays whole battles with computer-flown aircraft and judges them by their outcome: dogfights, an
 * attack on the player, a level bombing raid and a dive-bombing run. Each test sets up a Battle,
 * adds groups or vehicles, and then polls the aircraft's brains while simulated time runs.
 * Aircraft and targets can vanish at any moment, so they are held by Ref, and an empty Ref counts
 * as a result in itself. Whatever must be known about a lost aircraft therefore has to be recorded
 * while it still exists. Thresholds are loose because the course of a fight varies.
 */
#include <set>

#include "engine/physics/physics.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/simple/ai_fixed_wing_aircraft.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/sea_level.h"
#include "game/core/surroundings.h"
#include "game/flight/sim_aircraft.h"
#include "support/ai_group.h"
#include "support/battle.h"

namespace skyrend {
namespace {

using Mode = ActionManager_AI::AIMODE;
using enum WP_ACTION;

/// The player looks on from a tank, which no fighter cares about.
Battle::Setup onlooker(int seed = 1) {
  return {.vehicle = "US_TANK_M3_STUART",
          .type = AircraftType::tank,
          .difficulty = GameDiffMode::Hard,
          .driver = {.seed = static_cast<std::uint64_t>(seed)}};
}

/// What became of every computer-flown aircraft.
class FlightLog {
 public:
  // OtherLoss takes in both an undamaged aircraft lost from height and a damaged one that no enemy
  // was seen to hit.
  enum class Fate { Flying, ShotDown, OtherLoss, IntoTheGroundUndamaged };
  struct Flight {
    Ref<ActionManager_AI> brain;
    int side = kNoSide;
    Fate fate = Fate::Flying;
    float health = 100;
    bool low = false, hitByEnemy = false, heldSlot = false, attacked = false;
  };

  void watch(float seconds) {
    constexpr float kGlance = 0.25f;
    for (float time = 0; time < seconds; time += kGlance) {
      Scene::runFor(kGlance);
      // The roll is taken every fifth second, so aircraft that join later are followed too. The
      // exact comparison works because steps of 0.25 add up without rounding.
      if (wrap(time, 5) == 0) enlist();
      for (Flight& flight : flights) {
        if (flight.fate == Fate::Flying) follow(flight);
      }
    }
  }

  template <class Condition>
  int count(Condition condition) const {
    return static_cast<int>(std::ranges::count_if(flights, condition));
  }
  int count(Fate fate) const {
    return count([fate](const Flight& flight) { return flight.fate == fate; });
  }

  std::vector<Flight> flights;

 private:
  void enlist() {
    for (const auto brain : Scene::all<ActionManager_AI>()) {
      if (std::ranges::count(flights, brain, &Flight::brain) > 0) continue;
      flights.push_back({brain, brain->simDamage->mySide});
    }
  }

  static void follow(Flight& flight) {
    const Ref<ActionManager_AI> brain = flight.brain;
    // This test comes first because the brain may be gone; the verdict then rests on what earlier
    // glances recorded. A fighter shot down to 70% at 500 m keeps that 70 as it falls below 60 m,
    // and counts as ShotDown.
    if (!brain || isDowned(brain->aircraftRoot())) {
      // A few holes neither excuse a crash nor make a kill.
      if (flight.health > 90) {
        flight.fate = flight.low ? Fate::IntoTheGroundUndamaged : Fate::OtherLoss;
      } else {
        flight.fate = flight.hitByEnemy ? Fate::ShotDown : Fate::OtherLoss;
      }
      return;
    }
    // What the ground itself does to it does not count as damage.
    flight.low = brain->aircraft->altitudeAGL < 60;
    if (!flight.low) flight.health = brain->simDamage->health_percent;
    // Once set, the flag stays, even if the last damage later comes from elsewhere.
    flight.hitByEnemy |= brain->simDamage->lastDamageBySide == opposingSide(flight.side);
    flight.attacked |= brain->currentMode == Mode::ATTACK;
    const Ref<Object> slot = brain->tFormationPosition;
    flight.heldSlot |= slot && distance(slot->position(), brain->object().position()) < 15;
  }
};

class JourneyAiDogfight : public testing::TestWithParam<int> {};

TEST_P(JourneyAiDogfight, FourAgainstFourFormUpFightAndShootEachOtherDown) {
  Battle battle(onlooker(GetParam()));
  // Counted from each group's start along its heading, the patrol point 16000 ahead is z = -4000
  // for both sides, so their routes bring them together.
  const std::vector<RoutePoint> route{{{0, 0, 10000}}, {{0, 0, 16000}, PATROL}, {{4000, 0, 13000}}};
  addAiGroup("Allies", AIUnit::UK_SPIT_MK1A, 4, {-3000, 3000, -20000}, 0, route);
  addAiGroup("Axis", AIUnit::NAZI_BF_109E, 4, {-3000, 3000, 12000}, 180, route);

  FlightLog log;
  log.watch(600);
  ASSERT_GE(log.flights.size(), 8u);
  EXPECT_GE(log.count([](const auto& flight) { return flight.heldSlot; }), 6);
  EXPECT_GE(log.count([](const auto& flight) { return flight.attacked; }), 8);
  for (const int side : {kAllies, kAxis}) {
    EXPECT_GE(
        log.count([side](const auto& flight) { return flight.side == side && flight.hitByEnemy; }),
        2);
  }
  EXPECT_GE(log.count(FlightLog::Fate::ShotDown), 3);
  // Fewer than one in ten may fly into the ground unhurt: with eight flights none may, and one is
  // allowed from eleven on.
  EXPECT_LT(10 * log.count(FlightLog::Fate::IntoTheGroundUndamaged), std::ssize(log.flights));
}

INSTANTIATE_TEST_SUITE_P(Journey, JourneyAiDogfight, testing::Range(1, 6));

TEST(Journey, FightersFindAPlayerWhoFliesStraightOnAndShootHim) {
  Battle battle;
  const Ref<SimDamagablePart> player = Battle::player().get<SimDamagablePart>();
  // The spot is 9000 ahead of the player, 1500 to the side and 500 higher. Subtracting the
  // sea-level origin turns scene coordinates, which can shift, into the fixed ones; the added 180°
  // makes the fighters come head-on.
  const Vec3 place = Battle::player().pointToWorld({1500, 500, 9000}) - seaLevelOrigin();
  addAiGroup("Axis", AIUnit::NAZI_BF_109E, 2, place, Battle::player().euler().y + 180,
             {{{0, 0, 6000}, PATROL}, {{3000, 0, 0}}});
  // A player already destroyed counts as hit, and testing for that first keeps the empty reference
  // from being read.
  battle.waitUntil([&] { return !player || player->lastDamageBySide == kAxis; }, 180,
                   "he was never hit");
}

Vec3 groundAt(float x, float z) {
  return Physics::raycast(seaLevelOrigin() + Vec3(x, 3000, z), -kUp, kInfinity, layers::kGroundMask)
      .value()
      .point;
}

/// A row of Allied vehicles that runs north and south.
std::vector<Ref<Object>> parkColumn(const std::string& path, Vec2 middle, int count,
                                    float spacing) {
  std::vector<Ref<Object>> column;
  for (int i = 0; i < count; ++i) {
    // Spreads the vehicles evenly about the middle: six at 80 m stand at -200, -120, -40, 40, 120
    // and 200. A single one stands at the middle whatever the spacing.
    const float along = spacing * static_cast<float>(2 * i - count + 1) / 2;
    column.emplace_back(Template::get(path).instantiate(
        groundAt(middle.x, middle.y + along) + kUp * 2.f, {}, &Battle::environment()));
  }
  return column;
}

// The second component is the z coordinate, not a height.
constexpr Vec2 kEwaPlain{-7500, -8500};

TEST(Journey, AiStrikeFollowsItsRouteBombsThroughFlakAndGoesHome) {
  Battle battle(onlooker());
  const auto targets = parkColumn("ground/Humber_actor", kEwaPlain, 6, 80);
  parkColumn("ai/AlliedFlak", kEwaPlain + Vec2(300, 0), 2, 600);
  addAiGroup("Raid", AIUnit::NAZI_HE111, 3, {kEwaPlain.x, 1000, kEwaPlain.y - 10000}, 0,
             {{{0, 0, 4000}}, {{0, 0, 10700}, BOMB}, {{3000, 0, 12000}}, {{5000, 0, 6000}, END}});
  battle.wait(30);
  const auto bombers = Scene::all<ActionManager_AI>();
  ASSERT_EQ(bombers.size(), 3u);

  // Home takes an aircraft away from under its brain, high above the ground.
  std::vector<bool> homeward(bombers.size());
  bool firedOn = false;
  std::set<int> passed;
  const auto allGone = [&] {
    for (std::size_t i = 0; i < bombers.size(); ++i) {
      const Ref<ActionManager_AI> brain = bombers[i];
      if (!brain) continue;
      passed.insert(brain->wayPointIndex);
      firedOn |= brain->simDamage->lastDamageBySide == kAllies;
      // Overwritten at each poll until the brain disappears, so what remains is the aircraft's
      // last known state: on the final leg, above 100 m and not downed.
      homeward[i] = brain->wayPointIndex == 3 && brain->aircraft->altitudeAGL > 100 &&
                    !isDowned(brain->aircraftRoot());
    }
    return std::ranges::count(bombers, Ref<ActionManager_AI>()) == 3;
  };
  battle.waitUntil(allGone, 400, "the raid did not end");
  EXPECT_EQ(passed, (std::set{0, 1, 2, 3}));
  EXPECT_TRUE(firedOn);
  EXPECT_GT(std::ranges::count(targets, Ref<Object>()), 0) << "no target was destroyed";
  EXPECT_GE(std::ranges::count(homeward, true), 2);
}

TEST(Journey, AiStrikeByADiveBomberEndsInAPullOut) {
  Battle battle(onlooker());
  const Ref<Object> target = parkColumn("ground/Humber_actor", kEwaPlain, 1, 0).front();
  target->setTag("USASmoke");
  const Vec3 start = target->position() + Vec3(0, 1500, -6000);
  const auto stuka = Template::get("ai/DiveBomber")
                         .instantiate(start, {}, &Battle::environment())
                         .get<AI_FixedWing_Aircraft>();

  battle.waitUntil([&] { return stuka->myPitchAngle < -45; }, 240, "it did not dive");
  // The lowest height is tracked only from the dive on. The wait ends with the nose up above 600
  // m, so a minimum under 500 shows a real descent and one over 50 a pull-out in time.
  float lowest = kInfinity;
  battle.waitUntil(
      [&] {
        lowest = std::min(lowest, stuka->myAGL);
        return stuka->myPitchAngle > 0 && stuka->myAGL > 600;
      },
      60, "it did not pull out");
  EXPECT_GT(lowest, 50);
  EXPECT_LT(lowest, 500);
  EXPECT_FALSE(target) << "the bomb missed";
}

}  // namespace
}  // namespace skyrend
