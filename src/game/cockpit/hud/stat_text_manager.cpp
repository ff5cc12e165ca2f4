#include "game/cockpit/hud/stat_text_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace skyrend {

constexpr float kShownFor = 5;  // s

COMPONENT(StatTextManager, FIELDS(textStatText, aud, overSpeedRedText, prevStr, maxLines),
          MESSAGES(DisableText), CALLED(AddText, Clear), ORDER(-90));

void StatTextManager::post(const std::string& text) {
  if (const auto line = Scene::first<StatTextManager>()) line->AddText(text);
}

void StatTextManager::onStart() {
  DisableText();
  Clear();
}

void StatTextManager::AddText(const std::string& text) {
  // Once the line has hidden, its notices are gone: one from minutes ago, shown again under a new
  // one, would tell of a state long past.
  const bool afresh = !textStatText->object().activeSelf();
  if (afresh || text != prevStr) {
    prevStr = text;
    std::string& shown = textStatText->text;
    if (afresh) shown.clear();
    std::vector<std::string> lines = split(shown.empty() ? text : text + "\n" + shown, '\n');
    if (std::ssize(lines) > maxLines) lines.resize(maxLines);
    shown = join(lines, "\n");
  }
  textStatText->object().setActive(true);
  cancel("DisableText");
  callAfter("DisableText", kShownFor);
  if (!aud) return;
  aud->setEnabled(true);
  aud->play();
}

void StatTextManager::Clear() {
  textStatText->text.clear();
  prevStr.clear();
}

void StatTextManager::DisableText() { textStatText->object().setActive(false); }

}  // namespace skyrend
