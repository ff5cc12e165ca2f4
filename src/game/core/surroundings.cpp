#include "game/core/surroundings.h"

namespace skyrend {

// Radars ask it of every aircraft in their range, on every scan.
bool isDowned(const Object& vehicle) { return containsIgnoringCase(vehicle.name(), "downed"); }

void markAsDowned(Object& vehicle) {
  if (!isDowned(vehicle)) vehicle.setName(vehicle.name() + "_downed");
}

void removeCameraPivots() {
  for (const Name tag : {Name("CamPivot1"), Name("CamPivot2"), Name("CamPivot3")}) {
    for (const Ref<Object> pivot : Scene::allTagged(tag)) pivot->destroy();
  }
}

}  // namespace skyrend
