#include "engine/render/line_of_sight.h"

#include "engine/physics/collider.h"
#include "engine/render/veil.h"
#include "engine/scene/scene.h"

namespace skyrend {

bool LineOfSight::clear(Vec3 eye, Vec3 point) {
  return clear(eye, point, Scene::all<HeightFieldCollider>());
}

bool LineOfSight::clear(Vec3 eye, Vec3 point, const std::vector<Ref<HeightFieldCollider>>& lands) {
  return !Veil::anyHides(eye, point) && !behindTheLand(eye, point, lands);
}

bool LineOfSight::behindTheLand(Vec3 eye, Vec3 point,
                                const std::vector<Ref<HeightFieldCollider>>& lands) {
  constexpr float kStep = 25;         // m between the heights looked at
  constexpr int kMostSteps = 400;     // however far the point lies
  constexpr float kOnTheGround = 30;  // m short of the point where the looking stops
  constexpr float kRoughness = 3;     // m of land above the line that the eye still sees past
  const float length = distance(eye, point);
  if (length <= kOnTheGround) return false;
  const int steps = clamp(static_cast<int>(length / kStep), 8, kMostSteps);
  for (const Ref<HeightFieldCollider> land : lands) {
    if (!land->field) continue;
    const Vec3 origin = land->object().position();
    for (int i = 1; i < steps; ++i) {
      const float share = (length - kOnTheGround) / length * static_cast<float>(i) / steps;
      const Vec3 at = eye + (point - eye) * share;
      const float ground = origin.y + land->field->heightAt(at.x - origin.x, at.z - origin.z);
      if (at.y < ground - kRoughness) return true;
    }
  }
  return false;
}

}  // namespace skyrend
