// Every vehicle of the hangar goes into a battle on the templates that the hangar would launch, and
// flies, drives and fires there as a player would make it.

#include "builders/aircraft/aircraft_sheet.h"
#include "builders/ground/ground_sheet.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/combat/munition.h"
#include "game/combat/weapons_manager.h"
#include "game/core/sea_level.h"
#include "game/core/vehicle_sheets.h"
#include "game/ui/catalogue/aircraft_info.h"
#include "game/ui/hangar/vehicle_list.h"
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
    battle.wait(6);
    EXPECT_LT(body.speed(), 1) << "stopping";
  }
  EXPECT_GT(fireEverything(), 0) << "firing";
}

INSTANTIATE_TEST_SUITE_P(, CatalogueTrial, testing::ValuesIn(hangar()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace skyrend
