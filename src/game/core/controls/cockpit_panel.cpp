/*
 * Shows or hides the panel's tap controls, and turns a single accelerometer reading into the
 * shared statics that define level pitch.
 */
#include "game/core/controls/cockpit_panel.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/show.h"

namespace skyrend {
namespace {

constexpr float kUprightTilt = -0.8f;  // g along the device's y axis

}  // namespace

Ref<CockpitPanel> CockpitPanel::find() { return Scene::first<CockpitPanel>(Search::All); }

void CockpitPanel::EnableTapFlaps(bool shown) { show(textFLAPS, shown); }
void CockpitPanel::EnableTapLandingGear(bool shown) { show(buttonGear, shown); }
void CockpitPanel::EnableTapHook(bool shown) { show(buttonHook, shown); }
void CockpitPanel::EnableTapAuto(bool shown) { show(buttonAuto, shown); }

void CockpitPanel::_AccelerometerCalibrate() {
  const Vec3 rest = Input::deviceAcceleration();
  // Near -1 g the y reading hardly changes with pitch, so z becomes the reference: y = -0.9 with z
  // = -0.3 stores -0.3.
  useAccleroZ = rest.y <= kUprightTilt;
  elevatorCalibrate = useAccleroZ ? rest.z : rest.y;
}

}  // namespace skyrend
