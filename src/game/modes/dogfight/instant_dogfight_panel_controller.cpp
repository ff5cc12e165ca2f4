/*
 * Lets the player put together an instant dogfight and launches it. The two lists are static and
 * shared with the battle, and a change to them ends in a rebuild of the rows. Enabling the panel
 * restores the saved choices; disabling it or pressing play saves them. Skill and height stay in
 * the drop-downs until play is pressed, when they are copied to the statics that the battle reads.
 */
#include "game/modes/dogfight/instant_dogfight_panel_controller.h"

#include "engine/ui/dropdown.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/prepared_vehicle.h"
#include "game/core/rows.h"
#include "game/core/show.h"
#include "game/modes/dogfight/unit_lists.h"
#include "game/modes/offline_launch.h"
#include "game/world/terrain/terrain_lib.h"

namespace skyrend {
namespace {

using Panel = InstantDogfightPanelController;

/// By the drop-down's index.
constexpr std::array kSkills{0.f, 0.6f, 0.7f, 0.8f, 0.9f};

std::vector<AISpawn>& listOf(bool allies) { return allies ? Panel::alliesList : Panel::axisList; }

int total(const std::vector<AISpawn>& list) {
  int sum = 0;
  for (const AISpawn& entry : list) sum += entry.count;
  return sum;
}

/// Without what the panel could not have put there.
std::vector<AISpawn> onlyValid(std::vector<AISpawn> list) {
  // An entry that fails is dropped whole: a stored count of 5 is not cut to 4.
  std::erase_if(list, [](const AISpawn& entry) {
    return !AIUnitLib::isAvailable(entry.aiUnit) || entry.count < 1 ||
           entry.count > Panel::max_num_spawn_allow;
  });
  return list;
}

// Aircraft on the player's own side do not count, and a player who is on neither side has no
// opponents.
bool playerHasOpponents() {
  return (Global::playerSide == kAllies && Panel::Count_Total_Axis_ai() > 0) ||
         (Global::playerSide == kAxis && Panel::Count_Total_Allies_ai() > 0);
}

const char* roleOf(int side) { return side == Global::playerSide ? "Your side" : "The enemy"; }

}  // namespace

COMPONENT(InstantDogfightPanelController,
          FIELDS(available_terrains, dropdownTerrain, dropdownAI_skill_level, dropdownGameMode,
                 dropdownAltitude, tAlliesContent, tAxisContent, alliesRow, axisRow, alliesNote,
                 axisNote, loadingPanel, loadoutPanelManager),
          MESSAGES(LoadData, SaveData, Button_Play_click));
STATICS(InstantDogfightPanelController, ai_skill_level, gameAltitude);

int InstantDogfightPanelController::Count_Total_Allies_ai() { return total(alliesList); }
int InstantDogfightPanelController::Count_Total_Axis_ai() { return total(axisList); }

// The terrain options are filled before LoadData, which selects among them by index. They keep the
// order of available_terrains, since play uses the same index there.
void InstantDogfightPanelController::onEnable() {
  dropdownTerrain->options.clear();
  for (const std::string& terrain : available_terrains) {
    dropdownTerrain->options.push_back(TerrainLib::GetTerrainName(terrain));
  }
  alliesNote->text = roleOf(kAllies);
  axisNote->text = roleOf(kAxis);
  LoadData();
}

// Without a readable record the lists and drop-downs stay as they are, but the rows are still
// built.
void InstantDogfightPanelController::LoadData() {
  if (const auto saved = InstantDogfightData::load()) {
    alliesList = onlyValid(saved->alliesList);
    axisList = onlyValid(saved->axisList);
    dropdownAI_skill_level->setValue(saved->AI_skill_levelDropdownValue);
    dropdownTerrain->setValue(saved->terrainDropdownValue);
    dropdownGameMode->setValue(saved->gameModeDropdownValue);
    dropdownAltitude->setValue(saved->altitudeDropdownValue);
  }
  RefreshAIListData();
}

void InstantDogfightPanelController::SaveData() {
  // The values follow the order of the struct's members. The last four are all int, so a swapped
  // pair would compile and be stored under the wrong names.
  InstantDogfightData{alliesList,
                      axisList,
                      dropdownTerrain->value,
                      dropdownAI_skill_level->value,
                      dropdownGameMode->value,
                      dropdownAltitude->value}
      .save();
}

// Rebuilds everything because each row carries its index: once entry 1 of 4 is erased, the former
// 2 and 3 have to become 1 and 2.
void InstantDogfightPanelController::RefreshAIListData() {
  for (const bool allies : {true, false}) {
    Object& list = allies ? *tAlliesContent : *tAxisContent;
    removeRows(list);
    for (int index = 0; const AISpawn& entry : listOf(allies)) {
      AddItemUnit(allies ? *alliesRow : *axisRow, list, entry, allies, index++);
    }
  }
}

void InstantDogfightPanelController::AddItemUnit(const AIUnitItemController& pattern, Object& list,
                                                 AISpawn entry, bool friendly, int index) {
  AIUnitItemController& row = pattern.copyFor(entry.aiUnit, list);
  row.unitItemName->text = fmt::format("{} x {}", entry.count, row.unitItemName->text);
  row.friendly = friendly;
  row.index = index;
}

void InstantDogfightPanelController::AddNewAISpawn(bool allies, AIUnit aiUnit, int count) {
  listOf(allies).push_back({aiUnit, count});
  RefreshAIListData();
}

void InstantDogfightPanelController::RemoveAISpawn(bool allies, int index) {
  std::vector<AISpawn>& list = listOf(allies);
  // The index was copied into a row earlier, so one that does not fit the list is ignored.
  if (index >= 0 && std::cmp_less(index, list.size())) list.erase(list.begin() + index);
  RefreshAIListData();
}

void InstantDogfightPanelController::Button_Play_click() {
  SaveData();
  // Refuses before any of the launch state is touched; the choices have been saved by then.
  if (!playerHasOpponents()) {
    return MessageBoxCaller::notice(object(), "You need at least minimum 1 enemy to Play!",
                                    colors::kRed);
  }
  show(loadingPanel, true);
  PreparedVehicle::bypass_loadout_manager = false;
  takeSkillAndAltitude();
  chooseBattle(available_terrains.at(dropdownTerrain->value), "Instant_Dogfight");
  applyChosenDifficulty(dropdownGameMode->value);
  takeHangarVehicle(*loadoutPanelManager);
  logInfo("**************************** PLAYER FUEL LOAD : {}", GlobalDifficulty::fuelLoad);
  launchOffline(OnlineMode::Survival, true);
}

// Index 2 gives a skill of 0.7. An index outside the table, or an option whose first word is not a
// number, leaves the earlier value in place.
void InstantDogfightPanelController::takeSkillAndAltitude() const {
  const int skill = dropdownAI_skill_level->value;
  if (skill >= 0 && std::cmp_less(skill, kSkills.size())) ai_skill_level = kSkills[skill];
  gameAltitude = parseFloat(split(dropdownAltitude->chosen(), ' ').front()).value_or(gameAltitude);
}

}  // namespace skyrend
