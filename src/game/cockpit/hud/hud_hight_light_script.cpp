/*
 * At intervals of updateTime a sphere search round the main camera stores the units found with
 * their owner and health, and each overlay pass projects, places and draws them. The method place
 * moves a picture and its text together off the controls, besideReticles may then move the text
 * alone, and write drops a text that would run into something already drawn. Instances share the
 * lists behind drawn, so what one has drawn blocks the texts of the next.
 */
#include "game/cockpit/hud/hud_hight_light_script.h"

#include "engine/audio/audio.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "game/cockpit/cameras/floating_origin.h"
#include "game/cockpit/gauges/black_out_red_out_controller.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/core/behaviours/owner_info.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_network.h"
#include "game/core/vehicle/unit_health.h"

namespace skyrend {

constexpr float kEdgeMargin = 25;   // pixels
constexpr Vec2 kLabelSize{76, 16};  // canvas units: room kept for a range beside the edges

namespace {

// A rectangle of zero size still counts as a point to be covered, which place relies on for marks
// without a picture.
Rect united(const Rect& a, const Rect& b) {
  const Vec2 low = glm::min(a.corner(), b.corner());
  const Vec2 high = glm::max(a.corner() + a.size(), b.corner() + b.size());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

COMPONENT(HUDHightLightScript,
          FIELDS(layerMask, radarRadius, minRadius, texture, markSize, markColor, objectTag,
                 distanceUnit, distanceConvertionFactor, updateTime, calcDistance, isDot,
                 HUD_active),
          MESSAGES(SlowUpdate), UNSENT(DisableHUDs, EnableHUDs));
STATICS(HUDHightLightScript, isActive, radarRadiusFactor);

void HUDHightLightScript::onStart() {
  isActive = true;
  const bool realistic = playingRealistic();
  // Dots live only while isNoHUD is set, and marks without a picture are dropped in realistic
  // play. The whole object goes, not just this component.
  if ((isDot && !GlobalNetwork::isNoHUD) || (!texture && realistic)) object().destroy();
  loadingPanel_ = Scene::find("ui Loading Panel", Search::All);
  repeat("SlowUpdate", 5, updateTime);
}

void HUDHightLightScript::SlowUpdate() {
  const Ref<Camera> camera = Camera::main();
  // Returning here keeps the units of the previous search, since the list is cleared only below.
  if (!camera || !object().active()) return;
  // Switched back on after the loop, so an early return added in between would leave it off.
  FloatingOrigin::isActive = false;
  units_.clear();
  for (const Ref<Collider> found : Physics::overlapSphere(
           camera->object().position(), radarRadius * radarRadiusFactor, layerMask)) {
    Unit& unit = units_.emplace_back(found->object());
    const auto owner = found->get<OwnerInfo>();
    // An owner without a name becomes "Guest", so an empty Unit::owner means that the unit has no
    // OwnerInfo at all.
    if (owner) unit.owner = owner->ownerName.empty() ? "Guest" : owner->ownerName;
    const auto damage = found->get<UnitHealth>();
    // Health stays unset, rather than zero, when the owner hides it; place then writes the name in
    // brackets.
    if (damage && (!owner || owner->showHealthPercent)) {
      unit.health = std::max(damage->healthPercent(), 0.f);
    }
  }
  FloatingOrigin::isActive = true;
}

void HUDHightLightScript::onOverlay() {
  if ((loadingPanel_ && loadingPanel_->active()) || !isActive || !HUD_active || Audio::paused() ||
      !BlackOutRedOutController::showHUD) {
    return;
  }
  std::vector<Mark> marks;
  for (const Unit& unit : units_) {
    // The list can be updateTime seconds old, so a unit may have gone since; the filter also
    // rejects empty references.
    if (!passesHudFilter(unit.object, objectTag)) continue;
    const std::optional<Vec3> seen = seenOnScreen(unit.object);
    if (!seen) continue;
    // Projected y grows upwards from the centre, overlay y downwards from the top: (0.25, 0.25) on
    // a 1920 by 1080 screen becomes (1440, 270).
    const Vec2 point = glm::clamp(Vec2(0.5f + seen->x, 0.5f - seen->y) * Screen::size(),
                                  Vec2(kEdgeMargin), Screen::size() - kEdgeMargin);
    // The camera needs no check here, for seenOnScreen returns nothing without one.
    const Vec3 eye = Camera::main()->object().position();
    if (auto placed = place(unit, point, roundEven(distance(eye, unit.object->position())))) {
      marks.push_back(std::move(*placed));
    }
  }
  // Every mark first, for each points at its unit; then the ranges, where they do not hide one.
  Drawn& taken = drawn();
  // Other instances may have drawn in this pass already; these counts mark where this one's own
  // rectangles begin.
  const std::size_t firstPicture = taken.pictures.size(), firstLabel = taken.labels.size();
  for (const Mark& placed : marks) {
    if (!texture) continue;
    Overlay::picture(placed.picture, texture, markColor);
    taken.pictures.push_back(placed.picture);
    taken.units.push_back(placed.unit);
  }
  for (const Mark& placed : marks) {
    // With a picture the unit was recorded in the loop above; without one it counts as marked only
    // if its text was really written.
    if (!placed.text.empty() && write(placed.textAt, placed.text, placed.point) && !texture) {
      taken.units.push_back(placed.unit);
    }
  }
  // The captions of the arrows keep off them, drawn before or after, as these keep off the arrows.
  std::vector<Rect> own(taken.pictures.begin() + firstPicture, taken.pictures.end());
  own.insert(own.end(), taken.labels.begin() + firstLabel, taken.labels.end());
  holdMarks(this, std::move(own));
}

HUDHightLightScript::Drawn& HUDHightLightScript::drawn() { return drawnIn(Overlay::pass()); }

bool HUDHightLightScript::marked(const Object& unit) {
  const auto has = [&](const Drawn& pass) { return std::ranges::count(pass.units, &unit) > 0; };
  return has(drawnIn(Overlay::pass())) || has(drawnIn(Overlay::pass() - 1));
}

HUDHightLightScript::Drawn& HUDHightLightScript::drawnIn(std::int64_t pass) {
  // Friends and enemies are marked by two of these; what one draws the other keeps off. The pass
  // before is kept for those that ask what was marked before the marks of this pass are drawn.
  static Drawn thisPass, passBefore;
  static std::int64_t current = -1;
  if (Overlay::pass() != current) {
    // Going from pass 7 to 8 keeps the marks of 7; going from 7 to 9 keeps none, as they are no
    // longer those of the pass before.
    passBefore = Overlay::pass() == current + 1 ? std::move(thisPass) : Drawn{};
    thisPass = {};
    current = Overlay::pass();
  }
  // Any pass but the current one yields passBefore, so callers may ask only for the current pass
  // or the one just before it.
  return pass == current ? thisPass : passBefore;
}

std::optional<HUDHightLightScript::Mark> HUDHightLightScript::place(const Unit& unit, Vec2 point,
                                                                    float range) const {
  std::string text;
  if (!texture) {
    if (distanceConvertionFactor == 0 || (!unit.health && unit.owner.empty())) return {};
    // An owner "Guest" with a health of 80 reads "Guest80%", and without a health "[ Guest ]".
    text = unit.health ? unit.owner + toText(*unit.health, 0) + "%" : "[ " + unit.owner + " ]";
  } else if (calcDistance && range < minRadius) {
    return {};
  } else if (calcDistance && !isDot) {
    // A figure of 1.25 with the unit "nm" reads " (1 . 25nm)".
    const std::string figure = replaced(toText(range * distanceConvertionFactor, 2), ".", " . ");
    text = " (" + figure + distanceUnit + ")";
  }
  const float scale = Canvas::pixelsPerUnit();
  if (!text.empty()) {
    // At 2 pixels per unit this keeps the point 76 pixels from either side and 64 from the bottom,
    // so that the text hanging under it fits.
    const Vec2 room = Vec2(kLabelSize.x / 2, 2 * kLabelSize.y) * scale;
    point = glm::clamp(point, Vec2(room.x, 0), Screen::size() - room);
  }
  // A dot stands for the unit itself; any other mark points down at it.
  const float size = markSize * Canvas::pixelsPerUnit();
  // With a size of 48 and a point at y = 300, a dot spans 276 to 324 and any other mark 252 to
  // 300.
  Rect picture{point.x - size / 2, point.y - (isDot ? size / 2 : size), size, size};
  Rect whole = texture ? picture : Rect{point.x, point.y, 0, 0};
  if (!text.empty()) whole = united(whole, Overlay::inkOf(textRect(point), text, textStyle()));

  // A unit behind a control, or off the screen beside one, is marked just clear of it.
  const std::optional<Rect> clear = clearPlace(whole, takenInView());
  if (!clear) return {};
  // Picture and text were tested as one rectangle, so both take the same shift and keep their
  // places relative to each other.
  const Vec2 shift = clear->corner() - whole.corner();
  picture.x += shift.x;
  picture.y += shift.y;
  point += shift;
  const Vec2 textAt = text.empty() ? point : besideReticles(point, text, picture);
  return Mark{unit.object.get(), point, picture, std::move(text), textAt};
}

Vec2 HUDHightLightScript::besideReticles(Vec2 point, const std::string& text,
                                         const Rect& picture) const {
  // The mark stays on its unit under the sight; its range steps aside of the reticle, and off
  // one's own aircraft seen from behind, on which it could not be read.
  const Rect ink = Overlay::inkOf(textRect(point), text, textStyle());
  // This instance's own marks from the last pass are still held; passing `this` leaves them out,
  // or a text would dodge its own former place.
  std::vector<Rect> taken = takenForLabels(this);
  if (texture) taken.push_back(picture);
  if (const std::optional<Rect> own = ownVehicleInView()) taken.push_back(*own);
  const std::optional<Rect> clear = clearPlace(ink, taken);
  // With no clear place the text stays under its point, and write decides whether it can be drawn
  // there.
  return clear ? point + clear->corner() - ink.corner() : point;
}

Rect HUDHightLightScript::textRect(Vec2 point) {
  const float scale = Canvas::pixelsPerUnit();
  return {point.x - 100 * scale, point.y + 10 * scale, 200 * scale, 100 * scale};
}

TextStyle HUDHightLightScript::textStyle() const {
  const float scale = Canvas::pixelsPerUnit();
  return {.size = 13 * scale,
          .color = markColor,
          .align = TextAlign::Top,
          .face = Typeface::Bold,
          .outline = scale,
          .outlineColor = colors::kBlack.withAlpha(0.6f)};
}

// Compares the ink of the letters, not the far larger text box, and lets edges touch. Whichever
// text comes first keeps the space.
bool HUDHightLightScript::write(Vec2 point, const std::string& text, Vec2 unit) {
  const Rect ink = Overlay::inkOf(textRect(point), text, textStyle());
  const auto overlaps = [&](const Rect& other) {
    return ink.x < other.x + other.width && other.x < ink.x + ink.width &&
           ink.y < other.y + other.height && other.y < ink.y + ink.height;
  };
  Drawn& taken = drawn();
  if (std::ranges::any_of(taken.labels, overlaps) || std::ranges::any_of(taken.pictures, overlaps))
    return false;
  taken.labels.push_back(ink);
  Overlay::label(textRect(point), text, textStyle(), unit);
  return true;
}

}  // namespace skyrend
