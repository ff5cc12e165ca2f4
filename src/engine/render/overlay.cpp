/*
 * Runs the components' overlay callbacks with a painter made current for the length of the pass,
 * either to draw or to gather the labels they write. Both ways go through `runPass`, and a pointer
 * to a list decides whether a label is painted or collected. This state is shared by the whole
 * program, so passes must not overlap.
 */
#include "engine/render/overlay.h"

#include <stdexcept>
#include <utility>

#include "engine/device/screen.h"
#include "engine/scene/scene.h"

namespace skyrend {
namespace {

Painter* currentPainter = nullptr;
std::vector<Overlay::Written>* collectedLabels = nullptr;
std::function<void(Painter&)> topLayer;
std::int64_t passes = 0;

void runPass(Painter& painter) {
  currentPainter = &painter;
  ++passes;
  Scene::runOverlayPass();
  currentPainter = nullptr;
}

}  // namespace

Painter& Overlay::painter() {
  if (!currentPainter) throw std::logic_error("the overlay is painted from onOverlay only");
  return *currentPainter;
}

std::int64_t Overlay::pass() { return passes; }

void Overlay::label(Rect rect, std::string_view text, const TextStyle& style,
                    std::optional<Vec2> marks, std::optional<Vec2> points) {
  if (collectedLabels) {
    collectedLabels->push_back(
        {std::string(text), inkOf(rect, text, style), style.color, marks, points});
  } else {
    painter().text(rect, text, style);
  }
}

void Overlay::picture(Rect rect, std::shared_ptr<Texture> texture, Color tint) {
  if (texture) painter().image(rect, std::move(texture), tint);
}

void Overlay::setTopLayer(std::function<void(Painter&)> paint) { topLayer = std::move(paint); }

void Overlay::paint(Painter& painter) {
  runPass(painter);
  // `runPass` has already cleared the current painter, so the layer must draw with the one it is
  // handed.
  if (topLayer) topLayer(painter);
}

std::vector<Overlay::Written> Overlay::written() {
  std::vector<Written> labels;
  // Takes whatever else the callbacks draw meanwhile and is then dropped.
  Painter unseen(Screen::size());
  collectedLabels = &labels;
  runPass(unseen);
  collectedLabels = nullptr;
  return labels;
}

std::vector<std::string> Overlay::labels() {
  std::vector<std::string> texts;
  for (Written& label : written()) texts.push_back(std::move(label.text));
  return texts;
}

Rect Overlay::inkOf(Rect rect, std::string_view text, const TextStyle& style) {
  const auto align = static_cast<int>(style.align);
  // Alignments count row by row in threes: 5 gives row 1, column 2 and the anchor (1, 0.5), the
  // right edge at middle height.
  const int row = align / 3;
  const Vec2 anchor = Vec2(align % 3, row) / 2.f;
  const Vec2 size = Font::measure(text, style, rect.width);
  return {rect.x + (rect.width - size.x) * anchor.x, rect.y + (rect.height - size.y) * anchor.y,
          size.x, size.y};
}

}  // namespace skyrend
