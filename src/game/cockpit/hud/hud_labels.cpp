#include "game/cockpit/hud/hud_labels.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kLabelReach = 0.45f;  // of the screen, from its centre

std::string nameOrHealth(const Object& unit) {
  if (const auto owner = unit.get<OwnerInfo>()) return "[ " + owner->ownerName + " ]";
  if (const auto damage = unit.get<SimDamagablePart>()) return toText(damage->health_percent) + "%";
  return {};
}

}  // namespace

COMPONENT(HUDTargetSearching, FIELDS(layerMask, radarRadius, targetList), MESSAGES(SlowUpdate));
COMPONENT(HUDItem_controller, FIELDS(icon, label));
COMPONENT(HUDDisplayUI,
          FIELDS(targetSearching, itemTemplate, item_max, targetTag, minDistance, maxDistance,
                 textColor, icon, targetList),
          MESSAGES(AddTarget, SlowUpdate), ORDER(95));

void HUDTargetSearching::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  targetList.clear();
  for (const Ref<Collider> found :
       Physics::overlapSphere(camera->object().position(), radarRadius, layerMask)) {
    targetList.emplace_back(found->object());
  }
}

void HUDDisplayUI::onStart() {
  for (int i = 0; i < item_max; ++i) {
    items_.push_back(itemTemplate->object().clone(&object()).get<HUDItem_controller>());
  }
  repeat("SlowUpdate", 1, 1);
}

void HUDDisplayUI::SlowUpdate() {
  targetList = targetSearching->targetList;
  std::erase_if(targetList, [&](Ref<Object> unit) { return !passesHudFilter(unit, targetTag); });
}

void HUDDisplayUI::onLateFrame() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    show(items_[i], i < targetList.size() && label(*items_[i], targetList[i]));
  }
}

bool HUDDisplayUI::label(HUDItem_controller& item, Ref<Object> unit) const {
  const std::optional<Vec3> seen = seenOnScreen(unit);
  if (!seen || seen->z < minDistance || seen->z > maxDistance) return false;
  placeOnCanvas(item.object(), glm::clamp(Vec2(*seen), -kLabelReach, kLabelReach));
  const Color color = textColor.withAlpha(1 - seen->z / maxDistance);
  item.label->color = color;
  item.label->text = icon ? toText(seen->z / 1000, 1) + " km" : nameOrHealth(*unit);
  item.icon->setEnabled(icon != nullptr);
  item.icon->texture = icon;
  item.icon->color = color;
  return true;
}

}  // namespace skyrend
