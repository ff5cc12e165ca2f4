#pragma once

#include <iosfwd>
#include <stdexcept>

#include "engine/core.h"
#include "engine/render/display.h"

namespace skyrend {

/// A command did not find what it wanted.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Recording;

/// Plays the real game without a window, on a virtual clock, by the commands of
/// docs/architecture.md. Commands throw DriveError.
class Driver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::string dataFolder;  ///< empty: the stores stay in memory
    int width = 1280;
    int height = 720;
    std::string firstScene = "boot";
    bool realTime = false;  ///< frames keep to the wall clock (see RealTime)
    std::string recording;  ///< a WAV file to mix the sound into; empty: none is mixed
    /// s: a control is pressed only this long after it could be, as a person sees it first.
    float reaction = 0;
  };

  using Words = std::vector<std::string>;

  Driver() : Driver(Options()) {}
  /// Starts the game as a program of its own would, whatever an earlier driver left.
  explicit Driver(const Options& options);
  Driver(Driver&&) noexcept;
  ~Driver();

  /// One command a line; "#" at the start of a line begins a comment.
  void run(const std::string& script);

  void wait(float seconds);
  /// Fails with `what` unless the condition comes to hold within that many seconds.
  void waitUntil(const std::function<bool()>& condition, float seconds, const std::string& what);
  /// Draws the screen as it stands into a PNG file.
  void shot(const std::string& path);
  /// Saves the screen as NAME.png if the environment's SKYREND_PICTURES names a folder.
  void picture(const std::string& name);
  /// Made at the first call: a run that draws nothing needs no OpenGL.
  Display& display();
  /// By a name, a path or "#Tag"; active objects first.
  static Object& object(const std::string& which);
  /// "OBJECT:Component.field" or "Class.staticField".
  static Value value(const std::string& which);

  /// Presses the control of that caption or name where it is drawn, `along` its longer side, once
  /// it can be reached, and the reaction time later. Its list is scrolled to it first. Fails if it
  /// stays hidden, covered or greyed out for that many seconds.
  void tap(const std::string& which, float seconds = 0, float along = 0.5f);
  /// Where `tap` would press it, in screen pixels from the bottom left.
  Vec2 pointAt(const std::string& which, float seconds = 0, float along = 0.5f);
  /// All that can be read on the screen, and whether any of it holds that piece.
  static std::vector<std::string> texts();
  static bool shows(std::string_view piece);

 private:
  struct Command {
    std::string_view name;
    std::size_t leastWords;
    void (Driver::*run)(const Words&);
  };

  void runLine(const std::string& line);
  /// Of a trailing "within SECONDS"; 0 without one.
  static float patience(const Words& words, std::size_t from);

  void waitCommand(const Words& words);
  void key(const Words& words);
  void tilt(const Words& words);
  void expect(const Words& words);
  void get(const Words& words);
  void set(const Words& words);
  void send(const Words& words);
  void call(const Words& words);
  void scene(const Words& words);
  void spawn(const Words& words);
  void add(const Words& words);
  void tree(const Words& words);
  void tapCommand(const Words& words);
  void where(const Words& words);
  void type(const Words& words);
  void expectText(const Words& words);
  void ui(const Words& words);
  void shotCommand(const Words& words) { shot(words[0]); }
  void record(const Words& words);
  // In driver_edit.cpp.
  void move(const Words& words);
  void parentCommand(const Words& words);
  void rename(const Words& words);
  void switchCommand(const Words& words);
  void expectNone(const Words& words);
  void store(const Words& words);

  std::unique_ptr<Display> display_;
  std::unique_ptr<Recording> recording_;
  float reaction_ = 0;  ///< s, see Options
};

/// Makes every scene and template, logging an error for each mistake. Returns how many there are.
int checkContent();

}  // namespace skyrend
