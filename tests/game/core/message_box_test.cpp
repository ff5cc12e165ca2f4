/*
 * Opens message boxes on behalf of an object in an empty scene, answers them with scripted taps
 * and compares what that object then heard. The caller component sits on a parent, and its child
 * collects each answer message as text, so one string shows both which answers came and in what
 * order. The later tests watch static state around a box instead: the HUD script, the camera lock
 * and the quit request.
 */
#include "game/core/message_box/message_box.h"

#include "drive/driver.h"
#include "engine/device/device.h"
#include "engine/ui/picture.h"
#include "engine/ui/theme.h"
#include "game/cockpit/cameras/menu_cameras.h"
#include "game/cockpit/hud/hud_hight_light_script.h"
#include "game/core/message_box/message_box_caller.h"
#include "support/test.h"

namespace skyrend {

class AnswerTaker final : public Component {
 public:
  std::string heard;
  std::function<void()> afterYes;

  void MsgBoxOKButton_clicked() { heard += "ok"; }
  void MsgBoxCancelButton_clicked() { heard += "cancel"; }
  void MsgBoxNoButton_clicked() { heard += "no"; }
  void MsgBoxOKInputButton_clicked(const std::string& entry) { heard += entry; }
  // The hook runs inside the answer itself, so a test can open the next box while the first answer
  // is still being handled.
  void MsgBoxYesButton_clicked() {
    heard += "yes";
    if (afterYes) afterYes();
  }
};

COMPONENT(AnswerTaker,
          MESSAGES(MsgBoxOKButton_clicked, MsgBoxCancelButton_clicked, MsgBoxNoButton_clicked,
                   MsgBoxOKInputButton_clicked, MsgBoxYesButton_clicked));

namespace {

using Caller = MessageBoxCaller;

class MessageBoxes : public testing::Test {
 protected:
  // Members are built in this order: the driver first, then the objects spawned into its scene,
  // and last the component looked up on them.
  Driver driver{{.dataFolder = "", .firstScene = "empty"}};
  Object& asker = spawnYaml("{MessageBoxCaller: {}, children: [AnswerTaker: {}]}").child(0);
  AnswerTaker& answers = *asker.get<AnswerTaker>();
};

TEST_F(MessageBoxes, EachButtonAnswersTheAskerAndCloses) {
  // Each row holds the kind of box, the label to tap and the text the asker should have heard. The
  // empty text is for the kind that closes without telling the asker.
  const std::array<const char*, 3> cases[] = {
      {Caller::MessageBoxOK, "OK", "ok"},
      {Caller::MessageBoxOKNoReturn, "OK", ""},
      {Caller::MessageBoxYESNO, "Yes", "yes"},
      {Caller::MessageBoxYESNO, "No", "no"},
      {Caller::MessageBoxOKCancel, "OK", "ok"},
      {Caller::MessageBoxOKCancel, "Cancel", "cancel"},
      {Caller::MessageBoxInput, "Cancel", "cancel"},
  };
  // Sent once, yet checked on all seven boxes, so the colour has to outlast a single box.
  asker.sendUp(Caller::MessageBox_Color, colors::kRed);
  for (const auto& [show, button, answer] : cases) {
    answers.heard.clear();
    Caller::ask(asker, show, "Scramble?");
    EXPECT_EQ(Scene::first<MessageBox>()->topBorderImage->color, Style::color("red"))
        << "the plain red leaves the theme";
    driver.run(fmt::format("expect-text Scramble?\ntap {}", button));
    EXPECT_EQ(answers.heard, answer) << show;
    EXPECT_FALSE(Scene::first<MessageBox>(Search::All));
  }
}

TEST_F(MessageBoxes, APromptWaitsForAnEntryThatFits) {
  Caller::prompt(asker, "Passcode", 4, Caller::Entry::Integer);
  // The first OK comes with nothing typed and must leave the box open, or the later taps would
  // find no entry field. Of 1a23456 the letter is dropped and the digits end at the fourth, which
  // gives 1234.
  driver.run("tap OK\ntap Entry\ntype 1a23456\ntap OK");
  EXPECT_EQ(answers.heard, "1234");
}

TEST_F(MessageBoxes, TheHudAndTheCameraWaitForTheLastOfAChain) {
  // Yes opens the notice from within its own handler, so the close of the first box must not
  // release the HUD and the camera while the notice is up.
  answers.afterYes = [&] { Caller::notice(asker, "Done"); };
  Caller::ask(asker, Caller::MessageBoxYESNO, "Buy?");
  driver.run("tap Yes");
  EXPECT_FALSE(HUDHightLightScript::isActive);
  EXPECT_TRUE(DisableCameraMovement::disableCameraMovement);
  driver.run("tap OK");
  EXPECT_TRUE(HUDHightLightScript::isActive);
  EXPECT_FALSE(DisableCameraMovement::disableCameraMovement);
}

TEST_F(MessageBoxes, TheQuitQuestionEndsTheGameOnlyOnYes) {
  Object& button = spawnYaml("MessageBoxHandler: {}", &asker);
  // No goes first, because a request left standing by Yes would hide whether No asks to quit.
  for (const std::string answer : {"No", "Yes"}) {
    button.send("AskToQuit");
    driver.run("expect-text \"quit the game?\"\ntap " + answer);
    EXPECT_EQ(Device::quitRequested(), answer == "Yes");
  }
}

}  // namespace
}  // namespace skyrend
