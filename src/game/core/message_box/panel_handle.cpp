/*
 * Drives a question panel that starts hidden: onStart hides it, ButtonPressed shows it, and the
 * text setters change the wording without touching its visibility. Nothing here hides it again
 * after ButtonPressed.
 */
#include "game/core/message_box/panel_handle.h"

#include "engine/core.h"
#include "engine/ui/button.h"

namespace skyrend {

COMPONENT(PanelHandle, FIELDS(questionPanel, yesButton, noButton, questionText, yesText, noText),
          UNSENT(ButtonPressed, QuestionText, YesNoText));

void PanelHandle::onStart() { questionPanel->setActive(false); }

void PanelHandle::ButtonPressed() { questionPanel->setActive(true); }

void PanelHandle::QuestionText(const std::string& text) { questionText->text = text; }

void PanelHandle::YesNoText(const std::string& yes, const std::string& no) {
  yesText->text = yes;
  noText->text = no;
}

}  // namespace skyrend
