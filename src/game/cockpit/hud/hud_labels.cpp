/*
 * A search collects units round the camera, and the display copies and filters that list once a
 * second, then lays its pool of labels over the units on each late frame. A label is hidden when
 * its unit is out of view or range, or when its caption would cover a control or an earlier label.
 * Rectangles here are in screen pixels with y growing upwards, as screenRect gives them.
 */
#include "game/cockpit/hud/hud_labels.h"

#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/show.h"
#include "game/core/vehicle/unit_health.h"

namespace skyrend {
namespace {

constexpr float kLabelReach = 0.45f;  // of the screen, from its centre
constexpr Vec2 kCaptionSize{80, 18};  // canvas units, at the top of a label's box

// Two boxes 80 wide overlap sideways while their centres are less than 80 apart; boxes that only
// touch do not.
bool overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(glm::abs(a.center() - b.center()), (a.size() + b.size()) / 2.f));
}

/// Labels keep off them, so that a control stays readable and a tap reaches it. Only those that
/// run are drawn; the lists hold no others, for a battle keeps hundreds in hidden panels.
void takeControlsOnScreen(std::vector<Rect>& rects) {
  for (const Button* button : Button::all()) rects.push_back(button->screenRect());
  for (const Slider* slider : Slider::all()) rects.push_back(slider->screenRect());
}

std::string nameOrHealth(const Object& unit) {
  if (const auto owner = unit.get<OwnerInfo>()) return "[ " + owner->ownerName + " ]";
  if (const auto damage = unit.get<UnitHealth>()) return toText(damage->healthPercent()) + "%";
  return {};
}

}  // namespace

COMPONENT(HUDTargetSearching, FIELDS(layerMask, radarRadius, targetList), MESSAGES(SlowUpdate));
COMPONENT(HUDItem_controller, FIELDS(icon, label));
COMPONENT(HUDDisplayUI,
          FIELDS(targetSearching, itemTemplate, item_max, targetTag, minDistance, maxDistance,
                 textColor, icon, targetList),
          MESSAGES(SlowUpdate), UNSENT(AddTarget), ORDER(95));

void HUDTargetSearching::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  // Without a camera the previous list stands, as it is cleared only after this check.
  if (!camera) return;
  targetList.clear();
  for (const Ref<Collider> found :
       Physics::overlapSphere(camera->object().position(), radarRadius, layerMask)) {
    targetList.emplace_back(found->object());
  }
}

void HUDDisplayUI::onStart() {
  // The pool never grows, so units beyond the first item_max in the list get no label.
  for (int i = 0; i < item_max; ++i) {
    items_.push_back(itemTemplate->object().clone(&object()).get<HUDItem_controller>());
  }
  repeat("SlowUpdate", 1, 1);
}

void HUDDisplayUI::SlowUpdate() {
  // Filtering works on a copy, which leaves the search's list whole for other displays; units
  // added through AddTarget are lost here.
  targetList = targetSearching->targetList;
  std::erase_if(targetList, [&](Ref<Object> unit) { return !passesHudFilter(unit, targetTag); });
}

void HUDDisplayUI::onLateFrame() {
  taken_.clear();
  controlsTaken_ = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // The index test must come first, as it guards targetList[i]. Space goes in list order, so
    // earlier units win it.
    show(items_[i], i < targetList.size() && label(*items_[i], targetList[i]));
  }
}

bool HUDDisplayUI::label(HUDItem_controller& item, Ref<Object> unit) {
  const std::optional<Vec3> seen = seenOnScreen(unit);
  if (!seen || seen->z < minDistance || seen->z > maxDistance) return false;
  const Vec2 place = glm::clamp(Vec2(*seen), -kLabelReach, kLabelReach);
  // The caption fills the top of the box: one 60 units high puts its lower edge 30 - 18 = 12 units
  // above the centre.
  const float rise = item.object().get<Box>()->size().y / 2 - kCaptionSize.y;
  const Vec2 size = kCaptionSize * Canvas::pixelsPerUnit();
  const Vec2 corner =
      (place + 0.5f) * Screen::size() + Vec2(-size.x / 2, rise * Canvas::pixelsPerUnit());
  const Rect room{corner.x, corner.y, size.x, size.y};
  // The exchange returns the old flag, so the first label to get this far gathers the controls and
  // later ones in the frame reuse them.
  if (!std::exchange(controlsTaken_, true)) takeControlsOnScreen(taken_);
  if (std::ranges::any_of(taken_, [&](const Rect& other) { return overlap(room, other); })) {
    return false;
  }
  taken_.push_back(room);
  placeOnCanvas(item.object(), place);
  // With a maxDistance of 10000, a unit at 2500 m is drawn with an alpha of 0.75.
  const Color color = textColor.withAlpha(1 - seen->z / maxDistance);
  item.label->color = color;
  // Written only when it reads otherwise, so that a HUD whose labels stand still lays out nothing.
  std::string shown = icon ? toText(seen->z / 1000, 1) + " km" : nameOrHealth(*unit);
  if (item.label->text != shown) item.label->text = std::move(shown);
  item.icon->setEnabled(icon != nullptr);
  item.icon->texture = icon;
  item.icon->color = color;
  return true;
}

}  // namespace skyrend
