#include "engine/loop/screen_transcript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

#include "engine/core.h"
#include "engine/device/screen.h"
#include "engine/loop/seen_line.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/render/camera.h"
#include "engine/render/line_of_sight.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace skyrend {
namespace {

const char* transcriptPath() {
  static const char* path = [] {
    const char* given = std::getenv("SKYREND_SCREEN_FILE");
    return given && *given ? given : nullptr;
  }();
  return path;
}

std::string oneLine(std::string_view text) {
  std::string line = "\"";
  for (const char c : text) line += c == '\n' ? ' ' : c;
  return line + "\"";
}

/// Where the horizon lies in the picture: the tilt of its line and its height at the middle; or,
/// where it lies beyond the picture's edges, whether all of the picture is sky or ground.
std::variant<Vec2, std::string_view> horizon(const Camera& camera, float height) {
  const Object& eye = camera.object();
  const std::string_view wholly = eye.forward().y > 0 ? "sky" : "ground";
  Vec3 ahead = eye.forward();
  ahead.y = 0;
  if (glm::length(ahead) < 0.05f) return wholly;  // looking straight up or down
  ahead = glm::normalize(ahead);
  const Vec3 across = glm::cross(kUp, ahead);
  constexpr float kFar = 20000;  // m
  const Vec3 left = camera.worldToScreen(eye.position() + kFar * (ahead - across));
  const Vec3 right = camera.worldToScreen(eye.position() + kFar * (ahead + across));
  if (left.z <= 0 || right.z <= 0 || std::abs(right.x - left.x) < 1) return wholly;
  const float width = Screen::size().x;
  const auto heightAt = [&](float x) {
    return height - (left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x));
  };
  // From the top: the higher end has the smaller number.
  const auto [higher, lower] = std::minmax({heightAt(0), heightAt(width)});
  if (lower < 0 || higher > height) return wholly;
  return Vec2(glm::degrees(std::atan2(right.y - left.y, right.x - left.x)), heightAt(width / 2));
}

bool carries(const Object& holder, const Object& eye) {
  for (Ref<Object> above = eye.parent(); above; above = above->parent()) {
    if (above.get() == &holder) return true;
  }
  return false;
}

/// A seen line's ends in the picture, the nearer first, from the top left; cut where it passes
/// behind the eye. None if it lies wholly behind or off the picture, behind the land or a cloud
/// at both ends and the middle, or is on the vehicle that carries the eye, from inside which it
/// is no shape to pick out.
std::optional<std::array<Vec2, 2>> drawn(const Camera& camera, const SeenLine& line, float height,
                                         const std::vector<Ref<HeightFieldCollider>>& lands) {
  const Object& eye = camera.object();
  if (carries(line.object(), eye)) return std::nullopt;
  const Vec3 ahead = eye.forward();
  std::array ends{line.object().pointToWorld(line.from), line.object().pointToWorld(line.to)};
  const auto depth = [&](Vec3 point) { return glm::dot(point - eye.position(), ahead); };
  if (depth(ends[1]) < depth(ends[0])) std::swap(ends[0], ends[1]);
  const float nearest = camera.nearClip + 1;
  const float first = depth(ends[0]), second = depth(ends[1]);
  if (second < nearest) return std::nullopt;
  if (first < nearest) ends[0] += (ends[1] - ends[0]) * (nearest - first) / (second - first);
  std::array<Vec2, 2> seen;
  for (int i = 0; i < 2; ++i) {
    const Vec3 at = camera.worldToScreen(ends[i]);
    seen[i] = {at.x, height - at.y};
  }
  const Vec2 low = glm::min(seen[0], seen[1]), high = glm::max(seen[0], seen[1]);
  if (high.x < 0 || high.y < 0 || low.x > Screen::size().x || low.y > height) return std::nullopt;
  const auto shows = [&](Vec3 point) { return LineOfSight::clear(eye.position(), point, lands); };
  if (!shows(ends[0]) && !shows(ends[1]) && !shows((ends[0] + ends[1]) / 2.f)) return std::nullopt;
  return seen;
}

