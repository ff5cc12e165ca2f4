/*
 * Copies a component through its type's field list, leaving unlisted members as newly made, and
 * sets layers on objects.
 */
#include "game/flight/assembly/airplane_creator_data.h"

namespace skyrend {

Component& AirplaneCreatorData::CopyComponent(Component& source, Object& destination) {
  Component& copy = destination.add(source.type());
  const CloneMap sameTargets;
  for (const Field& field : source.type().fields) {
    field.type->copy(field.address(copy), field.address(source), sameTargets);
  }
  // Comes after the loop, so that the copy sees its values complete.
  copy.onFieldsChanged();
  return copy;
}

void AirplaneCreatorData::SetLayerRecursively(Ref<Object> object, int layer) {
  if (object) object->setLayerBelow(layer);
}

}  // namespace skyrend
