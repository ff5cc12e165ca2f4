/*
 * Gathers small panel behaviours that mostly stand alone, each acting on the objects its fields
 * refer to. Two work by message to others: a selected image has its siblings reset through their
 * parent, and ResSpecificUILayoutDevice tells the layouts below it to shift. The timed ones start
 * a named method later or repeatedly, so those names must match the registered messages.
 */
#include "game/ui/behaviours/panel_parts.h"

#include "engine/animation/animation_player.h"
#include "engine/core.h"
#include "engine/device/screen.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "game/core/global.h"
#include "game/core/message_box/message_box_caller.h"

namespace skyrend {

COMPONENT(ClearInput, FIELDS(inputText), UNSENT(ClearClicked));
COMPONENT(UIImageSelectColorController, FIELDS(targetImage),
          MESSAGES(UIImageSelectColor_Select, UIImageSelectColor_UnSelect));
COMPONENT(VersionDisplayScript, FIELDS(fontSize, color));
COMPONENT(CustomUIDefaultMaterial, FIELDS(defaultUIMaterial));
COMPONENT(RandomBGImageOnStart, FIELDS(backgroundImage, imageNamePrefix, minIndex, maxIndex));
COMPONENT(ResSpecificUILayoutDevice, FIELDS(screenSpecific));
COMPONENT(ResSpecificUILayout, FIELDS(paddingLeft, paddingTop, affected), MESSAGES(SetUILayout));
COMPONENT(KeepButtonDisabled, FIELDS(currentPanel, ButtonToDisable));
COMPONENT(MultiPanelHandler, FIELDS(panels), UNSENT(ActivePanel));
COMPONENT(PlayAnimationOnEnable, FIELDS(targetAnimation, animationClip, delay),
          MESSAGES(SlowEnable));
COMPONENT(CounterText, FIELDS(txtCounter, counter), MESSAGES(SlowUpdate));
COMPONENT(testMessageBox, FIELDS(appearTime),
          MESSAGES(SlowStart, MsgBoxYesButton_clicked, MsgBoxNoButton_clicked),
          UNSENT(On_MessageBox_Return));
COMPONENT(PushNotification);

void ClearInput::ClearClicked() { inputText->text.clear(); }

void UIImageSelectColorController::UIImageSelectColor_Select() {
  // The broadcast reaches this component too, so its own tint has to be set afterwards or it would
  // be reset with the rest.
  if (const Ref<Object> group = object().parent()) group->broadcast("UIImageSelectColor_UnSelect");
  targetImage->color = selectedColor;
}

void UIImageSelectColorController::UIImageSelectColor_UnSelect() {
  targetImage->color = normalColor;
}

void VersionDisplayScript::onOverlay() {
  // Placed from the right and bottom edges: on a 1920 by 1080 screen the label starts at 1885,
  // 1065.
  Overlay::label({Screen::size().x - 35, Screen::size().y - 15, 30, 30}, Global::gameVersion,
                 {.size = fontSize, .color = color});
}

void CustomUIDefaultMaterial::onCreate() {
  // The colour is applied once; pictures and texts added below later keep their own.
  const Color tint = defaultUIMaterial->color();
  for (const auto picture : object().allBelow<Picture>(Search::All)) picture->color = tint;
  for (const auto text : object().allBelow<Text>(Search::All)) text->color = tint;
}

void RandomBGImageOnStart::onCreate() {
  // The upper bound of randomInt is exclusive, hence the + 1: with the defaults the names run from
  // BG1 to BG19.
  const std::string path = imageNamePrefix + toText(randomInt(minIndex, maxIndex + 1));
  backgroundImage->texture = Library<Texture>::get(path);
  backgroundImage->stretch = false;
}

void ResSpecificUILayoutDevice::onCreate() {
  const auto isThisScreen = [](DeviceScr screen) {
    // Both sizes must match exactly, so an entry of 1920 by 1080 does not cover the same screen
    // turned to 1080 by 1920.
    return screen.width == Screen::width() && screen.height == Screen::height();
  };
  if (std::ranges::any_of(screenSpecific, isThisScreen)) broadcast("SetUILayout");
}

void ResSpecificUILayout::SetUILayout() {
  for (const Ref<Object> box : affected) {
    // The shift is relative to the present position, so each further message moves the boxes
    // again: with a paddingLeft of 10, two messages make 20.
    box->setLocalPosition(box->localPosition() + Vec3(paddingLeft, paddingTop, 0));
  }
}

// Written every frame, so a value that other code gives this button's interactive flag does not
// last.
void KeepButtonDisabled::onFrame() { ButtonToDisable->interactive = !currentPanel->active(); }

void MultiPanelHandler::ActivePanel(int num) {
  // An index outside the list hides every panel, so -1 can serve to close them all.
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->setActive(i == num);
}

void PlayAnimationOnEnable::SlowEnable() {
  // The clip has to be in place before play, which takes no clip of its own.
  targetAnimation->clip = animationClip;
  targetAnimation->play();
}

void CounterText::onEnable() {
  // Each showing starts again from 0; onDisable ends the tick, so that showing it again does not
  // add a second one.
  counter = 0;
  repeat("SlowUpdate", 1, 1);
}

void CounterText::SlowUpdate() {
  constexpr int kWrap = 1000;
  txtCounter->text = toText(counter);
  // Wraps from 999 to 0, which keeps the text within three digits.
  counter = (counter + 1) % kWrap;
}

void testMessageBox::onCreate() { callAfter("SlowStart", static_cast<float>(appearTime)); }

void testMessageBox::SlowStart() {
  broadcast(MessageBoxCaller::MessageBox_Text, "hello world");
  // Passes this object along for the answer, which arrives as one of the two button messages and
  // ends in On_MessageBox_Return as 1 or 0.
  broadcast(MessageBoxCaller::MessageBoxYESNO, object());
}

void testMessageBox::On_MessageBox_Return(int result) { logInfo("{}", result != 0 ? "Yes" : "No"); }

}  // namespace skyrend
