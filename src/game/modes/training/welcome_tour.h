#pragma once

#include "engine/core.h"

namespace skyrend {

class Box;
class Text;

/// Offers a newcomer the tour of the menu, and pays for taking it. It asks questions, so keep other
/// askers out from below it.
class UserTutorialManager final : public Component {
 public:
  Ref<Object> WelcomeTutorial;

  void WelcomeTutorialStart();
  void WelcomeTutorialFinished();

 private:
  void onStart() override { callAfter("SlowStart", 2); }
  void SlowStart();
  void MsgBoxYesButton_clicked() { WelcomeTutorial->setActive(true); }
  void MsgBoxNoButton_clicked();
  void MsgBoxOKButton_clicked();
};

/// Pages of explanation, each with a frame around the control that it speaks of. It begins anew
/// whenever it is shown.
class GuidedTour final : public Component {
 public:
  struct Page {
    std::string title;
    std::string icon;
    std::string text;
    std::string subject;  ///< the name of a widget; empty for none

    RECORD(title, icon, text, subject);
  };

  std::vector<Page> pages;
  Ref<Text> title, text, pageNumber;
  Ref<Box> frame;  ///< anchored at the screen's bottom left
  Ref<Object> previousButton, nextButton, finishButton;

  /// Forwards, or backwards if negative.
  void turn(int by);

 private:
  void onEnable() override;
  void onFrame() override;

  int page_ = 0;
  Ref<Box> subject_;
};

}  // namespace skyrend
