#include "desktop/key_labels.h"
#include "engine/content/files.h"
#include "engine/ui/text.h"
#include "support/test.h"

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

}  // namespace
}  // namespace skyrend