/// Whether a box drawn later, over it, hides the middle of the box at that place in the order.
bool covered(const std::vector<Ref<Box>>& order, std::size_t place) {
  const Vec2 middle = order[place]->placement().rect.center();
  return std::any_of(order.begin() + static_cast<std::ptrdiff_t>(place) + 1, order.end(),
                     [&](const Ref<Box>& over) {
                       const Placement& placed = over->placement();
                       return placed.rect.contains(middle) && placed.clip.contains(middle) &&
                              over->opaque();
                     });
}

void write(const std::string& path) {
  const float height = Screen::size().y;
  std::string lines = fmt::format("time {:.3f}\n", Clock::now());
  if (const Ref<Camera> camera = Camera::main()) {
    const auto seen = horizon(*camera, height);
    if (const auto* line = std::get_if<Vec2>(&seen)) {
      lines += fmt::format("horizon {:.1f} {:.0f}\n", line->x, line->y);
    } else {
      lines += fmt::format("only {}\n", std::get<std::string_view>(seen));
    }
    const std::vector<Ref<HeightFieldCollider>> lands = Scene::all<HeightFieldCollider>();
    for (const Ref<SeenLine> line : Scene::all<SeenLine>()) {
      if (const auto ends = drawn(*camera, *line, height, lands)) {
        lines += fmt::format("line {:.0f} {:.0f} {:.0f} {:.0f} {}\n", (*ends)[0].x, (*ends)[0].y,
                             (*ends)[1].x, (*ends)[1].y, oneLine(line->what));
      }
    }
  }
  for (const Overlay::Written& label : Overlay::written()) {
    const Vec2 middle = label.ink.center();  // a painter counts from the top left already
    lines += fmt::format("label {:.0f} {:.0f} {}\n", middle.x, middle.y, oneLine(label.text));
    // On a line of its own, which a reader that knows only the label passes over.
    const auto byte = [](float channel) { return roundToInt(clamp01(channel) * 255); };
    lines += fmt::format("colour #{:02x}{:02x}{:02x}\n", byte(label.color.r), byte(label.color.g),
                         byte(label.color.b));
    if (label.marks) lines += fmt::format("mark {:.0f} {:.0f}\n", label.marks->x, label.marks->y);
    if (label.points) {
      lines += fmt::format("arrow {:.2f} {:.2f}\n", label.points->x, label.points->y);
    }
  }
  const std::vector<Ref<Box>> order = Ui::layOut();
  for (std::size_t place = 0; place < order.size(); ++place) {
    const Ref<Box> box = order[place];
    const Placement& placed = box->placement();
    if (placed.opacity <= 0 || !placed.clip.contains(placed.rect.center())) continue;
    if (covered(order, place)) continue;
    const Vec2 middle = box->screenRect().center();
    if (const auto* text = dynamic_cast<const Text*>(box.get())) {
      const std::string caption = text->caption();
      if (caption.empty()) continue;
      lines +=
          fmt::format("text {:.0f} {:.0f} {}\n", middle.x, height - middle.y, oneLine(caption));
    } else if (const auto* picture = dynamic_cast<const Picture*>(box.get())) {
      // A picture is known by its object's name, as a player knows the sight by its shape.
      if (!picture->texture || box->object().name().empty()) continue;
      lines += fmt::format("picture {:.0f} {:.0f} {:.0f} {}\n", middle.x, height - middle.y,
                           placed.rect.width, oneLine(box->object().name()));
    }
  }
  // Whole or not at all, for a reader that comes at any moment.
  const std::string fresh = path + ".new";
  std::ofstream(fresh, std::ios::trunc) << lines;
  std::error_code ignored;
  std::filesystem::rename(fresh, path, ignored);
}

}  // namespace

void ScreenTranscript::afterPicture() {
  // After every picture, so that a pilot who reads it is no later than one who watches: a page
  // of text costs little beside the picture itself.
  if (const char* path = transcriptPath()) write(path);
}

}  // namespace skyrend
