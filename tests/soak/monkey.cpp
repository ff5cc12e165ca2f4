/*
 * Plays the game at random through fed input and checks that it stays sound. Purposeful moves go
 * through pursue(), which taps along a list of control names until a condition holds; aimless ones
 * go through doAnything(), which draws one deed by weight. targets() tells them what can be
 * pressed, and wait() is the one place here that runs frames, counts them and checks the game.
 * Time is therefore measured in frames_, and a deed that waits can end in a DriveError. Drawn
 * deeds and taps are noted before their input is fed, so that fail() can list the last one too.
 */
#include "soak/monkey.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/core/global.h"
#include "soak/soak.h"

namespace skyrend {
namespace {

constexpr int kSecond = Clock::kFramesPerSecond;  // frames
constexpr int kMinute = 60 * kSecond;
constexpr int kCheckPeriod = 2 * kSecond;
constexpr int kPicturePeriod = 47 * kSecond;
// For one pursuit, not for the whole run: pursue() measures it from its own start.
constexpr int kPatience = 5 * kMinute;
constexpr std::size_t kDeedsKept = 25;
// Fingers 0 to 2 belong to the drags kept in fingers_, so taps count from 10 and never take over a
// finger that is held down.
constexpr long kFirstTapFinger = 10;

/// Bound keys, and a few that are not.
std::vector<std::string> allKeys() {
  // Repeats are weights: Space has 3 of the 55 entries, so it is drawn about once in 18.
  std::vector<std::string> keys = split(
      "Space,Space,Space,Tab,Tab,Escape,Return,Backspace,Delete,Home,End,Up,Down,Left,Right,"
      "Left Shift,Left Shift,Left Ctrl,F1,F5,Mouse Right,Mouse Middle",
      ',');
  for (const char key : std::string_view("ABCDEFGHIJKLMNPQRSTVWXYZ12345[]=-"))
    keys.push_back({key});
  return keys;
}

bool inBattle() { return Scene::name() == "MainGamePlay"; }

// The battle's scene alone is not enough: the player's object has to exist and the "Loading" one
// to be gone.
bool hasControls() { return inBattle() && Scene::findTagged("Player") && !Scene::find("Loading"); }

bool interruptsBattle(const std::string& control) {
  return control == "End Battle" || control == "Leave Battle" || control == "Pause Button";
}

}  // namespace

void Monkey::roam(float seconds) {
  const int end = frames_ + roundToInt(seconds * kSecond);
  // integer() leaves out its upper bound, so turn starts at 0, 1 or 2 and the modes go round from
  // there. The end is tested between rounds only, so the last round may run past it.
  for (int turn = random_.integer(0, 3); frames_ < end; ++turn) {
    fiddle(random_.range(5, 30));
    enterBattle(static_cast<Mode>(turn % 3));
    // At most half of what is left: with 100 s to go, no more than 50 s. Past the end the value is
    // negative, and fiddle() returns at once.
    fiddle(std::min(random_.range(10, 240), static_cast<float>(end - frames_) / kSecond / 2));
    returnToMenu();
  }
}

void Monkey::fiddle(float seconds) {
  for (const int end = frames_ + roundToInt(seconds * kSecond); frames_ < end;) {
    // Or most of a battle would be spent in its dialogs.
    if (inBattle() && chance(0.15f) && follow({"Spawn Button", "Resume Button", "Ok", "Close"})) {
      continue;
    }
    doAnything();
  }
}

void Monkey::enterBattle(Mode mode) {
  // In the order of Mode, whose value is the index.
  static const Route kWays[] = {
      {"Train ", "Open Training"},
      {"Offer ", "Fly", "Add A", "Open Dogfight"},
      {"Start Campaign", "Continue Campaign", "Open Campaign", "Campaign 1"},
  };
  Route route = kWays[static_cast<int>(mode)];
  // The shared steps come after the mode's own because follow() tries the names in order. "Back"
  // is last, so it is tapped only when nothing nearer is there or chance has passed it over.
  route.insert(route.end(), {"Spawn Button", "Start Button", "Buy With Gold", "Ok", "Dismiss",
                             "Resume Button", "Close", "Back"});
  pursue("into a battle", route, hasControls);
}

void Monkey::returnToMenu() {
  const Route route{"End Battle", "Leave Battle", "Pause Button", "Dismiss", "Ok", "Close", "Back"};
  // The button has to be among targets(), not merely exist: under a dialog it would not answer a
  // press.
  pursue("to the menu", route, [] {
    return std::ranges::count(targets(), "Hangar Button", &Target::name) > 0 &&
           Scene::name() == "MainUI";
  });
}

std::string Monkey::report() const {
  std::string text =
      fmt::format("{} s, {} s of them in {} battles; {} controls; {} pictures", frames_ / kSecond,
                  framesInBattle_ / kSecond, battles_, taps_.size(), pictures_);
  for (const auto& [kind, names] : seen_) {
    text += fmt::format("\n  {}: {}", kind, join(std::vector(names.begin(), names.end()), ", "));
  }
  return text;
}

std::vector<Monkey::Target> Monkey::targets() {
  std::vector<Target> found;
  for (const Ref<Box> box : std::vector(Ui::layOut())) {
    const Rect rect = box->screenRect();
    // A control counts if its centre is on the screen and a press there reaches its own object.
    // One that is covered at the centre is left out, even if a part of it shows.
    const bool onScreen = Rect{0, 0, Screen::size().x, Screen::size().y}.contains(rect.center());
    if (onScreen && box->placement().interactive &&
        Ui::receiverAt(rect.center()) == Ref<Object>(box->object())) {
      found.push_back({box->object().name(), rect});
    }
  }
  return found;
}

void Monkey::pursue(const std::string& goal, const Route& route,
                    const std::function<bool()>& arrived) {
  const int start = frames_;
  while (!arrived()) {
    if (frames_ - start > kPatience) fail("found no way " + goal);
    // Done again on each pass after the tenth second, so that neither a size drawn by
    // resizeTheWindow() nor a finger left down can hold up the rest of the search.
    if (frames_ - start > 10 * kSecond) {  // some windows are too small to play in
      Screen::setSize(1280, 720);
      letGo();
    }
    if (Ui::typing() && chance(0.8f)) {
      InputFeed::text(toText(random_.integer(1, 5)));
      wait(0.1f);
      follow({"Accept"});
    } else if (chance(0.15f) || !follow(route)) {
      // Reached when the route offers nothing, and on 15 passes in 100 regardless: stray deeds
      // lead out of a place where the route alone would go in circles.
      chance(0.7f) ? tapATarget() : doAnything();
    }
  }
}

bool Monkey::follow(const Route& route) {
  const std::vector<Target> reachable = targets();
  for (const std::string& wanted : route) {
    std::vector<Target> matches = reachable;
    std::erase_if(matches, [&](const Target& each) { return !each.name.starts_with(wanted); });
    // Passing over a match now and then keeps a control that leads nowhere from blocking the later
    // ones. If two names match, the first is tapped 70 times in 100, the second 21 times and
    // neither 9 times.
    if (matches.empty() || chance(0.3f)) continue;
    tap(oneOf(matches));
    wait(random_.range(0, 0.5f));
    return true;
  }
  return false;
}

void Monkey::doAnything() {
  // The shares have to add up to 100, since the lot is 0 to 99: with a smaller sum, a high lot
  // would find no entry to call.
  static constexpr std::pair<void (Monkey::*)(), int> kShares[] = {
      {&Monkey::tapATarget, 30},  {&Monkey::tapAnywhere, 4},     {&Monkey::tapTwoAtOnce, 4},
      {&Monkey::moveAFinger, 14}, {&Monkey::moveTheMouse, 8},    {&Monkey::tapAKey, 16},
      {&Monkey::holdAKey, 10},    {&Monkey::typeSomething, 2},   {&Monkey::tilt, 4},
      {&Monkey::workThePad, 4},   {&Monkey::resizeTheWindow, 2}, {&Monkey::loseTheFocus, 2},
  };
  int lot = random_.integer(0, 100);
  // Takes the shares off the lot until it falls below zero: 35 becomes 5, then 1, then -3, which
  // draws tapTwoAtOnce.
  const auto drawn = std::ranges::find_if(kShares, [&](auto s) { return (lot -= s.second) < 0; });
  (this->*drawn->first)();
  // Some deeds come in the same frame as the next.
  if (chance(0.8f)) wait(chance(0.03f) ? random_.range(1, 5) : random_.range(0, 0.3f));
}

/// Of a few, the one that it has tapped least: so it gets into every corner.
void Monkey::tapATarget() {
  const std::vector<Target> reachable = targets();
  if (reachable.empty()) return wait(0.1f);
  const Target &one = oneOf(reachable), &other = oneOf(reachable);
  const Target& chosen = taps_[one.name] < taps_[other.name] ? one : other;
  if (!interruptsBattle(chosen.name) || chance(0.1f)) tap(chosen);
}

void Monkey::tapAnywhere() {
  note("tap anywhere");
  tap({pointOnScreen()});
}

void Monkey::tapTwoAtOnce() {
  const std::vector<Target> reachable = targets();
  if (reachable.empty()) return;
  const Target &one = oneOf(reachable), &other = oneOf(reachable);
  note(fmt::format("tap {} and {}", one.name, other.name));
  // Both points go down in the same frame. The two draws may be the same control, pressed by two
  // fingers.
  tap({pointIn(one.rect), pointIn(other.rect)});
}

void Monkey::moveAFinger() {
  const int finger = random_.integer(0, std::ssize(fingers_));
  // Empty while this finger is up.
  std::optional<Vec2>& position = fingers_[finger];
  note(fmt::format("finger {}", finger));
  if (!position) {
    const std::vector<Target> reachable = targets();
    position = reachable.empty() || chance(0.5f) ? pointOnScreen() : pointIn(oneOf(reachable).rect);
    InputFeed::touch(finger, TouchPhase::Began, *position);
  }
  const Vec2 step = random_.insideUnitCircle() * 60.f;
  for (int frames = random_.integer(0, 15); frames > 0; --frames) {
    wait(0);
    InputFeed::touch(finger, TouchPhase::Moved, *position += step);
  }
  // The finger stays down here, and a later call that draws it moves on from this position without
  // another Began.
  if (chance(0.3f)) return;
  InputFeed::touch(finger, chance(0.9f) ? TouchPhase::Ended : TouchPhase::Cancelled, *position);
  position.reset();
}

void Monkey::moveTheMouse() {
  note("mouse");
  InputFeed::mouseMove(pointOnScreen());
  InputFeed::mouseButton(chance(0.3f));
  if (chance(0.4f)) InputFeed::wheel(random_.range(-10, 10));
}

void Monkey::tapAKey() {
  const std::string key = oneOf(allKeys());
  note("key " + key);
  InputFeed::key(key, true);
  wait(random_.range(0, 0.4f));
  InputFeed::key(key, false);
}

void Monkey::holdAKey() {
  const std::string key = oneOf(allKeys());
  note("hold or release " + key);
  // Turns the key's state over, so a key can stay down through the deeds that follow.
  InputFeed::key(key, !Input::held(key));
}

void Monkey::typeSomething() {
  // 99999999999 does not fit a 32-bit int, the fifth text has format placeholders and a tag, and
  // "\xff\xc3" is not valid UTF-8.
  static const std::string kTexts[] = {"7",       "0",    "-1",       "99999999999",
                                       "{}%s<b>", "äß飛", "\xff\xc3", std::string(300, 'W')};
  note("type");
  InputFeed::text(oneOf(kTexts));
}

void Monkey::tilt() {
  note("tilt");
  const Vec2 lean = random_.insideUnitCircle();
  chance(0.1f) ? InputFeed::setAcceleration({}) : InputFeed::setTilt(lean.x, lean.y);
}

void Monkey::workThePad() {
  note("gamepad");
  InputFeed::padConnected(chance(0.7f));
  if (!Input::padConnected()) return;
  const auto axis = static_cast<PadAxis>(random_.integer(0, 6));
  InputFeed::padAxis(axis, random_.range(axis < PadAxis::LeftTrigger ? -1 : 0, 1));
  const auto button = static_cast<PadButton>(random_.integer(0, 15));
  InputFeed::padButton(button, true);
  wait(0.1f);
  InputFeed::padButton(button, false);
}

void Monkey::resizeTheWindow() {
  static constexpr std::pair<int, int> kSizes[] = {
      {1, 1}, {2000, 3}, {5, 900}, {320, 200}, {600, 1000}, {1280, 720}, {1920, 1080}};
  auto [width, height] = oneOf(kSizes);
  if (chance(0.6f)) {
    width = random_.integer(640, 1700);
    height = random_.integer(400, 1000);
  }
  note(fmt::format("window {}x{}", width, height));
  Screen::setSize(width, height);
}

void Monkey::loseTheFocus() {
  note("lose the focus");
  letGo();
  if (chance(0.7f)) return;
  Device::announceSuspended(true);
  Device::announceSuspended(false);
}

void Monkey::tap(const Target& target) {
  note("tap " + target.name);
  ++taps_[target.name];
  tap({pointIn(target.rect)});
}

void Monkey::tap(std::initializer_list<Vec2> points) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Numbering starts again in each phase, so that a point's Ended goes to the finger that its
    // Began used.
    for (long finger = kFirstTapFinger; const Vec2 at : points)
      InputFeed::touch(finger++, phase, at);
    wait(random_.range(0, 0.1f));
  }
}

