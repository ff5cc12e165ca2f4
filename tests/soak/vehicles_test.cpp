/*
 * Puts the vehicles of the game through battles and watches for anything unsound. The first test
 * runs once for each playable vehicle: it drives, fires each weapon, crashes and then hands the
 * battle to a Monkey. The second fills one map with computer-driven units and two hostile flights,
 * and follows each unit's health to tell those shot down from those lost otherwise. Both call
 * requireSoundGame() as they go, so a fault shows up near the step that caused it.
 */
#include <map>

#include "engine/physics/body.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/combat/weapons_manager.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "soak/monkey.h"
#include "soak/soak.h"
#include "support/ai_group.h"
#include "support/battle.h"

namespace skyrend {
namespace {

constexpr const char* kMaps[] = {"Terrain_Oahu2", "Terrain_Midway", "Terrain_NewGuinea_v3_1943",
                                 "Terrain_Stalingrad", "Terrain_Hamburg"};

std::vector<std::string> playable() {
  std::vector<std::string> codes = VehicleSheets::codes();
  std::erase_if(codes, [](auto& code) { return VehicleSheets::templates(code).stem.empty(); });
  return codes;
}

/// The vehicles take the maps, the sides and the loadouts in turn, and the seed moves them on.
Battle::Setup setupFor(const std::string& code) {
  const std::vector<std::string> codes = playable();
  // With seed 1 the third code has turn 3: difficulty 0, the Axis side, loadout 3 and the fourth
  // map. The next seed moves each vehicle on by one.
  const int turn = soakSeed() + static_cast<int>(std::ranges::find(codes, code) - codes.begin());
  const Object& model = Template::get(VehicleSheets::templates(code).playerPath()).root();
  const bool flies = std::ranges::count(VehicleSheets::codes("aircraft"), code) > 0;
  const AircraftType usual = flies ? AircraftType::land_fighter : AircraftType::aa;
  const Ref<AircraftInfo> info = model.get<AircraftInfo>();  // only on those that can be owned
  return {.vehicle = code,
          .type = info ? info->type : usual,
          .difficulty = flies ? static_cast<GameDiffMode>(turn % 3) : GameDiffMode::Hard,
          .side = turn % 2 == 0 ? kAllies : kAxis,
          .loadout = turn % 4,
          .map = kMaps[turn % std::size(kMaps)],
          .driver = {.seed = static_cast<std::uint64_t>(turn)}};
}

class LongSoakOf : public testing::TestWithParam<std::string> {
 protected:
  void play(const std::string& script) {
    battle.run(script);
    requireSoundGame();
  }

  void fireEverything() {
    const Ref<WeaponsManager> weapons = vehicle->allBelow<WeaponsManager>().at(0);
    // The manager is tested on each pass, because the vehicle may be lost while the weapon before
    // is firing.
    for (int weapon = 0; weapons && weapon < std::ssize(weapons->Weapons); ++weapon) {
      weapons->SetWeapon(weapon);
      play("key Space down\nkey C down\nwait 1\nkey V\nkey Space up\nkey C up");
    }
  }

  void crash() {
    const Ref<SimDamagablePart> unit = vehicle->get<SimDamagablePart>();
    // A gun stands where it is put.
    if (unit->get<Body>()->kinematic) return unit->TotalDamage();
    vehicle->setPosition(vehicle->position() + kUp * 30.f);
    vehicle->setRotation(fromEuler(80, 0, 30));
    battle.waitUntil(
        [&] {
          // The Ref is tested first, since the unit may be gone by now and the lines below reach
          // through it.
          if (!unit || unit->isCrashReported) return true;
          // Set anew at each look, so that neither lift nor the controls can pull it out of the
          // dive.
          unit->get<Body>()->velocity = -kUp * 160.f;
          return false;
        },
        30, "it outlived a dive into the ground");
  }

