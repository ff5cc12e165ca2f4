#pragma once

#include <set>

#include "drive/driver.h"

namespace skyrend {

/// Plays by random taps, drags, keys, tilts and window sizes, through nothing but input events. One
/// seed gives one run. Throws DriveError, with its last deeds, when the game is unsound or it finds
/// no way to where it is going.
class Monkey {
 public:
  enum class Mode { Training, Dogfight, Campaign };

  Monkey(Driver& driver, int seed) : driver_(driver), random_(seed) {}

  /// Goes from the menus into battles and out again, each mode in turn, for about that long.
  void roam(float seconds);
  /// Does anything at all, but seldom ends a battle.
  void fiddle(float seconds);
  void enterBattle(Mode mode);
  /// Returns once the main menu can be used.
  void returnToMenu();

  /// The times that the loading panel has given way to a vehicle in a new scene.
  int battles() const { return battles_; }
  /// Where it has been.
  std::string report() const;

 private:
  /// A place on the screen that answers a press.
  struct Target {
    std::string name;
    Rect rect;
  };
  /// Beginnings of the names of controls; the earlier ones are nearer the goal.
  using Route = std::vector<std::string>;

  static std::vector<Target> targets();
  void pursue(const std::string& goal, const Route& route, const std::function<bool()>& arrived);
  bool follow(const Route& route);

  void doAnything();
  void tapATarget();
  void tapAnywhere();
  void tapTwoAtOnce();
  void moveAFinger();
  void moveTheMouse();
  void tapAKey();
  void holdAKey();
  void typeSomething();
  void tilt();
  void workThePad();
  void resizeTheWindow();
  void loseTheFocus();

  void tap(const Target& target);
  void tap(std::initializer_list<Vec2> points);
  void letGo();
  Vec2 pointOnScreen();
  Vec2 pointIn(const Rect& rect);
  bool chance(float probability) { return random_.value() < probability; }
  template <class List>
  const auto& oneOf(const List& list) {
    return list[random_.integer(0, static_cast<int>(std::size(list)))];
  }

  void note(const std::string& deed);
  /// Lets time pass, and keeps an eye on the game meanwhile.
  void wait(float seconds);
  void takeNotes();
  void takePicture();
  [[noreturn]] void fail(const std::string& why);

  Driver& driver_;
  RandomStream random_;
  std::array<std::optional<Vec2>, 3> fingers_;  ///< those that are down
  std::map<std::string, int> taps_;             ///< by the control's name
  std::vector<std::string> lastDeeds_;
  std::map<std::string, std::set<std::string>> seen_;  ///< by kind: missions, maps, vehicles
  Ref<Object> battle_;
  int battles_ = 0;
  int frames_ = 0;
  int framesInBattle_ = 0;
  int pictures_ = 0;
};

}  // namespace skyrend
