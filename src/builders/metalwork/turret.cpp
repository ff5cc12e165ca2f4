/*
 * Draws a gun mounting as nested objects and then arms it. mountTurret() comes first and builds
 * base, yaw, pitch and, for guns loaded by hand, a slide; armTurret() takes those parts and adds
 * the guns, the recoil and the controller. The sheet given to both should be the same, since the
 * muzzles are placed from the lengths and barrel positions that the meshes were drawn from.
 */
#include "builders/metalwork/turret.h"

#include "builders/weapons/turret_mounts.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/animation/animation_player.h"
#include "game/combat/guns/gun_companions.h"
#include "game/combat/guns/multiple_gun_shoot_manager.h"

namespace skyrend {
namespace {

using namespace finish;

/// Of the outside of a barrel at its muzzle, m.
float radiusOf(const OrdnanceSheet& gun) {
  // A calibre of 20 gives 0.027 m and one of 88 gives 0.078 m.
  return 0.012f + GunSheet::of(gun.type).calibre * 0.00075f;
}

Workpiece drawBarrel(const OrdnanceSheet& gun) {
  const float r = radiusOf(gun), end = gun.length;
  Workpiece barrel;
  // A dark disc for the bore: it stands 2 mm proud of the muzzle, or the closed end of the barrel
  // would hide it.
  barrel.fit(rod(kForward * (end - 0.01f), kForward * (end + 0.002f), r * 0.6f, 8), kShadow);
  if (gun.muzzleBrake)
    barrel.fit(rod(kForward * (end - 5 * r), kForward * end, r * 1.3f, 10, r * 1.7f), kGunMetal);
  // The profile pairs a radius with a distance from the trunnions. At a length of 1.5 m the barrel
  // steps up in thickness between 0.48 and 0.465 m.
  if (gun.style == OrdnanceSheet::Style::Mantlet) {
    barrel.paint(
        revolve(
            {{0, end}, {r, end}, {1.35f * r, 0.32f * end}, {2.1f * r, 0.31f * end}, {2.4f * r, 0}},
            12),
        0.9f);
    return barrel;
  }
  barrel.fit(
      revolve({{0, end}, {r, end}, {1.1f * r, 0.42f * end}, {2 * r, 0.41f * end}, {2 * r, 0}}, 10),
      kGunMetal);
  // Collars on the thick part, which ends at 0.41 of the length; at 2.4 r they stand out from its
  // 2 r.
  for (const float z : evenly(0.1f * end, 0.4f * end, 7)) {
    barrel.fit(rod(kForward * z, kForward * (z + 0.6f * r), 2.4f * r, 8), kGunMetal);
  }
  // The receiver reaches from 0.4 of the barrel's length behind the trunnions to 0.06 ahead of
  // them.
  barrel.fit(box(kForward * (-0.17f * end), {4.4f * r, 5 * r, 0.46f * end}), kGunMetal);
  const Vec3 drum{2 * r, 7 * r, -0.1f * end};
  barrel.paint(rod(drum - kForward * (4 * r), drum + kForward * (4 * r), 5.5f * r, 12), 0.7f);
  return barrel;
}

// The stalk drops from the ring to the height of the trunnions, runs across to the middle and then
// back to the origin, so it meets the cradle wherever the eye is.
void drawSight(Workpiece& cradle, Vec3 eye) {
  constexpr float kAhead = 0.55f, kRing = 0.07f;  // m
  const Vec3 centre = eye + kForward * kAhead;
  std::vector<Vec3> ring;
  for (const float angle : evenly(0, 360, 20))
    ring.push_back(centre + Vec3(sinDeg(angle), cosDeg(angle), 0) * kRing);
  cradle.fit(tube(ring, 0.003f, 4), kGunMetal);
  cradle.fit(tube({centre - kUp * kRing, {centre.x, 0, centre.z}, {0, 0, centre.z}, {}}, 0.006f, 4),
             kGunMetal);
}

Workpiece drawBarrels(const OrdnanceSheet& gun) {
  Workpiece barrels;
  const Workpiece barrel = drawBarrel(gun);
  for (const Vec2 place : gun.barrels) barrels.add(barrel, Vec3(place, 0));
  return barrels;
}

Workpiece drawCradle(const MountingSheet& turret) {
  const OrdnanceSheet& gun = turret.gun;
  // Barrels loaded by hand are left out here because mountTurret() puts them on the slide; the two
  // tests must stay alike, or barrels would be drawn twice or not at all.
  Workpiece cradle = GunSheet::of(gun.type).loadedByHand() ? Workpiece() : drawBarrels(gun);
  const Vec3 toSide = kRight * (gun.mantlet.x / 2);
  cradle.paint(rod(-toSide, toSide, gun.mantlet.y / 2, 14), 0.9f);
  if (gun.style == OrdnanceSheet::Style::Automatic && turret.eye != Vec3())
    drawSight(cradle, turret.eye);
  return cradle;
}

/// The clip lasts through the loading, or a trigger that is held meanwhile would start it again.
void addRecoil(Object& slide, MultipleGunShootManager& guns, float barrelLength) {
  constexpr float kTravel = 0.18f;  // of the barrel
  // One clock step less than the interval between shots, so the clip has ended when the next shot
  // is due.
  auto clip =
      std::make_shared<AnimationClip>("recoil", guns.shotInterval() - Clock::kStep, ClipEnd::Stop);
  // A 4 m barrel jumps back 0.72 m in 0.06 s and has crept home by 0.8 s.
  clip->track("")
      .position.add(0, {})
      .add(0.06f, -kForward * (kTravel * barrelLength))
      .add(0.8f, {});
  slide.setParent(guns.object());
  auto& player = slide.add<AnimationPlayer>();
  player.clip = clip->name;
  player.clips = {clip};
  slide.add<PlayAnimationWhenFire>();
}

}  // namespace

TurretParts mountTurret(Object& parent, const MountingSheet& sheet,
                        const std::shared_ptr<Material>& coat, float range) {
  TurretParts parts;
  parts.base = parent.addChild("Turret", sheet.at);
  parts.yaw = sheet.structure().draw().mount(*parts.base, "TurretYaw", {}, coat, range);
  // The cradle's origin is at the trunnions, so turning the pitch object swings the barrels about
  // them.
  parts.pitch = drawCradle(sheet).mount(*parts.yaw, "TurretPitch", sheet.gun.at, coat, range);
  if (GunSheet::of(sheet.gun.type).loadedByHand()) {
    parts.slide = drawBarrels(sheet.gun).mount(*parts.pitch, "TurretSlide", {}, coat, range);
  }
  return parts;
}

GunTurretAIController& armTurret(const Combatant& vehicle, const MountingSheet& sheet,
                                 const TurretParts& parts, float traverse) {
  const OrdnanceSheet& gun = sheet.gun;
  std::vector<Vec3> muzzles;
  // Muzzles are given in the axes of the pitch object, and so rise with it.
  for (const Vec2 place : gun.barrels) muzzles.emplace_back(place, gun.length);
  auto& guns = addGunSet(vehicle, *parts.pitch, GunSheet::of(gun.type), muzzles, gun.rounds);
  if (parts.slide) addRecoil(*parts.slide, guns, gun.length);
  // The lower limit changes sign: an elevation of -10 to 20 is passed as 20 up and 10 down.
  return addTurret(*parts.base, *parts.yaw, *parts.pitch, guns,
                   {traverse, gun.elevation.y, -gun.elevation.x});
}

}  // namespace skyrend
