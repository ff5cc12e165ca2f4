#pragma once

#include <optional>
#include <vector>

#include "engine/core.h"
#include "engine/math/bounds.h"
#include "engine/render/veil.h"

namespace skyrend {

class Camera;

/// The player's own aircraft as the views draw it, for the screen file and for whoever plays by the
/// picture: what lies wholly behind it from the eye is not seen, from behind it in the outside
/// views, and from the cockpit under its wings, behind its tail and behind the instrument panel.
class OwnAircraftVeil final : public Component {
 public:
  /// m, in the aircraft's axes: a few boxes that lie within its skin, such as the fuselage's and
  /// the wings', so that what it hides is never more than a person sees it hide.
  std::vector<Bounds> boxes;

 private:
  void onEnable() override;
  void onDisable() override;
  bool hides(Vec3 eye, Vec3 point) const;
  /// Whether, from the cockpit, the instrument panel covers the point in the picture.
  static bool behindThePanel(const Camera& camera, Vec3 eye, Vec3 point);

  std::optional<Veil> veil_;  ///< held while it is enabled
};

}  // namespace skyrend
