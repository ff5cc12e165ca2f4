/*
 * Lends out tagged buttons: assigning sets the touch target and shows the button, releasing clears
 * both.
 */
#include "game/cockpit/controls/gui_buttons.h"

#include "engine/core.h"
#include "engine/render/renderer.h"
#include "game/cockpit/controls/touch_receiver.h"

namespace skyrend::Utils {
namespace {

void directButton(Name tag, Ref<Object> target, bool shown) {
  const Ref<Object> button = Scene::findTagged(tag);
  if (!button) return;
  if (const auto receiver = button->get<TouchReceiver>()) receiver->touchEventTarget = target;
  // Only the renderer is switched; the object is not deactivated, and a button without a renderer
  // still changes target.
  if (const auto renderer = button->get<Renderer>()) renderer->setEnabled(shown);
}

}  // namespace

void AssignGUIbutton(Name buttonTag, Ref<Object> eventTarget) {
  directButton(buttonTag, eventTarget, true);
}

void ReleaseGUIbutton(Name buttonTag) { directButton(buttonTag, nullptr, false); }

}  // namespace skyrend::Utils
