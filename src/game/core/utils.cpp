/*
 * Shared helpers that keep no state of their own and act on the objects, bodies and styles handed
 * to them. They find signed angles, cut parts loose, destroy objects here or over the network,
 * direct on-screen buttons and open the game's pages. The signed angle takes its sign from the
 * direction test, and both button calls go through one routine.
 */
#include "game/core/utils.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "engine/physics/body.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "game/cockpit/controls/touch_receiver.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/global.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr float kLoosePartLifetime = 10;  // s
constexpr float kLoosePartDrag = 0.1f;    // 1/s
constexpr float kWildestSpin = 500;       // rad/s; the body caps it, so this mostly picks an axis

// Target and visibility are set independently, so a button that lacks one of the two components
// still gets the other change.
void directButton(Name tag, Ref<Object> target, bool shown) {
  const Ref<Object> button = Scene::findTagged(tag);
  if (!button) return;
  if (const auto receiver = button->get<TouchReceiver>()) receiver->touchEventTarget = target;
  if (const auto renderer = button->get<Renderer>()) renderer->setEnabled(shown);
}

}  // namespace

int Utils::AngleDir(Vec3 forward, Vec3 targetDir, Vec3 up) {
  // The sign follows from the order of the cross product: forward (0, 0, 1) and target (1, 0, 0)
  // give (0, 1, 0), which along an up of (0, 1, 0) is 1, so right.
  const float side = dot(cross(forward, targetDir), up);
  return side > 0 ? 1 : side < 0 ? -1 : 0;
}

float Utils::ContAngle(Vec3 forward, Vec3 targetDir, Vec3 up) {
  const float angle = angleBetween(forward, targetDir);
  // Only a target strictly to the left turns the sign, so one straight behind gives 180 and not
  // -180.
  return AngleDir(forward, targetDir, up) < 0 ? -angle : angle;
}

void Utils::PartBreakOff(Ref<Object> part, float mass, Vec3 velocity) {
  // The body added below also marks the part as loose: a second call stops here and adds no
  // further suffix, timer or body.
  if (!part || part->get<Body>()) return;
  part->setName(part->name() + "_free");
  part->add<TimedDestroy>().ApplyTime(kLoosePartLifetime);

  Body& body = part->add<Body>();
  body.mass = mass;
  body.drag = kLoosePartDrag;
  body.angularDrag = 0;
  body.velocity = velocity;
  // Each component is drawn from 0 upwards, so the axis varies but no component of the spin is
  // negative.
  body.angularVelocity = {randomRange(0, kWildestSpin), randomRange(0, kWildestSpin),
                          randomRange(0, kWildestSpin)};
  part->setParent(nullptr);
}

void Utils::destroyEverywhere(Object& object) {
  if (object.get<NetworkView>()) {
    Realtime::destroy(object);
  } else {
    object.destroy();
  }
}

void Utils::AssignGUIbutton(Name buttonTag, Ref<Object> eventTarget) {
  directButton(buttonTag, eventTarget, true);
}

void Utils::ReleaseGUIbutton(Name buttonTag) { directButton(buttonTag, nullptr, false); }

void Utils::DrawOutline(Rect rect, std::string_view text, TextStyle& style, Color outline,
                        Color fill) {
  // The caller's style changes in its colour alone. The outline goes on a copy, so later labels in
  // the same style do not inherit it.
  style.color = fill;
  TextStyle outlined = style;
  outlined.outline = outLineFactor;
  outlined.outlineColor = outline;
  Overlay::label(rect, text, outlined);
}

float Utils::KineticEnergy(const Body& body) {
  // 1000 kg at 20 m/s gives 0.5 * 1000 * 400 = 200,000 J.
  return 0.5f * body.mass * lengthSquared(body.velocity);
}

void Utils::OpenCustomerSupport() { Device::openUrl(GlobalDist::CustomerSupportURL); }
void Utils::OpenWebSite() { Device::openUrl(GlobalDist::WebsiteURL); }
void Utils::OpenFacebookPage() { Device::openUrl(GlobalDist::FaceBookPageURL); }
void Utils::OpenAppStoreURL() { Device::openUrl(GlobalDist::AppStore_URL); }
void Utils::OpenAppStoreURL_FULL() { Device::openUrl(GlobalDist::AppStore_FULL_URL); }

}  // namespace skyrend
