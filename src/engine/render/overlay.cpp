#include "engine/render/overlay.h"

#include <stdexcept>
#include <utility>

#include "engine/device/screen.h"
#include "engine/scene/scene.h"

namespace skyrend {
namespace {

Painter* currentPainter = nullptr;
std::vector<std::string>* collectedLabels = nullptr;
std::function<void(Painter&)> topLayer;

void runPass(Painter& painter) {
  currentPainter = &painter;
  Scene::runOverlayPass();
  currentPainter = nullptr;
}

}  // namespace

Painter& Overlay::painter() {
  if (!currentPainter) throw std::logic_error("the overlay is painted from onOverlay only");
  return *currentPainter;
}

void Overlay::label(Rect rect, std::string_view text, const TextStyle& style) {
  if (collectedLabels) {
    collectedLabels->emplace_back(text);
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
  if (topLayer) topLayer(painter);
}

std::vector<std::string> Overlay::labels() {
  std::vector<std::string> labels;
  Painter unseen(Screen::size());
  collectedLabels = &labels;
  runPass(unseen);
  collectedLabels = nullptr;
  return labels;
}

}  // namespace skyrend
