/*
 * Keeps a unit's health and carries out its end. Damage passes a hit on as RealDamage, which
 * filters it, notes whom to credit and lowers the health; collisions feed damage into the same
 * path. An explosion, an ejected pilot or the unit's removal leads to CrashReport, which settles
 * the kill. These events can come in several orders and set each other off, so flags let each step
 * of the end run once.
 */
#include "game/combat/damage/sim_damagable_part.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/damage/unit_classes.h"
#include "game/combat/munition.h"
#include "game/core/global.h"
#include "game/core/layers.h"
#include "game/core/profile/global_game_session.h"
#include "game/core/removal.h"
#include "game/core/settings/global_network.h"
#include "game/core/surroundings.h"
#include "services/realtime/realtime.h"

namespace skyrend {

/// Joins the flight environment to note that the battle is over, which takes intact units away.
class BattleEndWatch final : public Component {
 public:
  bool over = false;

  void GameStop() { over = true; }
};

COMPONENT(BattleEndWatch, MESSAGES(GameStop));

namespace {

constexpr float kSideEchoDelay = 2;        // s
constexpr float kPartBreakSpeed = 25;      // m/s
constexpr float kCrashDamageRate = 0.02f;  // of full health, for each m/s
constexpr float kWorstCrashDamage = 5000;

bool isCrashLayer(int layer) {
  constexpr LayerMask kVehicles = layerBit(layers::kDefault) | layers::kUnitsMask;
  // Other vehicles count as obstacles only while collisions between them are allowed.
  return layers::inMask(layer, kCrashLayers | (GlobalNetwork::isAllowCollisions ? kVehicles : 0));
}

}  // namespace

COMPONENT(SimDamagablePart,
          FIELDS(unitType, mySide, health_total, health, health_percent, prev_health_percent,
                 autoDestroy, isDestroyed, explosion, flame, ruin, sendDestroyMessageUpward,
                 endMissionWhenDestroyed, willDamageWhenCrash, damageActive, terrainImpactSpeed,
                 runwayImpactSpeed, grassImpactSpeed, isPilotEjected, lastDamageByPlayer,
                 lastDamageByPlayers, lastDamageByPlayerName, lastDamageBySide, damagableSync,
                 DamageModelV2, isCrashReported, isExplode, isReportedDeath),
          MESSAGES(Damage, RealDamage, DamagePlayerOnly, TotalDamage, SetLastDamageByPlayer,
                   SetSide, DamageActive, PilotEjected, CrashReport, Explode, ReportDeath, RePair,
                   SlowStart),
          UNSENT(RequestSyncConnnect));

void SimDamagablePart::onCreate() {
  health = health_total;
  // Starts level with the health, so that the first hit charges a part with no more than its own
  // loss.
  prev_health_percent = GetHealthPercent();
  callAfter("DamageActive", Global::spawnGraceDamageTime);
  object().setName(object().name() + "_" + toLower(enumName(unitType)));
}

void SimDamagablePart::onStart() {
  flightEnv_ = flightEnvironment();
  // The units of one flight environment share a single watch, which onDestroy reads.
  if (flightEnv_) flightEnv_->getOrAdd<BattleEndWatch>();
  SlowStart();
}

void SimDamagablePart::SetSide(int side) {
  // The broadcast in SlowStart comes back to this unit too. Without this check each echo would
  // schedule the next announcement, without end.
  if (announcingSide_) return;
  mySide = side;
  callAfter("SlowStart", kSideEchoDelay);
}

void SimDamagablePart::SlowStart() {
  announcingSide_ = true;
  broadcast("SetSide", mySide);
  announcingSide_ = false;
}

bool SimDamagablePart::isLocalPlayers() const { return object().tag() == "Player"; }

void SimDamagablePart::RequestSyncConnnect(Ref<Object> sync) {
  damagableSync = sync;
  if (sync) sync->send("SetSyncHealth", object());
}

// Hits

bool SimDamagablePart::AmorDamageCheck(float damage, UnitType type) {
  // Armour is a threshold and not a reduction: against armour of 50, a hit of 49 does nothing and
  // one of 50 counts in full.
  return damage >= classOf(type).armour;
}

float SimDamagablePart::GetHealthPercent() {
  // Stores the result as well as returning it. Halves go to the even number: 125 of 1000 is 12.5 %
  // and gives 12, and health below 0 gives 0.
  return health_percent = roundEven(clamp(health * 100 / health_total, 0, 100));
}

void SimDamagablePart::Damage(Vec2 hit) {
  if (damageActive) broadcast("RealDamage", hit);
}

void SimDamagablePart::DamagePlayerOnly(Vec2 hit) { broadcast("Damage", hit); }

// Goes through the ordinary checks, so a unit whose damage is not yet active survives it.
void SimDamagablePart::TotalDamage() { broadcast("Damage", Vec2(health_total, kNoSide)); }

void SimDamagablePart::RealDamage(Vec2 hit) {
  if (!damageActive || !isHarmful(hit)) return;
  if (GlobalNetwork::isNoDamage && isLocalPlayers()) return;
  // A hit carries its amount in x and the side that fired it in y.
  const int side = truncateToInt(hit.y);
  if (!GlobalNetwork::isAllowFriendlyFires && side == mySide) {
    // With nobody noted, a later settling credits no player until a new attacker is noted.
    lastDamageByPlayer = nullptr;
    lastDamageBySide = -1;
    return;
  }
  if (!AmorDamageCheck(hit.x, unitType)) return;

  // Comes after the armour check, so that a hit that bounces off changes no credit, and before
  // "HealthUpdate", whose listeners then find the side up to date.
  noteHit(side);
  if (isLocalPlayers()) joltPlayer(hit.x / health_total * 100);
  health -= hit.x;
  broadcast("HealthUpdate", GetHealthPercent());
  if (damagableSync) damagableSync->send("SyncHealth", object());
}

void SimDamagablePart::joltPlayer(float percent) const {
  logInfo("The player is hit for {} %", percent);
  const Ref<Camera> camera = Camera::main();
  if (camera && !isPilotEjected) camera->send("ShakeCamera", percent);
}

void SimDamagablePart::SetLastDamageByPlayer(Ref<Player> player) { noteAttacker(player, mySide); }

void SimDamagablePart::RePair() {
  // A unit that has exploded cannot be brought back.
  if (isExplode) return;
  lastDamageByPlayers.clear();
  health = health_total;
  prev_health_percent = GetHealthPercent();
}

// Crashes

void SimDamagablePart::onCollisionEnter(const Collision& collision) {
  if (!damageActive) return;
  if (collision.other.layer() == layers::kWater) return strikeWater();
  if (!isCrashLayer(collision.other.layer())) return;
  if (collision.other.isWheel() || object().tag() == "PavedSurface") return;

  const float speed = length(collision.relativeVelocity);
  const float limit = impactLimit(collision);
  // Independent of the limit: at 40 m/s on paving, where the default limit is 150, the part struck
  // is told to break though the unit survives. At 22 m/s on open land, with a limit of 20, the
  // unit crashes without this message.
  if (speed > kPartBreakSpeed) collision.own.send("BreakAway", false);
  if (speed <= limit) return;
  logInfo("{} crashes into {} at {} m/s, above {}", object().name(),
          collision.other.object().name(), speed, limit);
  crashInto(collision.other.object(), speed);
}

void SimDamagablePart::crashInto(Object& obstacle, float speed) {
  if (!DamageModelV2) UnitExplode();
  // At 50 m/s the damage equals full health: 50 * 1000 * 0.02 = 1000. The cap matters for units
  // with a great deal of health.
  const float amount = std::min(speed * health_total * kCrashDamageRate, kWorstCrashDamage);
  // All that stands on a piece of land lies below it, and is not what was struck.
  if (obstacle.tag() != "PavedSurface" && obstacle.layer() != layers::kTerrain) {
    obstacle.broadcast("Damage", Vec2(amount, Global::playerSide));
    obstacle.sendUp("Damage", Vec2(amount, Global::playerSide));
  }
  // A crash has no side of its own. It leaves lastDamageByPlayer alone, so an attacker whose hit
  // is recent can still be credited.
  broadcast("Damage", Vec2(amount, kNoSide));
}

void SimDamagablePart::strikeWater() {
  if (std::exchange(struckWater_, true)) return;
  if (isLocalPlayers()) ReportDeath();
  broadcast("StruckWater");
  if (const Ref<Object> parent = object().parent()) parent->sendUp("StruckWater");
  // The missions hear of the loss once: here, or in UnitExplode if the explosion came first. Each
  // checks the other's flag.
  if (!blownUp_) tellMissions(object());
}

// The end

void SimDamagablePart::onFrame() {
  if (health > 0 || isDestroyed || !willDamageWhenCrash || DamageModelV2) return;
  health = 0;
  // A flying unit without health does not explode in the air; that waits for its crash.
  if (!classOf(unitType).flies) UnitExplode();
}

void SimDamagablePart::UnitExplode() {
  isDestroyed = true;
  if (std::exchange(blownUp_, true)) return;
  if (const Ref<Collider> collider = get<Collider>()) collider->destroy();
  Explode();
  broadcast("Destroyed");
  if (!struckWater_) tellMissions(object());
  if (isLocalPlayers()) ReportDeath();
  // Comes last because it removes the object. CrashReport has run by then, so onDestroy settles
  // nothing more.
  if (autoDestroy) Utils::destroyEverywhere(object());
}

void SimDamagablePart::Explode() {
  // Explode can also arrive as a message of its own, before or after UnitExplode; the effects
  // appear only once.
  if (std::exchange(isExplode, true)) return;
  place(explosion, {});
  place(flame, {});
  place(ruin, object().rotation());
  CrashReport();
}

void SimDamagablePart::place(const Template& effect, Quat rotation) const {
  if (!effect) return;
  const bool standsAlone = unitType == UnitType::BUILDING || unitType == UnitType::GND;
  // Effects of buildings and ground units stand free in the world; those of other units become
  // siblings of the unit under its parent.
  effect.instantiate(object().position(), rotation,
                     standsAlone ? nullptr : object().parent().get());
}

void SimDamagablePart::PilotEjected() {
  // Set first, because from then on ReportDeath counts no death for this unit.
  isPilotEjected = true;
  CrashReport();
}

void SimDamagablePart::ReportDeath() {
  if (isPilotEjected || std::exchange(isReportedDeath, true)) return;
  ++GlobalGameSession::my_Death;
  GlobalGameSession::save();
}

void SimDamagablePart::onDestroy() {
  if (isLocalPlayers() && flightEnv_) flightEnv_->broadcast("PlayerDestroyed");
  const bool battleEnds =
      flightEnv_ && (flightEnv_->doomed() || flightEnv_->get<BattleEndWatch>()->over);
  // A unit that struck the water counts as lost even with health left.
  const bool intact = health > 0 && !struckWater_;
  // An intact unit removed in mid-battle is settled as a loss; one cleared away as the battle ends
  // is not.
  if (!intact || !battleEnds) CrashReport();
}

// Credit

void SimDamagablePart::CrashReport() {
  if (std::exchange(isCrashReported, true)) return;
  if (isLocalPlayers()) {
    GlobalGameSession::player_destroyed_item_names += Global::PlayerAircraftName + ",";
  }
  settle(credited());
}

void SimDamagablePart::ReportKillToReferee(int credit) { reportToReferee(credited(), credit); }

KillCredit::Unit SimDamagablePart::credited() const {
  return {object(), flightEnv_, unitType, mySide, isLocalPlayers()};
}

// An infinite or undefined amount would spoil the health for good, and a negative one would heal.
// Zero passes.
bool isHarmful(Vec2 hit) { return std::isfinite(hit.x) && hit.x >= 0 && hit.y != kObserverSide; }

}  // namespace skyrend
