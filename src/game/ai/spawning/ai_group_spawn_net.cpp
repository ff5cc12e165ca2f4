/*
 * Spawns a group of computer-flown or driven units in waves and starts a new wave when the last is
 * gone. SlowSpawnAI checks the hour and the campaign's forces, waits, lets the master create the
 * units and then starts a watch. Every 30 s that watch counts the team's units and, at none,
 * cancels itself and sends SlowSpawnAI again. Units are tied to their group by teamID, which is
 * the name of this object.
 */
#include "game/ai/spawning/ai_group_spawn_net.h"

#include "game/ai/mission/action_manager_ai.h"
#include "game/ai/mission/way_point_ai.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/core/battle/campaign_forces.h"
#include "game/core/sea_level.h"
#include "game/world/sky/sun_moon_controller.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kCheckPeriod = 30;  // s
constexpr float kGroupSkill = 1;

}  // namespace

COMPONENT(AIGroupSpawnNET,
          FIELDS(operatingTime, campaignGameplayManager, mySide, AI_Type, teamID, aiUnit,
                 aiUnitMulti, weaponIndexMulti, quantity, weaponIndex, fuelLoadPercent, skinSelect,
                 wayPoints, tSpawnSpots, delayBetweenSpawn, firstSpawnDelay,
                 apply_AI_counter_factor, activate_when_AI_counter_equal_or_more_than,
                 AI_unit_count),
          MESSAGES(SlowSpawnAI, SlowUpdate));

void AIGroupSpawnNET::onStart() {
  const int factor = CampaignScale::AI_max_count_factor;
  // A quantity of 3 becomes 6 at a factor of 2. Below the activation threshold the group does not
  // start at all.
  if (apply_AI_counter_factor) quantity *= factor;
  teamID = object().name();
  if (factor >= activate_when_AI_counter_equal_or_more_than) send("SlowSpawnAI");
}

Routine AIGroupSpawnNET::SlowSpawnAI() {
  if (const auto clock = Scene::first<SunMoonController>()) {
    // The watch starts before the hour is tested, so a group outside its hours tries again at a
    // later check. Without a clock the hours do not matter.
    keepWatch();
    if (!operatesAt(clock->hour)) co_return;
  }
  if (!campaignHasForces()) co_return;

  // Covers the waits, during which no unit exists yet; otherwise the watch could take the group
  // for destroyed and start a second wave.
  waveUnderWay_ = true;
  co_await seconds(firstSpawnDelay);
  for (const Ref<WayPoint_AI> waypoint : wayPoints) waypoint->teamID = teamID;
  // Other devices pass over the spawning but still name the waypoints and keep the watch.
  if (Realtime::isMaster()) co_await spawnWave();
  waveUnderWay_ = false;
  keepWatch();
}

Routine AIGroupSpawnNET::spawnWave() {
  if (tSpawnSpots.empty() || weaponIndexMulti.size() < aiUnitMulti.size()) {
    logError("{} lacks spawn spots or weapon sets", describe());
    co_return;
  }
  AIUnit unit = aiUnit;
  int weaponSet = weaponIndex;
  if (!aiUnitMulti.empty()) {
    // One draw decides the type for the whole wave. The same index picks the weapon set, hence the
    // check above that there are enough sets.
    const int drawn = randomInt(0, static_cast<int>(aiUnitMulti.size()));
    unit = aiUnitMulti[drawn];
    weaponSet = weaponIndexMulti[drawn];
  }
  for (int made = 0; made < quantity; ++made) {
    co_await seconds(delayBetweenSpawn);
    // Spots are used in turn: five units on three spots take 0, 1, 2, 0, 1.
    SpawnAIUnit(unit, *tSpawnSpots[made % tSpawnSpots.size()], kGroupSkill, weaponSet,
                fuelLoadPercent, skinSelect);
  }
}

