// What each gun fires.

#include "builders/weapons/fittings.h"
#include "builders/weapons/weapon_sheets.h"
#include "engine/render/ribbons.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_bullet_flak.h"

namespace skyrend {

namespace {

constexpr float kRecoilPerCalibre = 0.45f;  // N for each cubic millimetre of it
constexpr float kBurstRadius = 0.3f;        // m; stands for the scatter that real guns have
constexpr float kShellLifetime = 2.5f;      // s; by then it has lost most of its speed
constexpr float kHeavyCalibre = 37;         // mm; from here on every round is traced

// Picks the flight script by kind. A shell returns before the Body is added, so only the other
// kinds get one here, and of these only Ballistic rounds fall.
Round& addRound(Object& root, const GunSheet& gun) {
  if (gun.kind == GunKind::Shell) return root.add<SimBulletTank>();
  // Sights and computer pilots allow for no drop.
  root.add<Body>().useGravity = gun.kind == GunKind::Ballistic;
  if (gun.kind == GunKind::Ballistic) return root.add<SimBulletGravity>();
  return root.add<SimBullet>();
}

void addTracer(Object& root, const GunSheet& gun) {
  Object& tracer = addHiddenEffect(root, "tracer");
  LineRenderer& streak = *tracer.get<LineRenderer>();
  streak.startColor = gun.tracer;
  // The width follows the root of the calibre: 12 mm keeps the effect's own width, 48 mm doubles
  // it.
  streak.startWidth *= std::sqrt(gun.calibre / 12);
  // Heavy rounds show their streak from the start and need no controller; for lighter ones it
  // stays hidden and is handed to one.
  if (gun.calibre >= kHeavyCalibre) return tracer.setActive(true);
  root.add<SimBulletTracerController>().goTracer = tracer;
}

void addFuse(Object& root, const GunSheet& gun) {
  auto& fuse = root.add<SimBulletFlak>();
  fuse.damage = fuse.damageRadius = gun.damage;
  fuse.flakExplosion = effect("flak_burst");
  fuse.useTargetASL = gun.fusedByHeight;
  // Ends just before the lifetime that buildRound sets, so the fuse can act first: 4000 m at 800
  // m/s gives 4.75 s against 5 s.
  fuse.flak_timer_max_second = 0.95f * gun.range / gun.speed;
  fuse.timer_error = 0.12f;
}

void buildRound(const GunSheet& gun, Object& root) {
  Round& round = addRound(root, gun);
  round.damage = gun.damage;
  round.bulletSpeed = gun.speed;
  // Grows with the cube of the calibre: 20 mm gives 0.45 * 8000 = 3600 N.
  round.recoil_Force = kRecoilPerCalibre * gun.calibre * square(gun.calibre);
  round.lifetime = gun.kind == GunKind::Shell ? kShellLifetime : gun.range / gun.speed;
  round.isExplosive = gun.explosive;
  round.splashOnMetal = effect(gun.kind == GunKind::Shell ? "explosion_small" : "impact_metal");
  round.splashOnTerrain = effect("impact_ground");
  round.splashOnTerrainSnow = effect("impact_snow");
  round.splashOnWater = effect("impact_water");
  round.splashExplosive =
      effect(gun.kind == GunKind::Ballistic && gun.loadedByHand() ? "explosion_ground"
                                                                  : "explosion_small");
  if (gun.explosive) root.add<SimBulletExplode>();

  auto& collider = root.add<SphereCollider>();
  // Half the calibre, from millimetres to metres: 40 mm gives 0.02.
  collider.radius = gun.kind == GunKind::Bullet ? kBurstRadius : gun.calibre / 2000;
  collider.projectile = true;
  if (gun.kind == GunKind::Flak) {
    addFuse(root, gun);
  } else {
    addTracer(root, gun);
  }
}

}  // namespace

RESOURCES(rounds) {
  for (const std::string& code : weaponCodes("guns")) {
    for (const GunSheet& gun : {GunSheet::of(code), GunSheet::of(code).forComputerGunner()}) {
      // The builder holds its own copy of the sheet, as the loop's list of two is gone once the
      // loop ends.
      Template::define(gun.roundPath(), [gun](Object& root) { buildRound(gun, root); });
    }
  }
}

}  // namespace skyrend
