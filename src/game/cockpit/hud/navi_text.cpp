/*
 * Shows one text at a time over the view and times it in slow ticks. A text reaches display()
 * straight from showText, from the queue of those that came in the same frame, or from a series.
 * SlowUpdate first ends the current text, then serves the queue, then the series, so that queued
 * texts go before the next of the series. onOverlay draws whatever that state holds, after fitting
 * it round the controls.
 */
#include "game/cockpit/hud/navi_text.h"

#include "engine/audio/audio_source.h"
#include "engine/device/screen.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "game/cockpit/hud/hud_projection.h"

namespace skyrend {

constexpr float kTick = 0.15f;  // s

COMPONENT(NaviText, FIELDS(viewPort, fontSize, delayFactor, textToDisplay, isDisplaying),
          MESSAGES(showText, showTexts, GamePause, GameResume, SlowUpdate),
          UNSENT(disableTextures));
STATICS(NaviText, isActive, isBusy);

void NaviText::onStart() {
  isActive = true;
  repeat("SlowUpdate", 0, kTick);
}

// A series cut short by the end of the battle would keep the next tutorial waiting for ever.
void NaviText::onDestroy() { isBusy = false; }

void NaviText::showText(const std::string& text) {
  if (!isActive) return;
  if (isDisplaying && shownInFrame_ == Clock::frameCount()) {
    // Only the last text in line is compared: A, A in one frame is read once, but A, B, A is read
    // as three.
    const bool repeat = text == (following_.empty() ? textToDisplay : following_.back());
    if (!repeat) following_.push_back(text);
    return;
  }
  // A text from a later frame drops those still waiting too. A running series keeps its place and
  // goes on once the line is free.
  following_.clear();
  display(text);
}

void NaviText::display(const std::string& text) {
  shownInFrame_ = Clock::frameCount();
  textToDisplay = text;
  ticksShown_ = 0;
  ticksToShow_ = delayFactor * static_cast<float>(characterCount(text));
  isDisplaying = true;
  if (const auto sound = get<AudioSource>()) sound->play();
}

// Nothing is shown yet: the first text begins at the next tick that finds the line free. A series
// still running is replaced.
void NaviText::showTexts(std::vector<std::string> texts) {
  isBusy = true;
  series_ = std::move(texts);
  nextInSeries_ = 0;
}

void NaviText::showGUIs(std::vector<std::shared_ptr<Texture>> pictures) {
  pictures_ = std::move(pictures);
}

void NaviText::SlowUpdate() {
  // A pause ends the text on the line for good, while the queue and the series wait and go on
  // after it.
  if (paused_) {
    isDisplaying = false;
    return;
  }
  // With delayFactor 0.5, 40 characters give 20 ticks, and the text goes at the 21st, after about
  // 3 s.
  if (isDisplaying && ticksToShow_ < static_cast<float>(++ticksShown_)) isDisplaying = false;
  if (!isDisplaying && !following_.empty()) {
    const std::string next = following_.front();
    following_.erase(following_.begin());
    if (isActive) display(next);
  }
  if (series_) advanceSeries();
}

void NaviText::advanceSeries() {
  // Tested before the line is, so isBusy clears at the tick after the last text began, though that
  // text may still be showing.
  if (nextInSeries_ >= series_->size()) {
    series_.reset();
    isBusy = false;
  } else if (!isDisplaying) {
    // While silenced the series still steps on, so that isBusy clears in the end.
    if (isActive) display((*series_)[nextInSeries_]);
    picture_ = nextInSeries_ < pictures_.size() ? pictures_[nextInSeries_] : nullptr;
    ++nextInSeries_;
  }
}

Rect NaviText::clearOfControls(Rect rect, const TextStyle& style) const {
  constexpr float kGap = 8;  // pixels
  const std::vector<Rect>& controls = controlsInView();
  const auto inTheWay = [&](const Rect& ink) {
    return std::ranges::find_if(controls, [&](const Rect& control) {
      return ink.x < control.x + control.width && control.x < ink.x + ink.width &&
             ink.y < control.y + control.height && control.y < ink.y + ink.height;
    });
  };
  // Narrower lines about the middle first, so that the text stays where the eye expects it.
  const float middle = rect.x + rect.width / 2;
  // Narrower lines may wrap into more rows and so meet another control, hence several passes. On a
  // screen 1280 wide with the full-width viewport, a control that begins at 1000 leaves a reach of
  // 360 from the middle, so half becomes 352, above the limit of 320.
  for (int step = 0; step < 4; ++step) {
    const auto block = inTheWay(Overlay::inkOf(rect, textToDisplay, style));
    if (block == controls.end()) return rect;
    const float reach = block->x >= middle                  ? block->x - middle
                        : block->x + block->width <= middle ? middle - block->x - block->width
                                                            : 0;
    const float half = std::min(rect.width / 2, reach - kGap);
    if (half < viewPort.width * Screen::size().x / 4) break;  // too narrow to read well
    rect.x = middle - half;
    rect.width = 2 * half;
  }
  const Rect ink = Overlay::inkOf(rect, textToDisplay, style);
  if (inTheWay(ink) == controls.end()) return rect;
  const std::optional<Rect> clear = clearPlace(ink, controls);
  if (!clear) return rect;
  // The ink lies somewhere inside the rectangle, so the rectangle is moved by the ink's shift, not
  // to the clear place itself.
  rect.x += clear->x - ink.x;
  rect.y += clear->y - ink.y;
  return rect;
}

void NaviText::onOverlay() {
  if (!isDisplaying || !isActive) return;
  const Vec2 screen = Screen::size();
  const float size = fontSize * Canvas::pixelsPerUnit();
  const TextStyle style{.size = size,
                        .color = colors::kYellow,
                        .align = TextAlign::Top,
                        .face = Typeface::Bold,
                        .wrap = true,
                        .outline = size / 11};
  const Rect rect = clearOfControls({viewPort.x * screen.x, viewPort.y * screen.y,
                                     viewPort.width * screen.x, viewPort.height * screen.y},
                                    style);
  Overlay::label(rect, textToDisplay, style);
  if (picture_ && !pictures_.empty()) Overlay::picture({0, 0, screen.x, screen.y}, picture_);
}

}  // namespace skyrend