void Monkey::letGo() {
  InputFeed::releaseAll();
  // Forgotten together with the release, or moveAFinger() would send moves for a touch that has
  // already ended.
  fingers_ = {};
}

Vec2 Monkey::pointOnScreen() { return pointIn({0, 0, Screen::size().x, Screen::size().y}); }

Vec2 Monkey::pointIn(const Rect& rect) {
  // Items in braces are evaluated from left to right, so one seed gives the same point everywhere.
  // In a rect of 200 by 50, draws of 0.5 and 0.2 lie 100 and 10 from the corner.
  return rect.corner() + rect.size() * Vec2{random_.value(), random_.value()};
}

void Monkey::note(const std::string& deed) {
  lastDeeds_.push_back(fmt::format("frame {} in {}: {}", frames_, Scene::name(), deed));
  if (lastDeeds_.size() > kDeedsKept) lastDeeds_.erase(lastDeeds_.begin());
}

void Monkey::wait(float seconds) {
  // At least one frame passes, even for zero seconds; moveAFinger() relies on it to give each move
  // its own frame.
  for (int left = std::max(roundToInt(seconds * kSecond), 1); left > 0; --left) {
    Scene::runFrame();
    ++frames_;
    framesInBattle_ += inBattle();
    if (frames_ % kPicturePeriod == 0) takePicture();
    // Checks every two seconds of game time, but at once when an error has been logged, while
    // lastDeeds_ still ends near its cause.
    if (frames_ % kCheckPeriod != 0 && Log::errorCount() == 0) continue;
    try {
      requireSoundGame();
    } catch (const DriveError& fault) {
      fail(fault.what());
    }
    takeNotes();
  }
  takeNotes();
}

void Monkey::takeNotes() {
  if (!hasControls()) return;
  // Counts only when battle_ was empty before, so more notes in the same battle add nothing. For
  // the next battle to count, the Ref has to read as empty once the earlier object is gone.
  if (!std::exchange(battle_, Scene::findTagged("FlightEnvironment"))) ++battles_;
  seen_["missions"].insert(Global::SelectedMissionPrefabName);
  seen_["maps"].insert(Global::TerrainPrefabName);
  seen_["vehicles"].insert(Global::PlayerAircraftName);
}

void Monkey::takePicture() {
  const Image picture = driver_.display().capture();
  ++pictures_;
  if (const char* folder = std::getenv("SKYREND_PICTURES")) {
    picture.savePng(fmt::format("{}/monkey_{}_{:02}.png", folder, soakSeed(), pictures_));
  }
}

void Monkey::fail(const std::string& why) {
  throw DriveError(fmt::format("{}\nafter:\n{}\non the screen: {}", why, join(lastDeeds_, "\n"),
                               join(Driver::texts(), " | ")));
}

}  // namespace skyrend
