/*
 * Two spawners that top up a population of units on a timer, at most one unit per tick. AI_Boss
 * works with or without a network and tracks the units it made by reference, while
 * AI_Multiplayer_Boss_Controller lets the master spawn and counts units by tag. Both scatter units
 * around a spot and pass on a home if one is set.
 */
#include "game/ai/spawning/bosses.h"

#include "game/combat/effects.h"
#include "game/core/chance.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/core/tagged.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

// Offsets lie in a square centred on the spot: a side of 100 gives -50 to 50 on x and z, with no
// change in height.
Vec3 scatter(float side) {
  const float x = randomRange(-side, side) / 2;
  return {x, 0, randomRange(-side, side) / 2};
}

}  // namespace

COMPONENT(AI_Boss,
          FIELDS(units, spawnSpots, maxNumberOfInstances, totalNumberOfInstances, counter,
                 AI_instances, randomSpawn, randomSpawnRadius, maxPlayerDistance,
                 trackPlayerDistance, detachAIs, tHome),
          MESSAGES(SlowUpdate, SlowUpdate_2s));

void AI_Boss::onStart() {
  logInfo("{}",
          Realtime::connected() ? "Start Spawning AIs over Network" : "Spawning AIs local mode");
  repeat("SlowUpdate", 5, 5);
  if (trackPlayerDistance) repeat("SlowUpdate_2s", 2, 2);
}

void AI_Boss::SlowUpdate_2s() {
  if (!player) {
    player = findPlayer();
  } else if (!detachAIs) {
    show(AI_instances, distance(object().position(), player->position()) <= maxPlayerDistance);
  }
}

void AI_Boss::SlowUpdate() {
  if (counter >= totalNumberOfInstances) return object().destroy();
  // References to units that have since been destroyed are empty; they must go before the count,
  // or their places would never be filled.
  std::erase(AI_instances, Ref<Object>());
  if (std::ssize(AI_instances) >= maxNumberOfInstances) return;

  const Object& spot = drawSpot();
  // Counted before the unit is made, so a failed attempt also uses up one of the total.
  ++counter;
  const Vec3 offset = randomSpawn ? scatter(randomSpawnRadius) : Vec3();
  const Vec3 place = spot.position() + offset;
  const Template kind = pickAtRandom(units);
  // A template without a NetworkView is made locally even when connected.
  const bool networked = Realtime::connected() && kind.root().get<NetworkView>();
  const Ref<Object> unit =
      networked ? Realtime::instantiate(kind.path(), place, spot.rotation(), {spot.name(), offset})
                : kind.instantiate(place, spot.rotation());
  if (!unit) return;
  if (tHome) unit->broadcast("SetHome", tHome);
  if (!detachAIs) unit->setParent(object());
  AI_instances.push_back(unit);
}

const Object& AI_Boss::drawSpot() {
  const int spots = static_cast<int>(spawnSpots.size());
  // Redraws until the spot differs from the last one. With a single spot that would never end, and
  // with two it would merely alternate, so both cases accept the first draw.
  int drawn = randomInt(0, spots);
  while (spots > 2 && drawn == prevSpawnSpotID) drawn = randomInt(0, spots);
  prevSpawnSpotID = drawn;
  return *spawnSpots.at(drawn);
}

COMPONENT(AI_Multiplayer_Boss_Controller,
          FIELDS(DisableIfPlayerSide, DisableOnMultiplayer, units, spawnSpots, currentCount,
                 maxCurrentCount, maxAvailable, randomSpawnRadius, useInstantiateSceneObject,
                 delayTime, tHome),
          MESSAGES(InitMission, SlowUpdate), UNSENT(Reset_AIs));

void AI_Multiplayer_Boss_Controller::onStart() {
  if (DisableOnMultiplayer && !Realtime::offline()) return;
  repeat("SlowUpdate", delayTime, delayTime);
  orgAvail = maxAvailable;
  if (!Realtime::isMaster()) return;
  // Units that already bear the tag are cleared away, so the count starts from nothing.
  for (const Ref<Object> leftOver : ownUnits()) Realtime::destroy(*leftOver);
}

std::vector<Ref<Object>> AI_Multiplayer_Boss_Controller::ownUnits() const {
  const Name tag = units.at(0).root().tag();
  // Without a tag of its own the spawner would count, and at the start destroy, unrelated objects.
  if (tag.empty() || tag == "Untagged") throw ContentError("its first unit bears no tag");
  return Scene::allTagged(tag);
}

void AI_Multiplayer_Boss_Controller::SlowUpdate() {
  if (DisableIfPlayerSide == Global::playerSide) return;
  if (Realtime::isMaster() && currentCount < maxCurrentCount && maxAvailable > 0) spawn();
  // The recount follows the spawn, so that the next tick compares an up-to-date number with the
  // limit. It also runs on devices that are not the master.
  currentCount = static_cast<int>(ownUnits().size());
}

void AI_Multiplayer_Boss_Controller::spawn() {
  const Object& spot = *spawnSpots.at(spawnIndex);
  // Wraps around: three spots are used as 0, 1, 2, 0.
  spawnIndex = (spawnIndex + 1) % spawnSpots.size();
  --maxAvailable;
  const Vec3 offset = scatter(randomSpawnRadius);
  const auto make =
      useInstantiateSceneObject ? Realtime::instantiateForRoom : Realtime::instantiate;
  const Ref<Object> unit = make(pickAtRandom(units).path(), spot.position() + offset,
                                spot.rotation(), {spot.name(), offset, Realtime::serverTime()});
  if (unit && tHome) unit->broadcast("SetHome", tHome);
}

void AI_Multiplayer_Boss_Controller::InitMission() {
  // Units that already have their actor ignore this, since AIManagerNET::spawnUnit builds only
  // when there is none.
  for (const Ref<Object> unit : ownUnits()) unit->broadcastRequired("spawnUnit");
}

}  // namespace skyrend
