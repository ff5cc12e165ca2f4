#pragma once

#include <optional>
#include <vector>

#include "engine/core.h"
#include "engine/math/bounds.h"
#include "engine/render/veil.h"

namespace skyrend {

/// The player's own aircraft as the outside views draw it, for the screen file: what lies wholly
/// behind it from the eye is not seen. The cockpit view looks out past it.
class OwnAircraftVeil final : public Component {
 public:
  /// m, in the aircraft's axes: a few boxes that lie within its skin, such as the fuselage's and
  /// the wings', so that what it hides is never more than a person sees it hide.
  std::vector<Bounds> boxes;

 private:
  void onEnable() override;
  void onDisable() override;
  bool hides(Vec3 eye, Vec3 point) const;

  std::optional<Veil> veil_;  ///< held while it is enabled
};

}  // namespace skyrend
