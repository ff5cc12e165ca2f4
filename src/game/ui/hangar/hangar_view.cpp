/*
 * Places the camera, floor shade and building around a vehicle, all from the joint bounds of its
 * enabled renderers.
 */
#include "game/ui/hangar/hangar_view.h"

#include "engine/core.h"
#include "engine/render/renderer.h"

namespace skyrend {

COMPONENT(HangarView, FIELDS(pivot, camera, building, stores, shade, roomInBuilding),
          MESSAGES(frame));

void HangarView::frame(Ref<Object> vehicle) {
  constexpr float kLengthsAway = 1.42f;
  constexpr float kAside = 0.03f;  // of the orbit: the menu takes more room than the vehicle's card
  constexpr float kNearest = 11;   // m
  Bounds bounds;
  for (const Ref<Renderer> renderer : vehicle->allBelow<Renderer>()) {
    if (renderer->enabled()) bounds.include(renderer->bounds());
  }
  // Only length and width count, not height. A 20 m vehicle gives 28.4 m, and a 5 m one would give
  // 7.1, so it gets 11.
  const float orbit = std::max(kNearest, kLengthsAway * std::max(bounds.size().x, bounds.size().z));
  pivot->setPosition(bounds.center() * Vec3(1, 0.8f, 0.4f));
  camera->setLocalPosition(Vec3(-kAside, 0, -1) * orbit);
  shade->setPosition(horizontal(bounds.center()));
  shade->setLocalScale({bounds.size().x, 1, bounds.size().z});
  // Never shrinks the building: with room for 20, an orbit of 28.4 scales it by 1.42 and its
  // stores by about 0.7.
  const float scale = std::max(1.f, orbit / roomInBuilding);
  building->setLocalScale(Vec3(scale));
  for (Object* store : stores->children()) store->setLocalScale(Vec3(1 / scale));
}

}  // namespace skyrend
