#include "game/core/utils.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/global.h"

namespace skyrend {
namespace {

constexpr float kLoosePartLifetime = 10;  // s

}  // namespace

int Utils::AngleDir(Vec3 forward, Vec3 targetDir, Vec3 up) {
  const float side = dot(cross(forward, targetDir), up);
  return side > 0 ? 1 : side < 0 ? -1 : 0;
}

float Utils::ContAngle(Vec3 forward, Vec3 targetDir, Vec3 up) {
  const float angle = angleBetween(forward, targetDir);
  return AngleDir(forward, targetDir, up) < 0 ? -angle : angle;
}

void Utils::PartBreakOff(Ref<Object> part, float /*mass*/, Vec3 /*velocity*/) {
  if (!part) return;
  part->setName(part->name() + "_free");
  part->add<TimedDestroy>().ApplyTime(kLoosePartLifetime);
  part->setParent(nullptr);
}

void Utils::destroyEverywhere(Object& object) { object.destroy(); }

void Utils::AssignGUIbutton(Name /*buttonTag*/, Ref<Object> /*eventTarget*/) {}

void Utils::ReleaseGUIbutton(Name /*buttonTag*/) {}

void Utils::OpenCustomerSupport() { Device::openUrl(GlobalDist::CustomerSupportURL); }
void Utils::OpenWebSite() { Device::openUrl(GlobalDist::WebsiteURL); }
void Utils::OpenFacebookPage() { Device::openUrl(GlobalDist::FaceBookPageURL); }
void Utils::OpenAppStoreURL() { Device::openUrl(GlobalDist::AppStore_URL); }
void Utils::OpenAppStoreURL_FULL() { Device::openUrl(GlobalDist::AppStore_FULL_URL); }

}  // namespace skyrend
