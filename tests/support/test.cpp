/*
 * Helpers that capture the log, build objects from YAML, step the scene until a condition holds
 * and compare points with a readable failure.
 */
#include "support/test.h"

#include "engine/content/object_reader.h"

namespace skyrend {

// Captures may nest, but must end in reverse order, as each puts back the listener it replaced.
LogCapture::LogCapture()
    : previous_(Log::setListener([this](LogLevel level, std::string_view line) {
        text_.append(line).append("\n");
        if (level == LogLevel::Error) ++errors_;
      })) {}

LogCapture::~LogCapture() { Log::setListener(previous_); }

Object& spawnYaml(const std::string& yaml, Object* parent) {
  const auto root = Object::makeTemplateRoot("Test");
  readObject(Node::parse(yaml, "test.yaml"), *root);
  return root->clone(parent);
}

bool runUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = roundToInt(seconds * Clock::kFramesPerSecond); frames > 0; --frames) {
    if (condition()) return true;
    Scene::runFrame();
  }
  // The loop tests before each frame, so the last frame's outcome is tested here; with zero
  // seconds this is the only test.
  return condition();
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
  if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << Value(actual).describe() << " is not near " << Value(expected).describe();
}

}  // namespace skyrend
