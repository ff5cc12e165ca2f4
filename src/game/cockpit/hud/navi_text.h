#pragma once

#include "engine/core.h"
#include "engine/render/font.h"
#include "game/core/controls/message_line.h"

namespace skyrend {

class Texture;

/// The message line: mission and tutorial texts, one at a time, each for as long as it takes to
/// read. A new text takes the place of the one on the line, except that texts coming in the same
/// frame, which nobody has seen yet, are read in the order they came.
class NaviText final : public MessageLine {
 public:
  static inline bool isActive = true;  ///< false silences it
  static inline bool isBusy = false;   ///< a series has texts still to begin

  Rect viewPort{0, 0, 1, 0.3f};  ///< fractions of the screen, from its top left
  float fontSize = 22;           ///< on a screen 720 pixels high
  float delayFactor = 0.5f;      ///< ticks per character
  std::string textToDisplay;
  bool isDisplaying = false;

  void showText(const std::string& text) override;
  void showTexts(std::vector<std::string> texts);
  /// Full-screen pictures to go with the texts of a series.
  void showGUIs(std::vector<std::shared_ptr<Texture>> pictures);
  void disableTextures() { pictures_.clear(); }
  void GamePause() { paused_ = true; }
  void GameResume() { paused_ = false; }

 private:
  void onStart() override;
  void onOverlay() override;
  void onDestroy() override;
  void SlowUpdate();
  void display(const std::string& text);
  void advanceSeries();
  /// Where the text keeps off the controls: in narrower lines or, failing that, moved aside.
  Rect clearOfControls(Rect rect, const TextStyle& style) const;

  float ticksToShow_ = 0;
  int ticksShown_ = 0;
  bool paused_ = false;
  std::int64_t shownInFrame_ = -1;      ///< when the text on the line came
  std::vector<std::string> following_;  ///< came in that same frame, and are read next, in turn
  std::optional<std::vector<std::string>> series_;
  std::size_t nextInSeries_ = 0;
  std::vector<std::shared_ptr<Texture>> pictures_;
  std::shared_ptr<Texture> picture_;
};

}  // namespace skyrend
