#include "game/modes/training/guidance.h"

#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/cockpit/hud/navi_text.h"
#include "game/combat/damage/sim_damagable_part.h"
#include "game/core/global.h"
#include "game/core/settings/global_network.h"
#include "game/core/surroundings.h"
#include "game/core/tagged.h"
#include "game/flight/sim_aircraft.h"

namespace skyrend {
namespace {

constexpr Color kWaypointColor = Color::hex(0x62ff8c);
constexpr Color kEnemyColor = Color::hex(0xff4a3a);
constexpr Color kShade = colors::kBlack.withAlpha(0.6f);
constexpr float kInView = 0.45f;  // of the screen's size, from its centre
// Of the screen's height: where the arrows round the sight stand. The sight pilot looks for them
// there.
constexpr float kArrowOrbit = 0.24f;
// An enemy in view counts as this much nearer, so that no arrow pulls a pilot off his target.
constexpr float kInViewPreference = 0.1f;
constexpr float kLandedHeight = 5;  // m
constexpr float kLandedSpeed = 22;  // m/s, below any stall

/// In pixels from the top left; empty if it is out of view.
std::optional<Vec2> placeInView(Object& target) {
  const std::optional<Vec3> seen = seenOnScreen(target);
  if (!seen || std::max(std::abs(seen->x), std::abs(seen->y)) > kInView) return std::nullopt;
  return Vec2(0.5f + seen->x, 0.5f - seen->y) * Screen::size();
}

/// Its range under a caption, centred on `centre` or as near as it is clear of the controls, the
/// reticles, its own arrow and the arrows and captions of others than `by`; where it was written.
/// Its arrow marks `marks` and points along `points`.
Rect label(Vec2 centre, const std::string& caption, const Object& target, Color color,
           const void* by, const Rect& arrow, Vec2 marks, Vec2 points) {
  const float scale = Canvas::pixelsPerUnit();
  const float range = distance(Camera::main()->object().position(), target.position());
  const Vec2 size = Vec2(240, 20) * scale;
  const std::string text =
      fmt::format("{}  {} nm", caption, toText(range * kMetresToNauticalMiles, 1));
  const TextStyle style{.size = 15 * scale,
                        .color = color,
                        .align = TextAlign::Top,
                        .face = Typeface::Bold,
                        .outline = 1.4f * scale,
                        .outlineColor = kShade};
  Rect rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  Rect ink = Overlay::inkOf(rect, text, style);
  std::vector<Rect> taken = takenForLabels(by);
  taken.push_back(arrow);
  if (const std::optional<Rect> own = ownVehicleInView()) taken.push_back(*own);
  if (const std::optional<Rect> clear = clearPlace(ink, taken)) {
    rect.x += clear->x - ink.x;
    rect.y += clear->y - ink.y;
    ink = *clear;
  }
  Overlay::label(rect, text, style, marks, points);
  return ink;
}

constexpr float kShadeWidth = 3;  // canvas units, of an arrow's dark edge

/// Of an arrow, with its edge `grown` wide.
std::array<Vec2, 3> arrowCorners(Vec2 tip, Vec2 direction, float grown) {
  const Vec2 along = direction * Canvas::pixelsPerUnit();
  const Vec2 across(-along.y, along.x);
  const Vec2 base = tip - along * (22 + grown / 2);
  const Vec2 half = across * (11 + grown);
  return {tip + along * grown, base + half, base - half};
}

/// Where an arrow is drawn.
Rect arrowBox(Vec2 tip, Vec2 direction) {
  const auto shaded = arrowCorners(tip, direction, kShadeWidth);
  Vec2 low = shaded[0], high = shaded[0];
  for (const Vec2 corner : shaded) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Draws it; where it was drawn.
Rect arrow(Vec2 tip, Vec2 direction, Color color) {
  Overlay::painter().polygon(arrowCorners(tip, direction, kShadeWidth), kShade);
  Overlay::painter().polygon(arrowCorners(tip, direction, 0), color);
  return arrowBox(tip, direction);
}

/// Whether an arrow with its tip at `tip` lies clear of all of `taken`.
bool arrowClearOf(const std::vector<Rect>& taken, Vec2 tip, Vec2 direction) {
  const Rect box = arrowBox(tip, direction);
  return std::ranges::none_of(taken, [&](const Rect& rect) { return overlaps(box, rect); });
}

Vec2 arrowStep(Vec2 direction) { return direction * 4.f * Canvas::pixelsPerUnit(); }

Rect wholeScreen() { return {0, 0, Screen::size().x, Screen::size().y}; }

/// Along the arrow's own line from `tip` to where it clears the controls, on which it would hide
/// what a tap reaches, and the player's own aircraft as seen from behind it, on which it would be
/// lost: outwards as far as the screen's edge, or else inwards.
Vec2 clearOfControls(Vec2 tip, Vec2 direction) {
  std::vector<Rect> taken = controlsInView();
  if (const std::optional<Rect> own = ownVehicleInView()) taken.push_back(*own);
  const Vec2 step = arrowStep(direction);
  for (Vec2 out = tip; wholeScreen().contains(out); out += step) {
    if (arrowClearOf(taken, out, direction)) return out;
  }
  const Vec2 centre = Screen::size() / 2.f;
  for (Vec2 in = tip - step; dot(in - centre, direction) > 0; in -= step) {
    if (arrowClearOf(taken, in, direction)) return in;
  }
  return tip;
}

/// Back along the line of an arrow that points at something in view, from `tip` to where it clears
/// the controls, so that it still points at it; `tip` if the screen has no such place.
Vec2 backedOffControls(Vec2 tip, Vec2 direction) {
  const std::vector<Rect>& taken = controlsInView();
  for (Vec2 back = tip; wholeScreen().contains(arrowBox(back, direction).corner());
       back -= arrowStep(direction)) {
    if (arrowClearOf(taken, back, direction)) return back;
  }
  return tip;
}

/// An arrow at `tip` and a caption by `captionAt`, which the labels of others keep off. The caption
/// tells what the arrow points at: `at`.
void mark(Vec2 tip, Vec2 direction, Vec2 captionAt, Vec2 at, const Object& target,
          const std::string& caption, Color color, const void* by) {
  const Rect drawn = arrow(tip, direction, color);
  holdMarks(by, {drawn, label(captionAt, caption, target, color, by, drawn, at, direction)});
}

void pointTowards(const Object& target, const std::string& caption, Color color, const void* by) {
  const Vec3 local = Camera::main()->object().pointToLocal(target.position());
  // What lies behind is reached by a turn, not by a loop.
  const Vec2 direction = local.z < 0 ? Vec2(sign(local.x), 0) : normalized(Vec2(local.x, -local.y));
  const Vec2 tip =
      clearOfControls(Screen::size() / 2.f + direction * Screen::size().y * kArrowOrbit, direction);
  // Round the sight, the arrow points the way: it marks its own tip.
  mark(tip, direction, tip + Vec2(0, 34) * Canvas::pixelsPerUnit(), tip, target, caption, color,
       by);
}

bool hudIsUp() { return HUDHightLightScript::isActive && Camera::main() && findPlayer(); }

}  // namespace

COMPONENT(WaypointMarker, FIELDS(caption, ring), ORDER(100));

void WaypointMarker::onLateFrame() {
  if (ring && Camera::main()) ring->lookAt(Camera::main()->object().position());
}

void WaypointMarker::onOverlay() {
  if (!hudIsUp()) return;
  const std::optional<Vec2> point = placeInView(object());
  if (!point) return pointTowards(object(), caption, kWaypointColor, this);
  // Over the place it marks, or above the control that hides it.
  const Vec2 up = Vec2(0, -1) * Canvas::pixelsPerUnit();
  const Vec2 tip = backedOffControls(*point + up * 6.f, {0, 1});
  mark(tip, {0, 1}, tip + up * 38.f, *point, object(), caption, kWaypointColor, this);
}

COMPONENT(EnemyPointer, MESSAGES(SlowUpdate));

void EnemyPointer::SlowUpdate() {
  enemy_ = nullptr;
  const Ref<Object> player = findPlayer();
  if (!player || isDowned(*player) || GlobalNetwork::isNoHUD) return;
  float nearest = kInfinity;
  for (const Ref<Object> aircraft : Scene::allTagged("Aircraft")) {
    const Ref<SimDamagablePart> unit = aircraft->get<SimDamagablePart>();
    if (!unit || unit->mySide == Global::playerSide || unit->health <= 0) continue;
    const float range = distance(aircraft->position(), player->position()) *
                        (placeInView(*aircraft) ? kInViewPreference : 1);
    if (range >= nearest) continue;
    nearest = range;
    enemy_ = aircraft;
  }
}

void EnemyPointer::onOverlay() {
  // An enemy that the HUD marks, if only at the edge of the picture, is shown once: by its mark.
  if (enemy_ && hudIsUp() && !placeInView(*enemy_) && !HUDHightLightScript::marked(*enemy_))
    pointTowards(*enemy_, "Enemy", kEnemyColor, this);
}

COMPONENT(LandingGate, FIELDS(trigger, onRunwayOnly, offRunwayText));

void LandingGate::onFrame() {
  const Ref<Object> player = findPlayer();
  const Ref<SimAircraft> flight = player ? player->getBelow<SimAircraft>() : nullptr;
  const bool kept = flight && (!onRunwayOnly || keptToRunway(*player));
  const bool down = flight && flight->altitudeAGL < kLandedHeight &&
                    length(flight->vFuseGndSpeed) < kLandedSpeed &&
                    player->get<SimDamagablePart>()->health > 0;
  trigger->setEnabled(kept && down);
  if (onRunwayOnly && flight && !offRunwayText.empty()) tellOffTheRunway(down, kept, *player);
}

void LandingGate::tellOffTheRunway(bool down, bool kept, const Object& aircraft) {
  if (!down) {
    toldOffTheRunway_ = false;
    return;
  }
  if (kept || toldOffTheRunway_ || !reaches(aircraft.position())) return;
  toldOffTheRunway_ = true;
  if (const Ref<NaviText> line = Scene::first<NaviText>()) line->showText(offRunwayText);
}

bool LandingGate::reaches(Vec3 point) const {
  // By the trigger's own shape, whatever its kind; one of no simple shape reaches everywhere.
  const Geometry shape = trigger->geometry();
  const Object& gate = trigger->object();
  const Vec3 from = gate.directionToLocal(point - gate.position()) - shape.center;
  switch (shape.kind) {
    case Geometry::Kind::Box: return glm::all(glm::lessThanEqual(glm::abs(from), shape.halfSize));
    case Geometry::Kind::Sphere: return length(from) <= shape.radius;
    default: return true;
  }
}

bool LandingGate::keptToRunway(const Object& aircraft) {
  bool grounded = false, onIt = true;
  for (const Ref<WheelCollider> wheel : aircraft.allBelow<WheelCollider>()) {
    if (!wheel->grounded()) continue;
    grounded = true;
    onIt = onIt && onRunway(*wheel);
  }
  if (grounded && !grounded_) cameDownOnRunway_ = onIt;
  grounded_ = grounded;
  return grounded && cameDownOnRunway_ && onIt;
}

bool LandingGate::onRunway(const WheelCollider& wheel) {
  const RayHit& ground = *wheel.groundHit();
  return ground.collider && ground.collider->object().name() == "Runway";
}

}  // namespace skyrend
