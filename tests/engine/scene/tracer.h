#pragma once

#include "support/test.h"

namespace skyrend {

/// Writes what happens to it into one trace, and lets a test hang code on any event.
class Tracer : public Component {
 public:
  enum class Mood { Calm, Angry };
  struct Stop {
    Ref<Object> place;
    float wait = 1;
    RECORD(place, wait);
  };

  Ref<Object> target;
  Ref<Tracer> partner;
  std::vector<Stop> route;
  Mood mood = Mood::Calm;
  float amount = 0;
  Template spawn;
  Binding onClick;
  bool traceFrames = false;

  std::map<std::string, std::function<void()>> when;

  /// The events since the last call, such as "a.create a.enable".
  static std::string take();

  void Ping() { note("Ping"); }
  void Amount(float value) { amount = value; }
  void Maybe(std::optional<int> value) { amount = static_cast<float>(value.value_or(-1)); }
  void Meet(Ref<Tracer> other, Mood newMood);
  void restFrom(Callback callback) { rest(callback); }
  void wakeFor(Callback callback) { wake(callback); }

 private:
  void note(const std::string& event);
  void noteFrame(const std::string& event);
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onStep() override { noteFrame("step"); }
  void onFrame() override { noteFrame("frame"); }
  void onLateFrame() override { noteFrame("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void Pong() { note("Pong"); }
  Routine Count(float pause);
  Routine pauseFor(float pause);
};

class EarlyTracer final : public Tracer {};

}  // namespace skyrend
