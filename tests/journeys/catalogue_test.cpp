// Every vehicle of the hangar goes into a battle on the templates that the hangar would launch, and
// flies, drives and fires there as a player would make it.

#include "builders/aircraft/aircraft_sheet.h"
#include "builders/ground/ground_sheet.h"
#include "builders/maps/geography.h"
#include "builders/maps/map_place.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/spawning/ai_group_spawn_net.h"
#include "game/ai/spawning/ai_unit_lib.h"
#include "game/combat/munition.h"
#include "game/combat/weapons_manager.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/modes/mission_loader.h"
#include "game/modes/online/dyn_mission_manager_network.h"
#include "game/modes/online/sub_mission_loader.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/vehicle_list.h"
#include "game/world/sky/sun_moon_controller.h"
#include "game/world/terrain/terrain_lib.h"
#include "support/battle.h"

namespace skyrend {
namespace {

std::vector<std::string> hangar() {
  std::vector<std::string> codes;
  for (const GameCountry nation : {GameCountry::USA, GameCountry::BRITISH, GameCountry::GERMAN,
                                   GameCountry::JAPAN, GameCountry::SOVIET}) {
    for (const CatalogueEntry* entry : VehicleList::listed(nation)) codes.push_back(entry->code);
  }
  return codes;
}

bool flies(const std::string& code) {
  return std::ranges::count(VehicleSheets::codes("aircraft"), code) > 0;
}

/// An aircraft starts in the air, a land vehicle on the ground.
Battle::Setup setupFor(const std::string& code) {
  if (!flies(code)) {
    return {
        .vehicle = code, .type = GroundSheet::of(code).type(), .difficulty = GameDiffMode::Hard};
  }
  const Object& model = Template::get(VehicleSheets::templates(code).playerPath()).root();
  return {.vehicle = code, .type = model.get<AircraftInfo>()->type};
}

void holdKeys(Battle& battle, std::initializer_list<Name> keys, float seconds) {
  for (const Name key : keys) InputFeed::key(key, true);
  battle.wait(seconds);
  for (const Name key : keys) InputFeed::key(key, false);
}

class CatalogueTrial : public testing::TestWithParam<std::string> {
 protected:
  /// Each weapon in turn, by the keys of the guns and of the stores; counts what leaves.
  int fireEverything() {
    const Ref<WeaponsManager> weapons = vehicle->allBelow<WeaponsManager>().at(0);
    int shots = 0;
    for (int weapon = 0; weapon < std::ssize(weapons->Weapons); ++weapon) {
      weapons->SetWeapon(weapon);
      InputFeed::key("Space", true);
      InputFeed::key("C", true);
      for (int frame = 0; frame < 20; ++frame) {
        battle.wait(0.05f);
        shots = std::max(shots, static_cast<int>(Scene::all<Munition>().size()));
      }
      InputFeed::key("Space", false);
      InputFeed::key("C", false);
      battle.wait(0.5f);
    }
    return shots;
  }