  Battle battle{setupFor(GetParam())};
  // Has to stay below battle: members are built in the order of their declaration, and there is no
  // player before the battle exists.
  Ref<Object> vehicle = Battle::player();
};

TEST_P(LongSoakOf, AVehicleThatIsDrivenFiredAndCrashed) {
  play("key \"Left Shift\" down\nkey Q down\nwait 0.5\nkey Q up\nwait 5");
  fireEverything();
  // It may have been destroyed already while it was firing.
  if (vehicle) crash();
  play("wait 2");
  Monkey(battle, soakSeed()).fiddle(soakSeconds(10));
}

INSTANTIATE_TEST_SUITE_P(, LongSoakOf, testing::ValuesIn(playable()),
                         [](const auto& info) { return info.param; });

TEST(LongSoak, AllThatTheComputerDrivesFightsAndIsDestroyed) {
  Battle battle(
      {.map = "Terrain_Midway", .driver = {.seed = static_cast<std::uint64_t>(soakSeed())}});
  for (const auto& [kind, height] :
       {std::pair("aircraft", 600.f), {"ground", 30.f}, {"ships", 0.f}}) {
    for (const std::string& code : VehicleSheets::codes(kind)) {
      const std::string path = VehicleSheets::templates(code).ai;
      if (path.empty()) continue;
      // Scatters the units over a disc of 1500 around the origin. The same x serves as the
      // heading, so they face different ways.
      const Vec2 place = gameRandom().insideUnitCircle() * 1500.f;
      Template::get(path).instantiate(seaLevelOrigin() + Vec3(place.x, height, place.y),
                                      fromEuler(0, place.x, 0), &Battle::environment());
    }
  }
  // Left alone they scatter after the first passes; two flights that patrol over them meet there.
  const std::vector<RoutePoint> route{
      {{0, 0, 4000}}, {{0, 0, 8000}, WP_ACTION::PATROL}, {{3000, 0, 6000}}};
  addAiGroup("Allies", AIUnit::UK_SPIT_MK1A, 4, {0, 1000, -8000}, 0, route);
  addAiGroup("Axis", AIUnit::NAZI_BF_109E, 4, {0, 1000, 8000}, 180, route);
  // Some come from spawners, a moment later. A unit counts as shot down when the game reports
  // it lost (as it does to the campaign's counts) within the credit window of an enemy's hit.
  constexpr double kCreditWindow = 45;  // s
  struct Seen {
    bool hurt = false;
    // Negative until an enemy has hit it.
    double enemyHit = -1;  // s of game time
    bool down = false;
    float health = 0;
  };
  // Holds positions, not pointers, because units moves its elements when it grows.
  std::map<const SimDamagablePart*, std::size_t> index;
  std::vector<std::pair<Ref<SimDamagablePart>, Seen>> units;
  int shotDown = 0, crashed = 0;
  double checked = 0;
  const auto look = [&] {
    const double now = Clock::precise();
    for (const Ref<SimDamagablePart> unit : Scene::all<SimDamagablePart>()) {
      const auto [at, added] = index.try_emplace(unit.get(), units.size());
      // Starts from the health it is first seen with, so that only a later loss counts as a hit.
      if (added) units.push_back({unit, {.health = unit->health}});
      Seen& it = units[at->second].second;
      // A unit is counted once, however long its wreck remains.
      if (it.down) continue;
      const int by = unit->lastDamageBySide;
      // A hit is a fall in health since the last look, with the other side as the last to do
      // damage. Damage from no side does not count.
      if (unit->health < it.health && (by == kAllies || by == kAxis) && by != unit->mySide) {
        it.enemyHit = now;
      }
      it.health = unit->health;
      if (unit->health < unit->health_total) it.hurt = true;
      if (!unit->isCrashReported) continue;
      it.down = true;
      // A unit hit by an enemy at 100 s and lost at 140 s was shot down; lost at 150 s, it counts
      // among the others.
      ++(it.enemyHit >= 0 && now - it.enemyHit <= kCreditWindow ? shotDown : crashed);
    }
    // Once in a second of game time, since the check goes through all the objects and look() runs
    // far more often.
    if (now - checked >= 1) {
      checked = now;
      requireSoundGame();
    }
  };
  // They play until a few are down, for at most ten minutes; a soak plays on to its length, which
  // may be shorter than their first kills take.
  constexpr int kShotDown = 3;
  constexpr float kLongestFight = 600;  // s
  const float length = soakSeconds(0);
  const float seconds = std::max(length, kLongestFight);
  const double start = Clock::precise();
  battle.waitUntil(
      [&] {
        look();
        const double played = Clock::precise() - start;
        // Without a set length it stops at the third kill, or after 600 s. With 1800 s it plays on
        // to the end, and with 300 s it goes on past that, up to 600 s, while kills are lacking.
        return (shotDown >= kShotDown && played >= length) || played >= seconds;
      },
      seconds + 1, "");
  fmt::print("{} units, {} hurt, {} shot down, {} lost otherwise\n", units.size(),
             std::ranges::count_if(units, [](const auto& unit) { return unit.second.hurt; }),
             shotDown, crashed);
  // The wait above also ends when time runs out, so the kills are required here.
  EXPECT_GE(shotDown, kShotDown) << "they do not shoot each other down";
  battle.run("send #FlightEnvironment GameStop\nexpect Scene.name == MainUI within 2");
}

}  // namespace
}  // namespace skyrend
