/*
 * Gives a mission its voice and stages its groups: messages about its progress arrive here, and
 * the replies go up the object tree as texts. MissionStart says the briefing and then runs
 * afterBriefing; WaypointFinish says the radio lines and then runs afterWaypoint. A mission brings
 * its own objects into play by overriding these two hooks. The words are looked up afresh for each
 * event.
 */
#include "game/modes/missions/story_missions.h"

#include "game/core/chance.h"

namespace skyrend {

struct StoryMission::Script {
  using Lines = std::vector<std::string>;

  Lines briefing;
  std::vector<Lines> radio;  ///< after the first waypoint, the second, and so on
  Lines quips;               ///< one at random for each kill
  Lines failure;
  std::string completion;
  std::optional<int> unlocks;

  RECORD(briefing, radio, quips, failure, completion, unlocks);
};

COMPONENT(StoryMission,
          MESSAGES(WaypointFinish, MissionCompleted, MissionFailed, SimDamageDestroyed),
          UNSENT(MissionStart));
COMPONENT(SlingMission, BASE(StoryMission), MESSAGES(HoistAttached, HoistReleased));
COMPONENT(HookMission, BASE(StoryMission), UNSENT(HookAttached, DroppedCargo));
COMPONENT(SpotterMission, BASE(HookMission),
          FIELDS(AI_BirdDog, AI_WP_Group_1, AI_WP_Group_2, AI_WP_Group_3));
COMPONENT(Mission1, BASE(StoryMission), FIELDS(Fighters, Helis, Troops),
          UNSENT(TransportableFulled, TransportableEmptied));
COMPONENT(Mission2, BASE(SlingMission));
COMPONENT(Mission3, BASE(SlingMission));
COMPONENT(Mission4, BASE(HookMission), FIELDS(secondEscort));
COMPONENT(Mission5, BASE(HookMission));
COMPONENT(Mission6, BASE(HookMission));
COMPONENT(Mission7, BASE(SpotterMission));
COMPONENT(Mission8, BASE(SpotterMission));
COMPONENT(Mission9, BASE(HookMission));
COMPONENT(Mission10, BASE(HookMission));

// type() names the derived class, so a Mission4 reads the entry "Mission4" although the call sits
// in the base class. A new mission class needs an entry of its own name.
StoryMission::Script StoryMission::script() const {
  return ContentFiles::read("story").require(type().name.view()).as<Script>();
}

void StoryMission::say(const std::vector<std::string>& lines) {
  if (!lines.empty()) sendUp("showTexts", lines);
}

Routine StoryMission::MissionStart() {
  co_await seconds(3);
  say(script().briefing);
  co_await afterBriefing();
}

void StoryMission::WaypointFinish(int finished) {
  const auto radio = script().radio;
  // Waypoints count from 1 and the list from 0: with three entries, waypoint 3 says radio[2] and
  // waypoint 4 says nothing. The hook below still runs for it.
  if (finished >= 1 && std::cmp_less_equal(finished, radio.size())) say(radio[finished - 1]);
  afterWaypoint(finished);
}

void StoryMission::MissionCompleted() {
  const Script words = script();
  sendUp("showText", words.completion);
  if (words.unlocks) sendUp("UnlockMission", *words.unlocks);
}

void StoryMission::MissionFailed() { say(script().failure); }

void StoryMission::SimDamageDestroyed(Ref<Object> /*unit*/) {
  const auto quips = script().quips;
  if (!quips.empty()) sendUp("showText", pickAtRandom(quips));
}

void Mission1::onCreate() {
  for (const auto group : {Fighters, Helis, Troops}) group->setActive(false);
}

// Runs as the tail of MissionStart, so Fighters appear about 3 s after the start, Helis at 4 s and
// Troops at 5 s.
Routine Mission1::afterBriefing() {
  Fighters->setActive(true);
  co_await seconds(1);
  Helis->setActive(true);
  co_await seconds(1);
  Troops->setActive(true);
}

void Mission4::afterWaypoint(int finished) {
  if (finished == 2) secondEscort->setActive(true);
}

void SpotterMission::showOnly(Ref<Object> group) {
  for (const auto each : {AI_WP_Group_1, AI_WP_Group_2, AI_WP_Group_3})
    each->setActive(each == group);
}

void SpotterMission::afterWaypoint(int finished) {
  // Waypoints 1 and 3 change nothing; 2 brings in the second group and 4 the third, the first
  // having been shown by onStart.
  if (finished != 2 && finished != 4) return;
  const Ref<Object> next = finished == 2 ? AI_WP_Group_2 : AI_WP_Group_3;
  showOnly(next);
  if (AI_BirdDog) AI_BirdDog->send("SetTarget", next);
}

void Mission10::SimDamageDestroyed(Ref<Object> unit) {
  // Only these two exact names count as bombers; for any other unit, or none, the usual quip is
  // drawn.
  if (unit && (unit->name() == "AI_B-52_lead" || unit->name() == "AI_B-52_wing")) {
    sendUp("showText", "B-52 shot downed!.........\nMission failed!");
  } else {
    StoryMission::SimDamageDestroyed(unit);
  }
}

}  // namespace skyrend