  Battle battle{setupFor(GetParam())};
  Ref<Object> vehicle = Battle::player();
};

TEST_P(CatalogueTrial, EveryVehicleOfTheHangarGoesIntoBattleAndFliesDrivesOrFires) {
  const Body& body = *vehicle->get<Body>();
  // From ahead and to the right, a little above: what the pictures of the guide show.
  const float size = flies(GetParam()) ? AircraftSheet::of(GetParam()).span : 7;
  battle.picture(GetParam(), *vehicle, Vec3(0.75f, 0.3f, 0.8f) * size);
  if (flies(GetParam())) {
    const float stall = AircraftSheet::of(GetParam()).performance.stallSpeed * kKmhToMps;
    const auto height = [&] { return vehicle->position().y - seaLevelOrigin().y; };
    const float start = height();
    battle.wait(15);
    EXPECT_GT(body.speed(), 1.2f * stall) << "flying on";
    EXPECT_GT(height(), std::max(start - 300, 100.f)) << "holding its height";
  } else if (GroundSheet::of(GetParam()).drives()) {
    battle.wait(2);
    holdKeys(battle, {"W"}, 4);
    EXPECT_GT(dot(body.velocity, vehicle->forward()), 2) << "driving ahead";
    const float heading = vehicle->euler().y;
    holdKeys(battle, {"W", "D"}, 4);
    EXPECT_GT(deltaAngle(heading, vehicle->euler().y), 15) << "turning right";
    battle.wait(6);
    EXPECT_LT(body.speed(), 1) << "stopping";
  }
  EXPECT_GT(fireEverything(), 0) << "firing";
}

INSTANTIATE_TEST_SUITE_P(, CatalogueTrial, testing::ValuesIn(hangar()),
                         [](const auto& info) { return info.param; });

class MapTrial : public testing::TestWithParam<std::string> {
 protected:
  /// The map's own battle is loaded on it: each of its places lies on the map, and each of its
  /// computer pilots flies for a nation of the side that it fights for.
  static void expectItsBattle(const std::string& map) {
    const std::string battle = Geography::of(map)->sheet().battle;
    const Object& terrain = Scene::first<MissionLoader>()->object();
    const Ref<Object> mission = terrain.findChild(battle);
    ASSERT_TRUE(mission) << battle << " is not loaded on " << map;
    constexpr float kHalfMap = 32000;
    for (const Ref<MapPlace>& place : mission->allBelow<MapPlace>(Search::All)) {
      const Vec3 local = terrain.pointToLocal(place->object().position());
      EXPECT_LT(std::max(std::abs(local.x), std::abs(local.z)), kHalfMap) << place->object().name();
    }
    // The raids that the battle loads later name their places too.
    std::vector<Ref<MapPlace>> later;
    for (const auto& raids : mission->allBelow<Dyn_MissionManagerNetwork>(Search::All)) {
      for (const Template& raid : raids->MissionPrefabs) {
        std::ranges::copy(raid.root().allBelow<MapPlace>(Search::All), std::back_inserter(later));
      }
    }
    for (const Ref<MapPlace>& place : later) {
      if (place->place.empty()) continue;
      EXPECT_NO_THROW(Geography::of(map)->place(place->place)) << place->place << " on " << map;
    }
    for (const Ref<AIGroupSpawnNET>& group : mission->allBelow<AIGroupSpawnNET>(Search::All)) {
      const std::string nation = AIUnitLib::GetUnitCountry(enumName(group->aiUnit));
      const bool allied = nation == "US" || nation == "UK" || nation == "SOVIET";
      EXPECT_EQ(group->mySide, allied ? kAllies : kAxis)
          << enumName(group->aiUnit) << " in " << battle;
    }
  }
};

/// Each map starts a fighter of either side on its own runway, and is seen from there and from
/// above it, by day and at dusk.
TEST_P(MapTrial, EveryMapStartsEachSideOnItsRunway) {
  for (const auto& [side, code] : {std::pair(kAllies, "US_P51D"), {kAxis, "NAZI_BF_109E"}}) {
    Battle battle(
        {.vehicle = code, .difficulty = GameDiffMode::Hard, .side = side, .map = GetParam()});
    battle.wait(3);
    const Object& fighter = Battle::player();
    EXPECT_LT(fighter.get<Body>()->speed(), 1) << "parked";
    EXPECT_LT(fighter.position().y - seaLevelOrigin().y, 1500) << "on the ground";
    if (side == kAxis) continue;
    expectItsBattle(GetParam());
    for (const auto& [hour, when] : {std::pair(12, "noon"), {17, "dusk"}}) {
      Scene::first<SunMoonController>()->SetTime(hour, 10, 0, true);
      // The clock publishes the hour at its next step, the colours take it up at their next
      // update, and the sun eases onto its angle in a few seconds more.
      battle.wait(6);
      const std::string name = GetParam() + "_" + when;
      battle.picture(name + "_runway", fighter, {-6, 3, -14});
      battle.picture(name + "_1000m", fighter, {0, 1000, -2500});
      battle.picture(name + "_6000m", fighter, {0, 6000, -9000});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, MapTrial, testing::ValuesIn(TerrainLib::all()),
                         [](const auto& info) { return info.param; });

/// A map whose battle is a pair of objectives: when the sky over a place is to be held, the raid
/// comes in toward that place.
class RaidTrial : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RaidTrial, TheRaidOfTheMapsBattleFliesInTowardItsPlace) {
  const auto& [map, place] = GetParam();
  SubMissionLoader::lastMissionLoaded = 0;  // then the loader picks the second, the raid
  Battle battle({.difficulty = GameDiffMode::Hard, .map = map});
  const Object& terrain = Scene::first<MissionLoader>()->object();
  const Vec3 target = Geography::of(map)->place(place);
  const auto away = [&](const Ref<ActionManager_AI>& brain) {
    const Vec3 at = terrain.pointToLocal(brain->aircraftRoot().position());
    return distance(Vec2(at.x, at.z), Vec2(target.x, target.z));
  };
  int raiders = 0;
  for (const Ref<AIGroupSpawnNET>& group : Scene::all<AIGroupSpawnNET>())
    raiders += group->quantity;
  ASSERT_GT(raiders, 0);
  battle.wait(25);
  const auto brains = Scene::all<ActionManager_AI>();
  ASSERT_EQ(std::ssize(brains), raiders);
  std::vector<float> before;
  for (const auto& brain : brains) before.push_back(away(brain));
  battle.picture(map + "_raid", brains.front()->aircraftRoot(), {-30, 8, -60});
  battle.wait(40);
  for (std::size_t i = 0; i < brains.size(); ++i) {
    if (!brains[i]) continue;
    EXPECT_LT(away(brains[i]), before[i] - 1500) << "raider " << i << " is not closing in";
  }
}

INSTANTIATE_TEST_SUITE_P(, RaidTrial,
                         testing::Values(std::pair("Terrain_Guadalcanal", "Ironbottom Sound"),
                                         std::pair("Terrain_BOB", "Dover Harbour"),
                                         std::pair("Terrain_BOB_London", "Thames Estuary"),
                                         std::pair("Terrain_Tobruk", "Tobruk Harbour"),
                                         std::pair("Terrain_Normandy_1944_v4", "Omaha Beach"),
                                         std::pair("Terrain_NewGuinea_v3_1944", "Markham Crossing"),
                                         std::pair("Terrain_NewGuinea_v4_1944", "Humboldt Bay")),
                         [](const auto& info) { return info.param.first; });

}  // namespace
}  // namespace skyrend
