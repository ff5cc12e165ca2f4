#include "desktop/key_labels.h"
#include "desktop/key_map.h"
#include "engine/content/files.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/cockpit/controls/advanced_touch_control_controller.h"
#include "game/cockpit/controls/basic_touch_control_manager.h"
#include "game/core/settings/global_input.h"
#include "support/cockpit.h"

namespace skyrend {
namespace {

/// Every line of advice in the content, with where it stands.
void gatherAdvice(const Node& node, const std::string& file,
                  std::vector<std::pair<std::string, std::string>>& found) {
  if (!node.isMap() && !node.isList()) return;
  if (node.isMap()) {
    const bool advice = node.key() == "Advice" || node["KeyHint"];
    if (const Node& text = node["Text"]["text"]; advice && text.isScalar())
      found.emplace_back(file, text.text());
    if (const Node& onLand = node["KeyHint"]["onLand"]; onLand.isScalar())
      found.emplace_back(file, onLand.text());
  }
  for (const Node& entry : node.entries()) gatherAdvice(entry, file, found);
}

/// A control or an axis misspelt in a hint would stand in the battle as it was written.
TEST(KeyHints, EveryHintInTheContentNamesKeysThatThereAre) {
  std::vector<std::pair<std::string, std::string>> advice;
  for (const char* folder : {"missions", "objects", "panels", "scenes"}) {
    for (const std::string& path : ContentFiles::below(folder)) {
      gatherAdvice(ContentFiles::read(path), path, advice);
    }
  }
  ASSERT_GT(advice.size(), 20u);
  for (const auto& [file, words] : advice) {
    Object& line = Scene::create("Advice");
    Text& text = line.add<Text>();
    text.text = words;
    line.add<KeyHint>();
    EXPECT_FALSE(contains(text.text, "{") || contains(text.text, "}")) << file << ": " << text.text;
    line.destroy();
  }
}

/// The first key that a hint names for a placeholder, as the player reads it and finds it.
std::string firstKeyOf(const std::string& placeholder) {
  Object& line = Scene::create("Advice");
  Text& text = line.add<Text>();
  text.text = placeholder;
  line.add<KeyHint>();
  std::string shown = replaced(replaced(text.text, "<b><color=#ffc45e>", ""), "</color></b>", "");
  line.destroy();
  shown = shown.substr(0, shown.find(" / "));
  for (const auto& [key, shortName] : KeyMap::get().shortNames) {
    if (shortName == shown) return key;
  }
  return shown;
}

/// A player who inverts an axis in the control settings is told the key that does what the hint
/// says: the one that pulls the nose up, or the one that comes first as "left" in "left / right".
TEST(KeyHints, TheKeysThatAHintNamesDoWhatItSaysWithTheSettingsInvertedOrNot) {
  using Panel = AdvancedTouchControlController;
  spawnYaml("tag: CamMount2");
  openBattleView();
  BasicTouchControlManager::setSceneMode(BasicTouchControlManager::ControlMode::AIRCRAFT);
  struct Case {
    const char* placeholder;
    float* inverted;  // the sensitivity that the settings invert, if any
    float* control;
    float expected;  // a negative elevator raises the nose; negative aileron and rudder go left
  };
  float* const none = nullptr;
  float* const pitch = &GlobalInput::inputEleSense;
  float* const roll = &GlobalInput::inputAilSense;
  float* const yaw = &GlobalInput::inputRudSense;
  const Case cases[] = {
      {"{pull}", none, &Panel::elevatorControl, -1},
      {"{pull}", pitch, &Panel::elevatorControl, -1},
      {"{push}", pitch, &Panel::elevatorControl, 1},
      {"{pitch}", pitch, &Panel::elevatorControl, 1},  // "nose down / up"
      {"{roll}", none, &Panel::aileronControl, -1},    // "left / right"
      {"{roll}", roll, &Panel::aileronControl, -1},
      {"{Rudder Slider}", yaw, &Panel::rudderControl, -1},
      {"{throttle up}", none, &Panel::throttleControl, 0.65f},  // a second of it, from shut
      {"{throttle down}", none, &Panel::throttleControl, 0},    // back from there
  };
  for (const Case& row : cases) {
    for (float* sense : {pitch, roll, yaw}) *sense = sense == row.inverted ? -1.f : 1.f;
    const std::string key = firstKeyOf(row.placeholder);
    SCOPED_TRACE(std::string(row.placeholder) + " names " + key);
    ASSERT_TRUE(Input::isKey(key));
    InputFeed::key(key, true);
    Scene::runFor(1);
    EXPECT_NEAR(*row.control, row.expected, 0.05f);
    InputFeed::key(key, false);
    Scene::runFor(0.5f);
  }
}

}  // namespace
}  // namespace skyrend
