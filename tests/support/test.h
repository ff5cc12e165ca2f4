#pragma once

// Each test begins as in a process of its own, with the real content, an empty scene, stores in
// memory, the clock at naught and the game-wide values as the program began, whether ctest runs
// it alone or the program runs them all. An error in the log fails it.

#include <gtest/gtest.h>

#include "engine/core.h"

namespace skyrend {

/// Collects the log while it lives. Errors logged meanwhile do not fail the test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  bool has(std::string_view piece) const { return contains(text_, piece); }
  const std::string& text() const { return text_; }
  int errors() const { return errors_; }

 private:
  Log::Listener previous_;
  std::string text_;
  int errors_ = 0;
};

/// Instantiates an object tree written in YAML (engine/content/object_reader.h).
Object& spawnYaml(const std::string& yaml, Object* parent = nullptr);

/// Runs frames until the condition holds; false if it does not within that many seconds.
bool runUntil(const std::function<bool()>& condition, float seconds);

/// For EXPECT_TRUE.
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace skyrend
