#pragma once

#include <memory>
#include <span>

#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skyrend {

class DrawList;

/// The base of all that cameras draw. Disabling it hides it and leaves its object running.
class Renderer : public Component {
 public:
  /// Shared with whoever else holds it. None means the plain one for the kind of renderer.
  std::shared_ptr<Material> material;
  /// It is drawn while the camera is this far from its object: levels of detail.
  float minDistance = 0;          ///< m
  float maxDistance = kInfinity;  ///< m

  /// For changes that should show on this renderer alone: copies the material if it is shared.
  Material& ownMaterial();
  /// In the world.
  virtual Bounds bounds() const = 0;
  /// Adds what the list's camera should draw of it.
  virtual void submit(DrawList& list) = 0;
  /// The origin has moved: so must the points that it keeps in world space.
  virtual void shift(Vec3 /*offset*/) {}

  /// Those that are running, in no particular order.
  static std::span<Renderer* const> all();

 protected:
  void onEnable() override;
  void onDisable() override;
  virtual std::shared_ptr<Material> plainMaterial() const;
  const Material& shownMaterial();

 private:
  std::size_t place_ = 0;  ///< in `all`
};

}  // namespace skyrend
