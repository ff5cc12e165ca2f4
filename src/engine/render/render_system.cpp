/*
 * Carries origin shifts into worldZero and the enabled renderers, notifies visibility listeners as
 * a frame ends, and resets ambience and worldZero between scenes.
 */
#include "engine/render/render_system.h"

#include "engine/render/renderer.h"
#include "engine/render/visibility.h"

namespace skyrend {

void RenderSystem::onFrameEnd() { VisibilityListener::notifyAll(); }

void RenderSystem::onOriginShiftEnd(Vec3 offset) {
  worldZero += offset;
  for (Renderer* renderer : Renderer::all()) renderer->shift(offset);
}

void RenderSystem::onSceneUnloaded() {
  ambience = {};
  worldZero = {};
  ++scenesUnloaded;
}

}  // namespace skyrend
