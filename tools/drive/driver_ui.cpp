// The commands that look at the UI and use it as a player does.

#include <ranges>

#include "drive/driver.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/ui/widgets.h"

namespace skyrend {
namespace {

// Began and Ended carry the same id, which ties them into one touch.
constexpr long kFinger = 7000;
constexpr float kTapTime = 0.05f;  // s

std::string captionOf(const Box& box) {
  const auto* text = dynamic_cast<const Text*>(&box);
  return text ? text->caption() : "";
}

// The centre alone decides: a box half clipped away still counts while its centre lies within the
// clip.
bool inSight(const Box& box) {
  const Placement& placed = box.placement();
  return placed.opacity > 0 && placed.clip.contains(placed.rect.center());
}

/// Scrolls its list until it lies in the middle.
void bringIntoSight(Box& box) {
  const Ref<ScrollList> list = box.getAbove<ScrollList>();
  if (!list || inSight(box)) return;
  const Placement& shown = list->placement();
  // Placements are in screen units, so the distance is divided by the list's scale: centres 100
  // apart at scale 2 scroll by 50.
  list->scrollBy((box.placement().rect.center().y - shown.rect.center().y) / shown.scale);
  // Without a new layout the caller would aim at where the box lay before the scroll.
  Ui::layOut();
}

/// Why a press at that point would not reach the box; empty if it would.
std::string obstacleTo(const Box& box, Vec2 point) {
  const Ref<Box> hit = Ui::boxAt(point);
  // A hit on a child or a parent counts as the box itself, so a caption can be tapped through the
  // button that holds it.
  const bool related =
      hit && (hit->object().isAtOrBelow(box.object()) || box.object().isAtOrBelow(hit->object()));
  if (!inSight(box)) return "is out of sight";
  if (hit && !related) return "is covered by " + hit->object().describe();
  if (!box.placement().interactive) return "is greyed out";
  return Ui::receiverAt(point) ? "" : "is no control";
}

/// The point to press, on the topmost box of that caption or name that can be reached.
std::optional<Vec2> aimAt(const std::string& which, float along, std::string& problem) {
  // Stays as it is if no box matches; otherwise the obstacle of the match tried last replaces it.
  problem = "nothing of that caption or name is shown";
  const Ref<Object> byPath = Scene::find(which);
  const std::vector<Ref<Box>> boxes = Ui::layOut();
  // The boxes are held in a vector of their own, because bringIntoSight() may lay out again during
  // this loop.
  for (const Ref<Box> box : boxes | std::views::reverse) {
    // A name must match exactly, a caption in any case.
    const bool named = box->object().name() == which || byPath == Ref<Object>(box->object());
    if (!named && toLower(captionOf(*box)) != toLower(which)) continue;
    bringIntoSight(*box);
    const Rect rect = box->screenRect();
    // `along` runs over the longer side, the other side is halved. Half a unit is kept from each
    // edge so that 0 and 1 still fall inside: a box 200 by 40 with 0.25 is pressed at 50.25, 20
    // from its corner.
    const Vec2 fraction = rect.height > rect.width ? Vec2(0.5f, along) : Vec2(along, 0.5f);
    const Vec2 point = rect.corner() + 0.5f + (rect.size() - 1.f) * fraction;
    const std::string obstacle = obstacleTo(*box, point);
    if (obstacle.empty()) return point;
    problem = box->object().describe() + " " + obstacle;
  }
  return std::nullopt;
}

}  // namespace

Vec2 Driver::pointAt(const std::string& which, float seconds, float along) {
  std::optional<Vec2> point;
  std::string problem;
  // Each try lays out and searches afresh, so a box that appears later is found. The dereference
  // below relies on the wait ending normally only with a point.
  waitUntil([&] { return (point = aimAt(which, along, problem)).has_value(); }, seconds, problem);
  return *point;
}

void Driver::tap(const std::string& which, float seconds, float along) {
  Vec2 point = pointAt(which, seconds, along);
  if (reaction_ > 0) {
    wait(reaction_);
    // No patience this time: the target had its chance to appear before the reaction time began.
    point = pointAt(which, 0, along);  // it may have moved, or gone
  }
  InputFeed::touch(kFinger, TouchPhase::Began, point);
  // Time passes after each phase, so that the game meets the press before the release and the
  // release before the next command.
  wait(kTapTime);
  InputFeed::touch(kFinger, TouchPhase::Ended, point);
  wait(kTapTime);
}

std::vector<std::string> Driver::texts() {
  std::vector<std::string> shown = Overlay::labels();
  for (const Ref<Box> box : Ui::layOut()) {
    if (inSight(*box) && !captionOf(*box).empty()) shown.push_back(captionOf(*box));
  }
  return shown;
}

bool Driver::shows(std::string_view piece) {
  return std::ranges::any_of(texts(), [&](const auto& text) { return contains(text, piece); });
}

void Driver::tapCommand(const Words& words) {
  const bool aimed = words.size() > 2 && words[1] == "at";
  const std::optional<float> along = aimed ? parseFloat(words[2]) : 0.5f;
  if (!along) throw DriveError("expected \"at FRACTION\"");
  // With "at 0.25" the patience is looked for from word 3, otherwise from word 1. A fraction of
  // 1.7 is taken as 1.
  tap(words[0], patience(words, aimed ? 3 : 1), clamp01(*along));
}

void Driver::where(const Words& words) {
  // From the top left, as a window system counts.
  const Vec2 point = pointAt(words[0], patience(words, 1));
  // The UI counts y from the bottom: on a screen 720 high, y 100 is printed as 620.
  fmt::print("{:.0f} {:.0f}\n", point.x, Screen::size().y - point.y);
}

void Driver::type(const Words& words) {
  if (!Ui::typing()) throw DriveError("no text field has the keyboard");
  InputFeed::text(words[0]);
  // One frame takes the text in before the next command looks at the result.
  Scene::runFrame();
}

void Driver::expectText(const Words& words) {
  std::string found;
  const auto holds = [&] {
    if (shows(words[0])) return true;
    found = "found only: " + join(texts(), " | ");
    return false;
  };
  waitUntil(holds, patience(words, 1), found);
}

void Driver::ui(const Words& /*words*/) {
  for (const std::string& label : Overlay::labels()) fmt::print("label \"{}\"\n", label);
  for (const Ref<Box> box : std::vector(Ui::layOut())) {
    const bool isControl = dynamic_cast<const Control*>(box.get()) != nullptr;
    // A control is listed even without a caption, any other box only with one.
    if (!inSight(*box) || (!isControl && captionOf(*box).empty())) continue;
    const Vec2 center = box->screenRect().center();
    fmt::print("{} {} \"{}\" at {:.0f},{:.0f} {}\n", box->type().name.view(), box->object().name(),
               captionOf(*box), center.x, center.y, isControl ? obstacleTo(*box, center) : "");
  }
}

}  // namespace skyrend
