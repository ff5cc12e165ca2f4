/*
 * Lets a pointer set a number by moving a knob along a groove, and draws a plain bar for a
 * fraction. A press or a drag turns the pointer's local position into a value, which setValue
 * rounds, clamps and reports. Sliders keep themselves in one shared list from onEnable to
 * onDisable.
 */
#include "engine/ui/slider.h"

#include "engine/core.h"
#include "engine/ui/painting.h"

namespace skyrend {
namespace {

// Canvas units.
constexpr float kKnob = 22;
constexpr float kGroove = 6;
constexpr float kNaturalLength = 180;

std::vector<Slider*> runningSliders;

Rect around(Vec2 from, Vec2 to, float thickness) {
  const Vec2 corner = glm::min(from, to) - thickness / 2;
  const Vec2 size = glm::abs(to - from) + thickness;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

COMPONENT(Slider, BASE(Control), FIELDS(value, min, max, whole, vertical, onChange),
          CALLED(setValue));
COMPONENT(Bar, BASE(Box), FIELDS(value));

// The span looks straight into the shared vector, so enabling or disabling a slider while it is
// held can invalidate it.
std::span<Slider* const> Slider::all() { return runningSliders; }

void Slider::onEnable() { runningSliders.push_back(this); }

void Slider::onDisable() { std::erase(runningSliders, this); }

void Slider::setValue(float wanted) {
  const float allowed = clamp(whole ? roundEven(wanted) : wanted, min, max);
  // NaN equals nothing, not even itself, so the first test alone would let it through to `value`.
  if (allowed == value || std::isnan(allowed)) return;
  value = allowed;
  onChange(value);
}

float Slider::contentWidth() { return vertical ? kKnob : kNaturalLength; }

float Slider::contentHeight(float /*innerWidth*/) { return vertical ? kNaturalLength : kKnob; }

void Slider::layoutInputs(LayoutInputs& inputs) const {
  Control::layoutInputs(inputs);
  inputs.add(vertical);
}

void Slider::onPointerPress(const Pointer& pointer) {
  Control::onPointerPress(pointer);
  onPointerDrag(pointer);
}

void Slider::onPointerDrag(const Pointer& pointer) {
  const int axis = vertical ? 1 : 0;
  // Half the way that the knob's centre can go: 180 units without insets leave (180 - 22) / 2 =
  // 79, and a press at -79 or 79 gives `min` or `max`.
  const float reach = (size()[axis] - insets().total()[axis] - kKnob) / 2;
  setValue(blend(min, max, fractionOf(-reach, reach, toLocal(pointer.position)[axis])));
}

void Slider::draw(Painter& painter) {
  Text::draw(painter);
  const float scale = placement().scale;
  const Rect area = innerRect();
  const Vec2 half = (area.size() - kKnob * scale) / 2.f;
  // Painting counts downwards, so a vertical reach is negative, which puts `start`, and with it
  // `min`, at the bottom.
  const Vec2 reach = vertical ? Vec2(0, -half.y) : Vec2(half.x, 0);
  const Vec2 start = area.center() - reach;
  const Vec2 end = area.center() + reach;
  const Vec2 knob = blend(start, end, fractionOf(min, max, value));
  const float groove = kGroove * scale;
  paintPlate(painter, around(start, end, groove), groove / 2, faded(look().track));
  paintPlate(painter, around(start, knob, groove), groove / 2, faded(look().accent));
  // From a point to itself `around` gives a square, which this radius makes round.
  paintPlate(painter, around(knob, knob, kKnob * scale), kKnob * scale / 2, faded(look().color));
}

void Bar::draw(Painter& painter) {
  Box::draw(painter);
  Rect rect = innerRect();
  const float radius = look().radius * placement().scale;
  paintPlate(painter, rect, radius, faded(look().track));
  rect.width *= clamp01(value);
  paintPlate(painter, rect, radius, faded(look().accent));
}

}  // namespace skyrend
