#pragma once

#include <cstdint>

namespace skyrend {

/// Game time. It advances by fixed frames, whatever the display or the wall clock do.
class Clock {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kStepsPerSecond = 50;
  static constexpr float kFrame = 1.f / kFramesPerSecond;  ///< s, before the time scale
  static constexpr float kStep = 1.f / kStepsPerSecond;    ///< s

  /// Scaled seconds since the program began; inside a physics step, that step's time.
  static float now() { return static_cast<float>(precise()); }
  static double precise() { return inStep_ ? stepTime() : time_; }
  /// The scaled frame time; inside a physics step, the step.
  static float delta() { return inStep_ ? kStep : delta_; }
  /// Seconds since the program began, ignoring the time scale.
  static double unscaled() { return static_cast<double>(frames_) / kFramesPerSecond; }
  static float sinceSceneLoad() { return static_cast<float>(precise() - sceneStart_); }
  static std::int64_t frameCount() { return frames_; }
  static std::int64_t stepCount() { return steps_; }
  static bool inStep() { return inStep_; }
  /// How far the frame's time lies past the last step, 0 to 1: for drawing between steps.
  static float stepFraction();

  static float scale() { return scale_; }
  /// 0 pauses steps, delayed calls and timed waits; frames go on.
  static void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }

 private:
  friend class Scene;

  static double stepTime() { return static_cast<double>(steps_) / kStepsPerSecond; }
  static void beginFrame();
  static bool stepIsDue();
  /// Back to the program's start: naught seconds at the full rate.
  static void restart();

  static inline double time_ = 0;
  static inline double sceneStart_ = 0;
  static inline float delta_ = kFrame;
  static inline float scale_ = 1;
  static inline std::int64_t frames_ = 0;
  static inline std::int64_t steps_ = 0;
  static inline bool inStep_ = false;
};

}  // namespace skyrend
