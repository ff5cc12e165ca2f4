/*
 * Keeps the list of running cameras and does the geometry of each view: screen and viewport
 * points, projection, and what is in sight. The conversions all rest on pixelRect() for the
 * rectangle and halfExtent() for the size of the view at a distance, so a change to either moves
 * drawing and picking together. Enabling and disabling keep the list current for the static
 * queries.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/registration.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

std::vector<Camera*> cameras;

}  // namespace

COMPONENT(Camera,
          FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, clear,
                 background, viewport, layers, layerCullDistances, target, replacementShader),
          ORDER(-1000));

void Camera::onEnable() { cameras.push_back(this); }

void Camera::onDisable() { std::erase(cameras, this); }

Ref<Camera> Camera::main() {
  const auto found = std::ranges::find_if(
      cameras, [](const Camera* camera) { return camera->object().tag() == "MainCamera"; });
  return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::all() {
  std::vector<Camera*> sorted = cameras;
  // Cameras of equal depth stay in the order in which they were enabled.
  std::ranges::stable_sort(sorted, {}, &Camera::depth);
  return sorted;
}

float Camera::nearestDetailDistance(Vec3 point, LayerMask layers) {
  float nearest = kInfinity;
  for (const Camera* camera : cameras) {
    if (camera->layers & layers) nearest = std::min(nearest, camera->detailDistance(point));
  }
  return nearest;
}

bool Camera::mayShowDetail(Vec3 point, float range, int layer) {
  // An unlimited range is answered first: with no camera the nearest distance is infinite too, and
  // the comparison would fail.
  return range == kInfinity || nearestDetailDistance(point, layerBit(layer)) < range;
}

// An orthographic view shows all at one size, however far.
float Camera::detailDistance(Vec3 point) const {
  return orthographic ? 2 * orthographicSize : distance(object().position(), point);
}

Rect Camera::pixelRect() const { return pixelRect(target ? target->size() : Screen::size()); }

Rect Camera::pixelRect(Vec2 whole) const {
  // At least one pixel each way, which keeps aspect() from dividing by zero.
  return {viewport.x * whole.x, viewport.y * whole.y, std::max(viewport.width * whole.x, 1.f),
          std::max(viewport.height * whole.y, 1.f)};
}

float Camera::aspect() const {
  const Rect rect = pixelRect();
  return rect.width / rect.height;
}

// At 90 degrees and a distance of 10, half the height is 10 * tan(45) = 10; an aspect of 2 makes
// the result (20, 10). The clamp keeps the angle short of 180 degrees, where the tangent has no
// bound.
Vec2 Camera::halfExtent(float distance) const {
  const float half =
      orthographic ? orthographicSize : distance * tanDeg(clamp(fieldOfView, 0.01f, 179) / 2);
  return {half * aspect(), half};
}

// With a half extent of 10 at that depth, a local x of 5 gives 5 / 10 / 2 + 0.5 = 0.75. In
// perspective a point behind the camera has a negative extent and comes out mirrored, so check
// that z is positive before using x and y.
Vec3 Camera::worldToViewport(Vec3 point) const {
  const Vec3 local = object().directionToLocal(point - object().position());
  const Vec2 half = halfExtent(local.z == 0 ? 1e-6f : local.z);
  return {Vec2(local) / half / 2.f + 0.5f, local.z};
}

// Undoes worldToViewport(). In perspective a z of 0 gives the camera's own position for every x
// and y.
Vec3 Camera::viewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * halfExtent(point.z), point.z);
  return object().position() + object().directionToWorld(local);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
  const Rect rect = pixelRect();
  const Vec3 inViewport = worldToViewport(point);
  return {rect.corner() + Vec2(inViewport) * rect.size(), inViewport.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
  const Rect rect = pixelRect();
  return viewportToWorld({(Vec2(point) - rect.corner()) / rect.size(), point.z});
}

// Two points under the same pixel, 1000 m apart in depth, give the direction; this serves
// orthographic views too, where the rays are parallel.
Ray Camera::screenRay(Vec2 point) const {
  const Vec3 origin = screenToWorld({point, nearClip});
  return {origin, normalized(screenToWorld({point, nearClip + 1000}) - origin)};
}

Mat4 Camera::projection(float nearest, float farthest) const {
  // The side planes of a perspective matrix are given at its near plane, so the extent is taken
  // there.
  const Vec2 half = halfExtent(nearest);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

Frustum Camera::frustum() const {
  // Built from rotation and position alone, so the object's scale has no effect. The conjugate is
  // the inverse of a unit quaternion.
  const Mat4 view =
      glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
  return Frustum(projection(nearClip, farClip) * view);
}

float Camera::cullDistance(int layer) const {
  // The mask keeps the index within the 32 entries: layer 33 would read entry 1.
  const float distance = layerCullDistances[layer & 31];
  return distance > 0 ? distance : kInfinity;
}

bool Camera::sees(const Renderer& renderer) const {
  const int layer = renderer.object().layer();
  if (!(layers & layerBit(layer))) return false;
  const Bounds bounds = renderer.bounds();
  // Measured to the nearest point of the box, so a large thing whose centre is too far is still
  // seen.
  return bounds.distanceTo(object().position()) <= cullDistance(layer) && frustum().touches(bounds);
}

}  // namespace skyrend
