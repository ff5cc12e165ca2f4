#pragma once

// Components that give objects colliders in the shape of what they draw.

#include "engine/scene/component.h"

namespace skyrend {

class TextMesh;

/// An object that draws no mesh has no shape to take, and gets no collider.
void addMeshCollider(Object& object);

/// Makes the children of `parentTransform` solid, a few each second, then sends "LoadMission" up.
class AutoAddMeshCollider final : public Component {
 public:
  Ref<Object> parentTransform;
  bool countProgress = true;  ///< on the text tagged "CounterText"

 private:
  void onStart() override;
  void AddMesh();
  void finish();

  Ref<TextMesh> counterText_;
  int done_ = 0;
};

/// Trades the mesh colliders of all objects tagged "MyAircraftBody" for boxes.
class Replace_MeshCollider_to_BoxCollider final : public Component {
 public:
  bool apply = false;  ///< set it to have this done once

 private:
  void onFrame() override;
};

class MeshColliderManagerOnActive final : public Component {
 public:
  /// Gives each child a mesh collider, or takes it away.
  void colliderForchildren(bool status);
};

}  // namespace skyrend
