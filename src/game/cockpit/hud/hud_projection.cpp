#include "game/cockpit/hud/hud_projection.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/clock.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/cockpit/gauges/dial_panel.h"
#include "game/core/layers.h"
#include "game/core/tagged.h"

namespace skyrend {
namespace {

/// Places on the screen that every mark of a picture asks for, gathered once a frame, or again
/// when the screen's size changes.
class GatheredEachFrame {
 public:
  template <typename Gather>
  const std::vector<Rect>& get(Gather gather) {
    if (frame_ == Clock::frameCount() && screen_ == Screen::size()) return rects_;
    frame_ = Clock::frameCount();
    screen_ = Screen::size();
    rects_.clear();
    gather(rects_);
    return rects_;
  }

 private:
  std::vector<Rect> rects_;
  std::int64_t frame_ = -1;
  Vec2 screen_;
};

/// The widgets of a kind that this frame's layout placed and that are still up, in the order of a
/// search of the scene: a search itself would visit every object of a battle to find them.
template <class T>
std::vector<const T*> widgetsUp() {
  std::vector<const T*> widgets;
  for (const Ref<Box>& box : Ui::laidOut()) {
    const auto widget = box ? dynamic_cast<const T*>(box.get()) : nullptr;
    if (widget && widget->running() && widget->enabled()) widgets.push_back(widget);
  }
  const auto inScene = [](const T* a, const T* b) {
    return Scene::precedes(a->object(), b->object());
  };
  if (!std::ranges::is_sorted(widgets, inScene)) std::ranges::stable_sort(widgets, inScene);
  return widgets;
}

}  // namespace

std::optional<Vec3> seenOnScreen(Ref<Object> object) {
  const Ref<Camera> camera = Camera::main();
  if (!object || !camera) return std::nullopt;
  const Vec3 point = camera->worldToScreen(object->position());
  if (!(point.z > 0)) return std::nullopt;
  return Vec3(Vec2(point) / Screen::size() - 0.5f, point.z);
}

void placeOnCanvas(Object& widget, Vec2 fromCentre) {
  widget.setLocalPosition({fromCentre * Screen::size() / Canvas::pixelsPerUnit(), 0});
}

bool passesHudFilter(Ref<Object> unit, std::string_view filter) {
  if (!unit || playerOrSelf(*unit).tag() == "Player") return false;
  if (filter == "ShowAll") return true;
  const std::string_view tag = unit->tag().empty() ? "Untagged" : unit->tag().view();
  return tag == (filter.empty() ? "Untagged" : filter);
}

const std::vector<Rect>& controlsInView() {
  static GatheredEachFrame controls;
  return controls.get([](std::vector<Rect>& rects) {
    constexpr float kLeastScreen = 96;  // canvas units
    const float height = Screen::size().y;
    const float scale = Canvas::pixelsPerUnit();
    for (const Box* box : widgetsUp<Box>()) {
      const Rect rect = box->screenRect();
      // A small picture is a mark of the HUD's own; a large one is a screen, such as a camera's.
      const auto picture = dynamic_cast<const Picture*>(box);
      const bool screenOfItsOwn =
          picture && picture->texture && std::min(rect.width, rect.height) >= kLeastScreen * scale;
      if (!box->stopsPointer() && !box->paintsBackground() && !screenOfItsOwn) continue;
      if (rect.width <= 0 || rect.height <= 0) continue;
      // Whole-screen layers hold the controls; they are not one.
      if (rect.width >= Screen::size().x && rect.height >= height) continue;
      rects.push_back(fromTopLeft(rect));
    }
  });
}

Rect fromTopLeft(Rect screenRect) {
  return {screenRect.x, Screen::size().y - screenRect.y - screenRect.height, screenRect.width,
          screenRect.height};
}

namespace {

/// When a text or mark was held: by the frame, and by the picture, of which a slow display draws
/// one for several frames.
struct Moment {
  std::int64_t frame = Clock::frameCount();
  std::int64_t pass = Overlay::pass();
};

struct Held {
  Rect rect;
  Moment held;
};

struct HeldMarks {
  const void* by;
  std::vector<Rect> rects;
  Moment held;
};

std::vector<Held>& held() {
  static std::vector<Held> texts;
  return texts;
}

std::vector<HeldMarks>& heldMarks() {
  static std::vector<HeldMarks> marks;
  return marks;
}

// Held for this frame and the next, or for this picture and the next, whichever lasts longer: a
// display that draws a picture for several frames must still find what the last picture held. A
// frame count that went back belongs to an earlier scene.
bool stale(const Moment& held) {
  if (held.frame > Clock::frameCount()) return true;
  return held.frame + 1 < Clock::frameCount() && held.pass + 1 < Overlay::pass();
}

void forgetOldTexts() {
  std::erase_if(held(), [](const Held& text) { return stale(text.held); });
  std::erase_if(heldMarks(), [](const HeldMarks& marks) { return stale(marks.held); });
}

}  // namespace

void holdOnScreen(Rect rect) {
  forgetOldTexts();
  held().push_back({rect, Moment()});
}

namespace {

/// Pixels from the screen's top left of the words that the HUD writes on the view with no panel
/// under them, such as the chosen weapon's rounds under its button or the notices: a mark on them
/// would make both unreadable.
const std::vector<Rect>& bareTextsInView() {
  static GatheredEachFrame texts;
  return texts.get([](std::vector<Rect>& rects) {
    for (const Text* text : widgetsUp<Text>()) {
      if (text->placement().opacity <= 0) continue;
      const Rect rect = text->screenRect();
      if (rect.width <= 0 || rect.height <= 0 || text->caption().empty()) continue;
      rects.push_back(fromTopLeft(rect));
    }
  });
}

}  // namespace

std::vector<Rect> takenInView() {
  forgetOldTexts();
  std::vector<Rect> taken = controlsInView();
  std::ranges::copy(bareTextsInView(), back_inserter(taken));
  for (const Held& text : held()) taken.push_back(text.rect);
  return taken;
}

void holdMarks(const void* by, std::vector<Rect> rects) {
  forgetOldTexts();
  std::erase_if(heldMarks(), [by](const HeldMarks& marks) { return marks.by == by; });
  heldMarks().push_back({by, std::move(rects), Moment()});
}

std::vector<Rect> takenForLabels(const void* by) {
  std::vector<Rect> taken = takenInView();
  for (const HeldMarks& marks : heldMarks()) {
    if (marks.by != by) std::ranges::copy(marks.rects, back_inserter(taken));
  }
  return taken;
}

namespace {

std::array<Vec3, 8> cornersOf(const Bounds& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = {i & 1 ? box.high.x : box.low.x, i & 2 ? box.high.y : box.low.y,
                  i & 4 ? box.high.z : box.low.z};
  }
  return corners;
}

}  // namespace

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

