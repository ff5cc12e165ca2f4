/*
 * Offers the menu tour, remembers the answer and turns the tour's pages. SlowStart asks unless a
 * finished mark is stored, and the box's answers return to the same object as messages: yes shows
 * the tour, no opens a second box whose OK stores the mark. WelcomeTutorialFinished stores it too
 * and may pay the bonus. GuidedTour keeps a page index and that page's widget, which onFrame
 * follows.
 */
#include "game/modes/training/welcome_tour.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/message_box/message_box_caller.h"
#include "game/core/profile/global_pilot_profile.h"
#include "game/core/show.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {
namespace {

constexpr const char* kFinishedKey = "WelcomeTutorialFinished";
constexpr int kBonusGold = 50;
constexpr int kBonusXp = 100;
constexpr float kFrameGap = 6;  // canvas units

// Decides both the promise in the question and the payment at the end, so the two agree while the
// amounts stay zero in between.
bool profileIsFresh() {
  return GlobalPilotProfile::player_goldMedal_amount == 0 &&
         GlobalPilotProfile::player_silverMedal_amount == 0;
}

}  // namespace

COMPONENT(UserTutorialManager, FIELDS(WelcomeTutorial),
          MESSAGES(SlowStart, WelcomeTutorialStart, WelcomeTutorialFinished,
                   MsgBoxYesButton_clicked, MsgBoxNoButton_clicked, MsgBoxOKButton_clicked));

void UserTutorialManager::SlowStart() {
  if (!CorvaCloud::HasKey(kFinishedKey)) WelcomeTutorialStart();
}

void UserTutorialManager::WelcomeTutorialStart() {
  std::string question =
      "Welcome to Skyrend World War II Combat Flight Simulator!\n"
      "Would you like to take a tutorial about the game user interface?";
  if (profileIsFresh()) {
    // The amounts are spelled out here and must change together with kBonusGold and kBonusXp.
    question += "\n\nComplete this and you will get 50 Golds and 100 XPs for upgrading weapons.";
  }
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxYESNO, question);
}

void UserTutorialManager::MsgBoxNoButton_clicked() {
  MessageBoxCaller::ask(object(), MessageBoxCaller::MessageBoxOK,
                        "Alright! You could always access this tutorial again by tap the HELP "
                        "button.\nEnjoy and Good Hunting!");
}

void UserTutorialManager::MsgBoxOKButton_clicked() { CorvaCloud::SetInt(kFinishedKey, 1); }

void UserTutorialManager::WelcomeTutorialFinished() {
  CorvaCloud::SetInt(kFinishedKey, 1);
  if (!profileIsFresh()) return;
  // These calls set totals instead of adding, which fits because both amounts have just been found
  // to be zero.
  GlobalPilotProfile::SetSilverAmount(kBonusXp);
  GlobalPilotProfile::SetGoldAmount(kBonusGold);
  GlobalPilotProfile::_ReadDataFromPrefs();
  GlobalPilotProfile::SaveSettings(true);
}

COMPONENT(GuidedTour,
          FIELDS(pages, title, text, pageNumber, frame, previousButton, nextButton, finishButton),
          MESSAGES(turn));

// Adding -page_ gives page 0, and going through turn refills the widgets too.
void GuidedTour::onEnable() { turn(-page_); }

void GuidedTour::turn(int by) {
  const int last = static_cast<int>(pages.size()) - 1;
  page_ = std::clamp(page_ + by, 0, last);
  const Page& page = pages.at(page_);
  title->text = page.title;
  title->icon = page.icon;
  text->text = page.text;
  pageNumber->text = fmt::format("{} / {}", page_ + 1, last + 1);
  show(previousButton, page_ > 0);
  show(nextButton, page_ < last);
  show(finishButton, page_ == last);

  // An empty name, a name not found or an object without a Box leaves subject_ null, and onFrame
  // then hides the frame.
  const Ref<Object> subject = page.subject.empty() ? nullptr : Scene::find(page.subject);
  subject_ = subject ? subject->get<Box>() : nullptr;
}

void GuidedTour::onFrame() {
  show(frame, static_cast<bool>(subject_));
  if (!subject_) return;
  const Rect pixels = subject_->screenRect();
  const float scale = Canvas::pixelsPerUnit();
  // At 2 pixels to a unit, a widget 200 pixels wide gets a frame of 100 + 12 = 112 units; the
  // corner moves out by 6 to centre it.
  frame->width = pixels.width / scale + 2 * kFrameGap;
  frame->height = pixels.height / scale + 2 * kFrameGap;
  frame->object().setLocalPosition({pixels.corner() / scale - kFrameGap, 0});
}

}  // namespace skyrend