void AIGroupSpawnNET::SpawnAIUnit(AIUnit unit, const Object& spot, float skill, int weaponSet,
                                  float fuelPercent, int skin) {
  if (!AIUnitLib::isAvailable(unit)) return logWarning("there is no AI {}", enumName(unit));
  // The receiver has to unpack these in the same order and with the same types. The position is
  // relative to the sea-level origin, so that each device can add its own.
  const Values data{object().name(), skill,       weaponSet, spot.position() - seaLevelOrigin(),
                    spot.rotation(), fuelPercent, skin};
  const Ref<Object> proxy =
      Realtime::instantiateForRoom(AIUnitLib::GetPrefabPath(enumName(unit)), {}, {}, data);
  if (!proxy) return;
  // The network id tells units of the same prefab apart by name.
  proxy->setName(proxy->name() + toText(proxy->get<NetworkView>()->id));
  proxy->setParent(object());
  // The unit was created without a pose, so it is put in place here, after it has its parent.
  proxy->setPose(spot.position(), spot.rotation());
}

void AIGroupSpawnNET::keepWatch() {
  // SlowSpawnAI may come here twice in one run; the check keeps it to one repeating call.
  if (!isPending("SlowUpdate")) repeat("SlowUpdate", kCheckPeriod, kCheckPeriod);
}

void AIGroupSpawnNET::SlowUpdate() {
  // Other devices leave before the cancel, so their watch runs on and can take over if one of them
  // becomes the master.
  if (!Realtime::isMaster()) return;
  AI_unit_count = static_cast<int>(std::ranges::count_if(
      Scene::all<ActionManager_AI>(), [this](auto brain) { return isMyTeam(brain->teamID); }));
  if (AI_unit_count > 0 || waveUnderWay_) return;
  for (const Ref<AIManagerNET> proxy : Scene::all<AIManagerNET>()) {
    // A proxy that still awaits its actor is a unit on its way, though the count above does not
    // include it.
    if (proxy->awaitsActor() && isMyTeam(proxy->teamID)) return;
  }
  // Cancelled first, because SlowSpawnAI starts a fresh watch of its own.
  cancel("SlowUpdate");
  send("SlowSpawnAI");
}

bool AIGroupSpawnNET::isMyTeam(const std::string& team) const {
  // Upper and lower case do not matter in team names.
  return toLower(team) == toLower(teamID);
}

bool AIGroupSpawnNET::operatesAt(float hour) const {
  switch (operatingTime) {
    case OperatingTime::DAY: return hour >= 6 && hour < 16;
    // The night runs over midnight, so either half is enough: 23 and 1 both count. From 2 to 6 and
    // from 16 to 19 neither day nor night groups operate.
    case OperatingTime::NIGHT: return hour < 2 || hour >= 19;
    case OperatingTime::ALL: break;
  }
  return true;
}

// Asks whether the side has anything left of this kind. It takes nothing from the counts, and
// without a campaign there is no limit.
bool AIGroupSpawnNET::campaignHasForces() const {
  if (!campaignGameplayManager) return true;
  const CampaignForces& war = campaignGameplayManager->forcesLeft();
  const auto anyLeft = [this](int allies, int axis) {
    return (mySide == kAllies && allies > 0) || (mySide == kAxis && axis > 0);
  };
  using enum UnitType;
  switch (AI_Type) {
    case AIR: return anyLeft(war.allies_air_count, war.axis_air_count);
    case GND:
    case AMOR0:
    case AMOR1:
    case AMOR2:
    // These armour types draw on the same count as GND, as the four bomber types below share one.
    case AMOR3: return anyLeft(war.allies_ground_count, war.axis_ground_count);
    case NAVAL: return anyLeft(war.allies_naval_count, war.axis_naval_count);
    case BOMBER1:
    case BOMBER2:
    case BOMBER3:
    case BOMBER4: return anyLeft(war.allies_bomber_count, war.axis_bomber_count);
    case BUILDING: return anyLeft(war.allies_building_count, war.axis_building_count);
    case AMOR4: break;
  }
  return true;
}

}  // namespace skyrend