namespace {

/// Pixels from the screen's top left of a box round what `meshes` draw; empty if a part lies round
/// the eye or behind it.
template <typename Meshes>
std::optional<Rect> boxInView(const Camera& camera, const Meshes& meshes) {
  const Vec3 eye = camera.object().position();
  Vec2 low(kInfinity), high(-kInfinity);
  for (const auto mesh : meshes) {
    // Aim marks lie out in the world.
    if (!mesh->running() || !mesh->enabled() || mesh->object().layer() == layers::kUi) continue;
    const float range = distance(eye, mesh->object().position());
    if (range < mesh->minDistance || range > mesh->maxDistance) continue;  // another's detail
    const Bounds part = mesh->bounds();
    if (part.distanceTo(eye) == 0) return std::nullopt;
    for (const Vec3 corner : cornersOf(part)) {
      const Vec3 seen = camera.worldToScreen(corner);
      if (!(seen.z > 0)) return std::nullopt;
      const Vec2 point(seen.x, Screen::size().y - seen.y);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  if (low.x > high.x) return std::nullopt;
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::optional<Rect> ownVehicleInView() {
  const Ref<Camera> camera = Camera::main();
  const Ref<Object> player = findPlayer();
  if (!camera || !player) return std::nullopt;
  if (camera->object().layer() == layers::kCockpit) {
    const Ref<DialPanel> panel = player->getBelow<DialPanel>();
    if (!panel || !panel->running()) return std::nullopt;
    return boxInView(*camera, panel->object().allBelow<MeshRenderer>());
  }
  // Part by part, since one box round them all would be far larger than the aircraft looks; a
  // part round the eye is a view from within, as from a gunner's seat.
  return boxInView(*camera, player->allBelow<MeshRenderer>());
}

std::optional<Rect> clearPlace(Rect wanted, std::span<const Rect> taken, bool upOnly) {
  constexpr int kSteps = 4;
  constexpr float kGap = 2;  // pixels
  const Vec2 screen = Screen::size();
  const auto onScreen = [&](Rect rect) {
    rect.x = std::clamp(rect.x, 0.f, std::max(0.f, screen.x - rect.width));
    rect.y = std::clamp(rect.y, 0.f, std::max(0.f, screen.y - rect.height));
    return rect;
  };
  const auto inTheWay = [&](const Rect& rect) -> const Rect* {
    const auto found =
        std::ranges::find_if(taken, [&](const Rect& t) { return overlaps(rect, t); });
    return found == taken.end() ? nullptr : &*found;
  };
  const auto away = [&](const Rect& rect) { return distance(rect.center(), wanted.center()); };
  std::optional<Rect> best;
  std::vector<Rect> tried{onScreen(wanted)};
  for (int step = 0; step <= kSteps && !tried.empty(); ++step) {
    std::vector<Rect> next;
    for (const Rect& rect : tried) {
      const Rect* block = inTheWay(rect);
      if (!block) {
        if (!best || away(rect) < away(*best)) best = rect;
        continue;
      }
      if (best && away(rect) >= away(*best)) continue;  // any step from here is farther still
      Rect above = rect;
      above.y = block->y - rect.height - kGap;
      if (above.y >= 0) next.push_back(above);
      if (upOnly) continue;
      Rect below = rect, left = rect, right = rect;
      below.y = block->y + block->height + kGap;
      left.x = block->x - rect.width - kGap;
      right.x = block->x + block->width + kGap;
      for (const Rect& moved : {below, left, right}) {
        if (onScreen(moved).x == moved.x && onScreen(moved).y == moved.y) next.push_back(moved);
      }
    }
    tried = std::move(next);
  }
  return best;
}

}  // namespace skyrend
