#include "builders/aircraft/combat/combat_build.h"
#include "builders/weapons/weapon_sheets.h"

namespace skyrend {

namespace {

constexpr float kRackHeight = 0.1f;  // m between the skin and a store

std::vector<float> mirrored(const std::vector<float>& places) {
  std::vector<float> both;
  for (const float x : places) {
    if (x != 0) both.push_back(-x);
    both.push_back(x);
  }
  return both;
}

/// Two abreast and two in line, stacked upwards from the doors, so the lowest leave first.
std::vector<Vec3> placesInBay(const Airframe& frame, const StoreSheet& store, int count) {
  const float pitch = 1.15f * store.diameter;
  const int abreast = std::min(count, 2);
  const int inLine = count > 4 ? 2 : 1;
  std::vector<Vec3> places;
  for (int i = 0; i < count; ++i) {
    const Vec3 slot(i % abreast, i / (abreast * inLine), i / abreast % inLine);
    const Vec3 fromMiddle = slot - Vec3(abreast - 1, 0, inLine - 1) / 2.f;
    places.push_back(kUp * (frame.fuselage.at(0).bottom + 0.12f + pitch / 2) +
                     fromMiddle * Vec3(pitch, pitch, 1.05f * store.length));
  }
  return places;
}

}  // namespace

std::vector<Vec3> muzzlesOf(const CombatBuild& build, const GunGroupSheet& group) {
  const Airframe& frame = build.airframe;
  std::vector<Vec3> muzzles;
  for (const float x : mirrored(group.wing)) muzzles.push_back(frame.wingGun(x));
  for (const float x : mirrored(group.nose)) {
    // A single gun fires through the spinner, or from the very nose.
    const Vec3 tip =
        frame.engineInNose() ? frame.engines[0] : frame.fuselage.point(frame.nose - 0.2f, 180);
    muzzles.push_back(x == 0 ? Vec3(0, tip.y, frame.nose) : frame.noseGun(x));
  }
  return muzzles;
}

std::vector<Vec3> placesOf(const CombatBuild& build, const StoreGroupSheet& group) {
  const StoreSheet& store = StoreSheet::of(group.store);
  if (group.bay > 0) return placesInBay(build.airframe, store, group.bay);
  std::vector<Vec3> places;
  for (const float x : mirrored(group.pylons)) {
    places.push_back(build.airframe.pylon(x) - kUp * (kRackHeight + store.diameter / 2));
  }
  return places;
}

}  // namespace skyrend
