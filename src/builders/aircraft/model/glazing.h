#pragma once

// The bars between panes of glass. Each is given for the right side and added to both.

#include "builders/aircraft/model/model_draft.h"

namespace skyrend {

using GlazedSurface = std::function<Vec3(float z, float angle)>;

/// Across the aircraft, from the top down to `lastAngle`.
void addHoop(const ModelDraft& draft, ModelPiece& piece, const GlazedSurface& surface, float z,
             float lastAngle);
/// Along it, through the given values of z.
void addStringer(const ModelDraft& draft, ModelPiece& piece, const GlazedSurface& surface,
                 float angle, const std::vector<float>& stations);

}  // namespace skyrend
