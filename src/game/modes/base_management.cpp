/*
 * Moves a base between the two sides along one signed value, to which only the master client adds.
 * Presence in the zone and damage to targets both become signed steps sent to the master, which
 * clamps the sum, checks it and sends the result to the others. Whoever receives it runs the same
 * check, which compares the previous value with the new one to choose notices, flag texture,
 * visible objects and owner. A client that is not the master asks for the current state when it
 * starts.
 */
#include "game/modes/base_management.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/global.h"
#include "game/core/show.h"
#include "game/modes/online/peer_word.h"

namespace skyrend {
namespace {

constexpr float kFullControl = 100;
constexpr float kHeld = 95;           // a side holds the base from here on
constexpr float kFlagHeight = 5;      // m above its pole's foot at full control
constexpr float kPresenceReport = 1;  // s between two steps of one vehicle

// Notices, each followed by the base's name.
constexpr const char* kLosing = "We're losing control of ";
constexpr const char* kTaking = "We're about to take control of ";
constexpr const char* kUnderAttack = "We are under attack at ";
constexpr const char* kAttacking = "We are attacking ";
constexpr const char* kSecured = "We have secured ";
constexpr const char* kLost = "The enemy has captured ";

// Compares exactly, so a mark counts only when the value has landed on it: a move from 24.5 to
// 25.5 matches neither before nor after.
bool oneOf(float value, std::initializer_list<float> marks) {
  return std::ranges::find(marks, value) != marks.end();
}

}  // namespace

COMPONENT(BaseManagement,
          FIELDS(baseID, ownerTeamID, refSpawnLocation, go_Team_1, go_Team_2, ownerHealth,
                 capture_damage_factor, team_1_flag, team_2_flag, tFlag, renFlag, prevHealth),
          MESSAGES(CaptureByDamage, RPC_Request_OwnerHealth_Update, RPC_OwnerHealth_Change,
                   RPC_OwnerHealth_Update, RPC_Active_Team),
          CALLED(ShowNotification));
STATICS(BaseManagement, captureSpeed);

void BaseManagement::onStart() {
  flightEnv = Scene::findTagged("FlightEnvironment");
  if (Realtime::isMaster()) {
    OccupyCheck();
  } else {
    get<NetworkView>()->call("RPC_Request_OwnerHealth_Update", CallTarget::Master);
  }
}

// Steps follow this client's own side, and none is sent once the value is already at that side's
// end. The flag moves only while something is in the zone, because this is where it is blended
// towards its height.
void BaseManagement::onTriggerStay(Collider& other) {
  const Object& visitor = other.object();
  if (visitor.tag() == "Player") {
    if (contains(toLower(visitor.name()), "downed")) return;
    if (Clock::now() - prevTime > kPresenceReport) {
      prevTime = Clock::now();
      if (Global::playerSide == kAllies && ownerHealth < kFullControl) askMaster(captureSpeed);
      if (Global::playerSide == kAxis && ownerHealth > -kFullControl) askMaster(-captureSpeed);
    }
  }
  if (tFlag) {
    // The sign is dropped, so the flag rises for either side: at -50 it aims for 50 / 100 * 5 =
    // 2.5 m.
    const Vec3 raised{0, std::abs(ownerHealth) / kFullControl * kFlagHeight, 0};
    tFlag->setLocalPosition(blend(tFlag->localPosition(), raised, Clock::delta()));
  }
}

// Sends a change and not a new value, so steps from several clients add up at the master. A
// negative step favours the Axis.
void BaseManagement::askMaster(float step) {
  get<NetworkView>()->call("RPC_OwnerHealth_Change", CallTarget::Master, step);
}

// The vector carries three separate numbers: x is the id of the base that was hit, y the damage
// and z the attacking side. Hits meant for another base are dropped first.
void BaseManagement::CaptureByDamage(Vec3 damage) {
  if (roundToInt(damage.x) != baseID) return;
  constexpr float kDamagePerStep = 1000;
  constexpr float kMostSteps = 5;
  // Damage of 2600 rounds to 3 steps, 400 to none, and 9000 is held at 5; the factor is applied
  // after that limit.
  const float steps =
      std::clamp(static_cast<float>(roundToInt(damage.y / kDamagePerStep)), 0.f, kMostSteps);
  const float step = steps * capture_damage_factor;
  const int attacker = roundToInt(damage.z);
  if (attacker == kAxis && ownerHealth > -kFullControl) askMaster(-step);
  if (attacker == kAllies && ownerHealth < kFullControl) askMaster(step);
}

// Between the two holding marks the value does not tell whose objects are showing, so the side is
// sent separately. It goes first, and the value's own check can then still correct it.
void BaseManagement::RPC_Request_OwnerHealth_Update() {
  if (!Realtime::isMaster()) return;
  NetworkView& view = *get<NetworkView>();
  const bool allied = go_Team_1 && go_Team_1->activeSelf();
  view.call("RPC_Active_Team", Realtime::sender(), allied ? kAllies : kAxis);
  view.call("RPC_OwnerHealth_Update", Realtime::sender(), ownerHealth);
}

void BaseManagement::RPC_OwnerHealth_Change(float step) {
  // A NaN would hold the base for nobody, for good.
  if (!Realtime::isMaster() || !finiteFromPeer("RPC_OwnerHealth_Change", step)) return;
  ownerHealth = std::clamp(ownerHealth + step, -kFullControl, kFullControl);
  OccupyCheck();
  // The others get the clamped total and not the step, so a client that missed an earlier change
  // is right again after this one.
  get<NetworkView>()->call("RPC_OwnerHealth_Update", CallTarget::Others, ownerHealth);
}

void BaseManagement::RPC_OwnerHealth_Update(float value) {
  constexpr std::string_view kCall = "RPC_OwnerHealth_Update";
  if (!fromMaster(kCall) || !finiteFromPeer(kCall, value)) return;
  ownerHealth = value;
  OccupyCheck();
  broadcast("OnBaseChangeOnwer");
}

void BaseManagement::RPC_Active_Team(int side) {
  if (!fromMaster("RPC_Active_Team")) return;
  // Both are hidden first, so at most one is left showing; a side that is neither Axis nor Allies
  // leaves both hidden.
  show(go_Team_1, false);
  show(go_Team_2, false);
  if (side == kAxis) show(go_Team_2, true);
  if (side == kAllies) show(go_Team_1, true);
}

// Works from the step between two values. From 25 to 24 the Allies read that they are under attack
// and the Axis that they are attacking; from 99 to 100 the base is secured or lost. Leaving 0
// announces the side that gains. At exactly 0 the flag keeps its last texture.
void BaseManagement::OccupyCheck() {
  const float h = ownerHealth;
  const float p = prevHealth;
  if (oneOf(p, {25, 50, 75, 99})) {
    if (h < p) {
      ShowNotification(kUnderAttack, kAttacking);
    } else if (h > 99) {
      ShowNotification(kSecured, kLost);
    }
  }
  if (oneOf(p, {-25, -50, -75, -99})) {
    if (h > p) {
      ShowNotification(kAttacking, kUnderAttack);
    } else if (h < -99) {
      ShowNotification(kLost, kSecured);
    }
  }
  if (h < -kHeld) show(go_Team_1, false);
  if (h > kHeld) show(go_Team_2, false);
  if (h < 0) {
    if (renFlag) renFlag->ownMaterial().setTexture("_MainTex", team_2_flag);
    if (p == 0) ShowNotification(kLosing, kTaking);
    if (h <= -kHeld) takenBy(kAxis);
  } else if (h > 0) {
    if (renFlag) renFlag->ownMaterial().setTexture("_MainTex", team_1_flag);
    if (p == 0) ShowNotification(kTaking, kLosing);
    if (h >= kHeld) takenBy(kAllies);
  }
  // Must come after the notices, which need the old value to tell the direction of the change.
  prevHealth = h;
  broadcast("SetOwnerHealth", toText(std::abs(roundToInt(h))));
}

// Runs at every check while the value is at or past the holding mark, not just on crossing it, so
// listeners can hear the broadcast repeatedly for the same owner.
void BaseManagement::takenBy(int side) {
  ownerTeamID = side;
  show(side == kAllies ? go_Team_1 : go_Team_2, true);
  if (flightEnv) flightEnv->broadcast("OnBaseChangeOnwer");
}

// The first text is for a player of the Allies, the second for one of the Axis; a player on
// neither side sees nothing.
void BaseManagement::ShowNotification(const std::string& side_1, const std::string& side_2) {
  const std::string* text = Global::playerSide == kAllies ? &side_1
                            : Global::playerSide == kAxis ? &side_2
                                                          : nullptr;
  if (!text || !refSpawnLocation || !flightEnv) return;
  const std::string notice = *text + refSpawnLocation->locationName;
  // The next notice may take its place on the screen at once, so the log keeps each.
  logInfo("notice: {}", notice);
  flightEnv->sendUp("showText", notice);
}

}  // namespace skyrend
