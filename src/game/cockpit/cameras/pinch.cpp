/*
 * Measures pinches in pixels, turns wheel notches into the same unit so that callers can treat
 * both alike, and looks touches up by id.
 */
#include "game/cockpit/cameras/pinch.h"

#include "engine/core.h"
#include "engine/device/screen.h"

namespace skyrend {

constexpr float kSpreadPerNotch = 0.04f;  // of the screen's height

float spreadOf(const Touch& a, const Touch& b) {
  // Fingers now 300 pixels apart that were 280 apart before their deltas give 20.
  return distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
}

float wheelSpread() { return Input::wheel() * kSpreadPerNotch * Screen::size().y; }

const Touch* findTouch(int id) {
  const auto found = std::ranges::find(Input::touches(), id, &Touch::id);
  return found == Input::touches().end() ? nullptr : &*found;
}

}  // namespace skyrend
