/*
 * Listeners enter a shared list when built and leave it when destroyed. Each pass tests every
 * listener's renderer against the cameras and calls back only where the answer differs from the
 * one kept from the pass before.
 */
#include "engine/render/visibility.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace skyrend {
namespace {

std::vector<VisibilityListener*>& listeners() {
  static std::vector<VisibilityListener*> list;
  return list;
}

}  // namespace

VisibilityListener::VisibilityListener() { listeners().push_back(this); }

VisibilityListener::~VisibilityListener() { std::erase(listeners(), this); }

void VisibilityListener::notifyAll() {
  if (listeners().empty()) return;
  const std::vector<Camera*> cameras = Camera::all();
  // By index, since a callback may make more of them.
  for (std::size_t i = 0; i < listeners().size(); ++i) {
    VisibilityListener& listener = *listeners()[i];
    auto& component = dynamic_cast<Component&>(listener);
    const Ref<Renderer> renderer =
        component.object().active() ? component.get<Renderer>() : nullptr;
    // A missing or stopped renderer, or an inactive object, counts as unseen, so a listener that
    // was seen is then told it became invisible.
    const bool seen = renderer && renderer->running() &&
                      std::ranges::any_of(cameras, [&](Camera* c) { return c->sees(*renderer); });
    // The new state is stored before the callback, so one that throws is not called again for the
    // same change.
    if (seen == std::exchange(listener.seen_, seen)) continue;
    component.guarded([&] { seen ? listener.onBecameVisible() : listener.onBecameInvisible(); });
  }
}

}  // namespace skyrend
