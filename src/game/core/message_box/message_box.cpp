/*
 * Runs one open box, from taking over the HUD marks and the hangar camera to broadcasting the
 * answer into the caller. The buttons answer through one closing routine, which disables the box
 * first so that the shared switches are restored before the reply goes out.
 */
#include "game/core/message_box/message_box.h"

#include "engine/core.h"
#include "engine/ui/picture.h"
#include "game/core/controls/cover_switches.h"

namespace skyrend {

COMPONENT(MessageBox,
          FIELDS(MessageText, yesText, noText, inputfield, topBorderImage, OkButton, YesButton,
                 NoButton, goCaller),
          MESSAGES(OkButton_clicked, YesButton_clicked, NoButton_clicked));

void MessageBox::onCreate() { CameraCover::disableCameraMovement = true; }

// Keeps the old value instead of assuming true, so marks that another panel had already hidden
// stay hidden afterwards.
void MessageBox::onStart() { savedHUDActiveStage1 = std::exchange(HudCover::isActive, false); }

void MessageBox::onDisable() {
  CameraCover::disableCameraMovement = false;
  // Empty if the box never started; the HUD flag was then not touched.
  if (savedHUDActiveStage1) HudCover::isActive = *savedHUDActiveStage1;
}

void MessageBox::SetText(const std::string& message) { MessageText->text = message; }

// A new caption needs a matching handler in the asker: "Cancel" is answered as
// "MsgBoxCancelButton_clicked".
void MessageBox::offerChoice(const std::string& yes, const std::string& no) {
  yesText->text = yes;
  noText->text = no;
  OkButton->setActive(false);
  YesButton->setActive(true);
  NoButton->setActive(true);
}

void MessageBox::offerEntry(int limit, TextField::Content content) {
  offerChoice("OK", "Cancel");
  inputfield->limit = limit;
  inputfield->content = content;
  inputfield->object().setActive(true);
  inputfield->focus();
}

void MessageBox::OkButton_clicked() { close("OK"); }

void MessageBox::YesButton_clicked() {
  // Without a caller nobody waits for the text, so even an empty entry closes the box.
  if (!goCaller || !inputfield->object().active()) return close(yesText->text);
  // Entering "Ace" under OK sends "MsgBoxOKInputButton_clicked" with "Ace".
  if (!inputfield->text.empty()) close(yesText->text + "Input", packArguments(inputfield->text));
}

void MessageBox::NoButton_clicked() { close(noText->text); }

void MessageBox::close(const std::string& answer, Arguments args) {
  // Out of the way first: the reply may open the next box, which must find the HUD as it was.
  object().setActive(false);
  object().destroy();
  // SENDS(MsgBoxOKButton_clicked, MsgBoxCancelButton_clicked, MsgBoxYesButton_clicked,
  // MsgBoxNoButton_clicked, MsgBoxOKInputButton_clicked)
  const std::string reply = fmt::format("MsgBox{}Button_clicked", answer);
  if (goCaller && !goCaller->broadcastValues(reply, args)) {
    logInfo("nothing at {} takes the answer {}", goCaller->describe(), reply);
  }
}

}  // namespace skyrend
