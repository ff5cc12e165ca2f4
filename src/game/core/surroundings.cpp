#include "game/core/surroundings.h"

namespace skyrend {

bool isDowned(const Object& vehicle) { return contains(toLower(vehicle.name()), "downed"); }

void markAsDowned(Object& vehicle) {
  if (!isDowned(vehicle)) vehicle.setName(vehicle.name() + "_downed");
}

void removeCameraPivots() {
  for (const Name tag : {Name("CamPivot1"), Name("CamPivot2"), Name("CamPivot3")}) {
    for (const Ref<Object> pivot : Scene::allTagged(tag)) pivot->destroy();
  }
}

}  // namespace skyrend
