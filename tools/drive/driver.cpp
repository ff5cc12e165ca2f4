/*
 * Plays the game from a text script. Driver::run splits it into lines, and runLine looks up the
 * first word in a table and hands the rest to that command's method. Commands that read or write
 * values resolve names through `variable`, which yields either a typed address or a computed value
 * that can only be read. Waiting means running frames, so conditions are checked between frames.
 * Scene, clock and input belong to the whole process and the constructor shuts down what was
 * there, so two drivers cannot play side by side.
 */
#include "drive/driver.h"

#include <iomanip>
#include <sstream>

#include "drive/real_time.h"
#include "drive/recording.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "game/core/sea_level.h"
#include "services/realtime/network_view.h"
#include "services/realtime/player.h"
#include "services/realtime/realtime.h"

namespace skyrend {
namespace {

constexpr std::int64_t kCalendarStart = 1767225600;  // 1 January 2026
constexpr float kKeyTap = 0.25f;                     // s, as a person taps a key

// Words are split at spaces, but one in double quotes may hold them: tap "New Game" gives two
// words. A blank line gives none.
Driver::Words wordsOf(const std::string& line) {
  std::istringstream stream(line);
  Driver::Words words;
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

float number(const std::string& word) {
  if (const auto parsed = parseFloat(word)) return *parsed;
  throw DriveError("\"" + word + "\" is not a number");
}

/// A word as content would read it, but for texts, which need no quoting.
Node nodeOf(const std::string& word) {
  // Lists, booleans and numbers are parsed as they stand. Anything else is put in single quotes
  // with its own quotes doubled, so don't becomes 'don''t' and signs such as a colon keep no
  // special meaning.
  const bool plain = word.starts_with('[') || word == "true" || word == "false" || parseFloat(word);
  return Node::parse(plain ? word : "'" + replaced(word, "'", "''") + "'", "script");
}

/// A variable that the driver can read and write.
struct Variable {
  // Either `type` and `address` are set, and the value is read afresh and can be written, or only
  // `builtIn` is, a copy taken at lookup. `component` is the owner of the field and stays null for
  // a static one.
  const FieldType* type = nullptr;  ///< null: `builtIn` is all there is
  void* address = nullptr;
  Component* component = nullptr;
  Value builtIn;
};

// Gives nothing for an unknown name, so that the caller can go on to the components. An object
// without a parent answers "parent" with an empty text.
std::optional<Value> objectProperty(const Object& object, const std::string& name) {
  const Vec3 position = object.position();
  const Ref<Object> parent = object.parent();
  const std::map<std::string, Value> properties{
      {"active", object.active()},
      {"activeSelf", object.activeSelf()},
      {"position", position},
      {"x", position.x},
      {"y", position.y},
      {"z", position.z},
      {"rotation", object.euler()},
      {"localPosition", object.localPosition()},
      {"localRotation", object.localEuler()},
      {"scale", object.scale()},
      {"forward", object.forward()},
      {"up", object.up()},
      {"name", object.name()},
      {"tag", object.tag().str()},
      {"parent", parent ? parent->name() : std::string()},
      {"children", static_cast<int>(object.children().size())},
      {"layer", object.layer()}};
  const auto found = properties.find(name);
  return found == properties.end() ? std::nullopt : std::optional(found->second);
}

Variable variableOf(Object& object, const std::string& className, const std::string& fieldName) {
  if (className == "Object") {
    if (const auto found = objectProperty(object, fieldName)) return {.builtIn = *found};
  }
  const ComponentType* type = ComponentType::find(className);
  // Searches the object and all below it, switched off or not, and takes the first component that
  // is of the class or derived from it and has the field. An unknown class matches none and ends
  // in the error below.
  for (const auto component : object.allBelow<Component>(Search::All)) {
    if (!type || !component->type().isA(*type)) continue;
    // Returned as a plain value, so `set` refuses it; the switch command turns objects on and off
    // instead.
    if (fieldName == "enabled") return {.builtIn = component->enabled()};
    const Field* field = component->type().findField(fieldName);
    if (field) return {field->type, field->address(*component), component.get()};
  }
  throw DriveError(fmt::format("{} has no {}.{}", object.describe(), className, fieldName));
}

Variable variable(const std::string& which);

/// "VALUE.x" and the like read one component of a vector.
std::optional<Variable> vectorPart(const std::string& which) {
  static constexpr std::string_view kAxes = "xyzw";
  const std::size_t dot = which.rfind('.');
  // Only a single letter after the last dot counts: "#Player:Body.velocity.y" gives axis 1 and the
  // whole "#Player:Body.velocity".
  if (dot == std::string::npos || dot + 2 != which.size()) return std::nullopt;
  const std::size_t axis = kAxes.find(which.back());
  if (axis == std::string_view::npos) return std::nullopt;
  const std::string whole = which.substr(0, dot);
  // "#Player:Object.y" leaves "#Player:Object", which has no field in it, so the name is left for
  // the ordinary lookup of the property y.
  if (whole.find('.') == std::string::npos) return std::nullopt;
  Variable found;
  try {
    // This calls back into `variable`, but with a name two characters shorter each time, so it
    // comes to an end.
    found = variable(whole);
  } catch (const DriveError&) {
    // Not an error yet: the caller tries the full name next, and a failure there is reported with
    // the name as it was written.
    return std::nullopt;
  }
  const Value value = found.type ? found.type->get(found.address) : found.builtIn;
  const auto part = [&]<class Vector>(const Vector* vector) -> std::optional<Variable> {
    // An axis beyond the vector's length gives nothing, as z does for a Vec2 and w for both types
    // tried here. The part is a copy, so it can be read but not set.
    if (!vector || axis >= static_cast<std::size_t>(Vector::length())) return std::nullopt;
    return Variable{.builtIn = (*vector)[static_cast<int>(axis)]};
  };
  if (auto got = part(value.exactly<Vec2>())) return got;
  if (auto got = part(value.exactly<Vec3>())) return got;
  return std::nullopt;
}

/// The player's vehicle and each other aircraft, by name, with its position from the "SeaLevel"
/// object, which all devices of a battle share. The player's own aim spot is part of the vehicle.
Value vehicles() {
  Values list;
  const auto add = [&](const Object& vehicle) {
    list.push_back(Values{vehicle.name(), fromSeaLevel(vehicle.position())});
  };
  const Ref<Object> player = Scene::findTagged("Player");
  if (player) add(*player);
  for (const Ref<Object> aircraft : Scene::allTagged("Aircraft")) {
    // The player's vehicle is already in the list, and this keeps it from being added again if it
    // is tagged as an aircraft too. Without a player every tagged aircraft is listed.
    if (!player || !aircraft->isAtOrBelow(*player)) add(*aircraft);
  }
  return list;
}

// The fixed names come first, then vector parts, static fields and at last the fields of objects.
Variable variable(const std::string& which) {
  if (which == "Scene.name") return {.builtIn = Scene::name()};
  if (which == "Scene.time") return {.builtIn = Clock::sinceSceneLoad()};
  if (which == "Scene.vehicles") return {.builtIn = vehicles()};
  if (auto part = vectorPart(which)) return *part;
  if (const auto found = staticFields().find(which); found != staticFields().end()) {
    return {found->second.type, found->second.address};
  }
  // In "#Player:Body.velocity" the colon is at 7 and the dot at 12, which gives "#Player", the 4
  // letters "Body" and "velocity". The last colon counts, so an object's name may hold others.
  const std::size_t colon = which.rfind(':');
  const std::size_t dot = which.rfind('.');
  if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
    throw DriveError("there is no value " + which);
  }
  return variableOf(Driver::object(which.substr(0, colon)),
                    which.substr(colon + 1, dot - colon - 1), which.substr(dot + 1));
}

bool compare(const Value& actual, const std::string& relation, const std::string& expected) {
  const auto left = actual.to<float>();
  const auto right = parseFloat(expected);
  // Numbers are compared as numbers if both sides are such, so 0 equals "0.0"; otherwise the
  // printed form must match to the letter.
  const bool numeric = left && right;
  if (relation == "==" || relation == "!=") {
    // The last comparison turns the result round for "!=".
    return (numeric ? *left == *right : actual.describe() == expected) == (relation == "==");
  }
  // Without two numbers the order is simply false, so an `expect` goes on waiting, while an
  // unknown relation throws.
  if (relation == "<") return numeric && *left < *right;
  if (relation == ">") return numeric && *left > *right;
  throw DriveError("there is no comparison " + relation);
}

void printTree(const Object& object, int depth) {
  std::string line = std::string(2 * depth, ' ') + object.name();
  if (!object.tag().empty()) line += " #" + object.tag().str();
  // Tells of the object's own switch only: a child that is off merely because its parent is
  // carries no mark.
  if (!object.activeSelf()) line += " (inactive)";
  for (const auto& component : object.components()) line += " :" + component->type().name.str();
  fmt::print("{}\n", line);
  for (const Object* child : object.children()) printTree(*child, depth + 1);
}

}  // namespace

Driver::Driver(const Options& options) : reaction_(options.reaction) {
  // Whatever an earlier game in this process left ends, and the clock starts again at naught:
  // otherwise the physics steps would fall elsewhere between the frames, and the same seed and
  // script would fly otherwise.
  Scene::shutDown();
  // Seeded before the first scene loads, so that its random choices follow the seed as well.
  gameRandom() = RandomStream(options.seed);
  if (options.realTime) {
    RealTime::begin();
  } else {
    // A fixed date, so that what depends on the calendar comes out the same in each run.
    Device::useVirtualCalendar(kCalendarStart);
  }
  if (!options.dataFolder.empty()) Device::openDataFolder(options.dataFolder);
  Screen::setSize(options.width, options.height);
  // Begun before the first scene, whose sound is then in the file. The path is passed as one word
  // and not through a script line, so it may hold spaces.
  if (!options.recording.empty()) record({options.recording});
  scene({options.firstScene});
}

// Defined here, where Recording is a complete type; the header only declares it, and its
// unique_ptr could not delete it there.
Driver::Driver(Driver&&) noexcept = default;
Driver::~Driver() = default;

void Driver::run(const std::string& script) {
  for (const std::string& line : split(script, '\n')) {
    // The game may log an error and carry on, so the count is compared after the line and a rise
    // fails the line too.
    const int errorsBefore = Log::errorCount();
    try {
      runLine(line);
      // Saved after each line that succeeds, so a failure further down leaves the file with the
      // sound up to there.
      if (recording_) recording_->save();
      if (Log::errorCount() > errorsBefore) throw DriveError("an error was logged");
    } catch (const std::exception& failure) {
      // Puts the line before the reason, also for the error thrown just above: "expect
      // Global.playerSide == 9: found 0".
      throw DriveError(fmt::format("{}: {}", trimmed(line), failure.what()));
    }
  }
}

void Driver::runLine(const std::string& line) {
  // The number is the fewest words after the command's name. A method may read that many without a
  // check, but must look at the size before it reads more.
  static constexpr Command kCommands[] = {
      {"wait", 1, &Driver::waitCommand},
      {"key", 1, &Driver::key},
      {"tilt", 2, &Driver::tilt},
      {"expect", 3, &Driver::expect},
      {"get", 1, &Driver::get},
      {"set", 2, &Driver::set},
      {"send", 2, &Driver::send},
      {"call", 3, &Driver::call},
      {"scene", 1, &Driver::scene},
      {"spawn", 5, &Driver::spawn},
      {"add", 2, &Driver::add},
      {"tree", 0, &Driver::tree},
      {"shot", 1, &Driver::shotCommand},
      {"tap", 1, &Driver::tapCommand},
      {"where", 1, &Driver::where},
      {"type", 1, &Driver::type},
      {"expect-text", 1, &Driver::expectText},
      {"ui", 0, &Driver::ui},
      {"record", 1, &Driver::record},
      {"move", 1, &Driver::move},
      {"parent", 1, &Driver::parentCommand},
      {"rename", 1, &Driver::rename},
      {"switch", 1, &Driver::switchCommand},
      {"expect-none", 1, &Driver::expectNone},
      {"store", 2, &Driver::store},
  };
  const Words words = wordsOf(line);
  if (words.empty() || words[0].starts_with('#')) return;
  const auto* command = std::ranges::find(kCommands, words[0], &Command::name);
  if (command == std::end(kCommands)) throw DriveError("there is no such command");
  // The name is counted in `words` but not in `leastWords`: "expect A ==" has 3 words, not more
  // than 3, and is refused.
  if (words.size() <= command->leastWords) throw DriveError("too few words");
  (this->*command->run)({words.begin() + 1, words.end()});
}

void Driver::wait(float seconds) { Scene::runFor(seconds); }

void Driver::waitUntil(const std::function<bool()>& condition, float seconds,
                       const std::string& what) {
  // The condition is tested before the first frame and again after the last. With 0 seconds it is
  // tested once and no frame is run; with time for 2 frames it is tested 3 times.
  for (int left = roundToInt(seconds * Clock::kFramesPerSecond); !condition(); --left) {
    if (left <= 0) throw DriveError(what);
    Scene::runFrame();
  }
}

Display& Driver::display() {
  if (!display_) display_ = std::make_unique<Display>(Display::Mode::Offscreen);
  return *display_;
}

void Driver::picture(const std::string& name) {
  // Without the variable nothing is drawn, and no display is made for it.
  if (const char* folder = std::getenv("SKYREND_PICTURES")) {
    shot(fmt::format("{}/{}.png", folder, name));
  }
}

void Driver::shot(const std::string& path) { display().savePng(path); }

// Throws if there is none, so callers can use the result without a check.
Object& Driver::object(const std::string& which) {
  for (const Search search : {Search::Active, Search::All}) {
    const Ref<Object> found = which.starts_with('#') ? Scene::findTagged(which.substr(1), search)
                                                     : Scene::find(which, search);
    if (found) return *found;
  }
  throw DriveError("there is no object " + which);
}

Value Driver::value(const std::string& which) {
  const Variable found = variable(which);
  return found.type ? found.type->get(found.address) : found.builtIn;
}

// `from` is the number of words the command itself takes; after them come either none or exactly
// two.
float Driver::patience(const Words& words, std::size_t from) {
  if (words.size() == from) return 0;
  if (words.size() == from + 2 && words[from] == "within") return number(words[from + 1]);
  throw DriveError("expected \"within SECONDS\"");
}

void Driver::waitCommand(const Words& words) { wait(number(words[0])); }

void Driver::key(const Words& words) {
  if (!Input::isKey(words[0])) throw DriveError("there is no such key");
  if (words.size() > 1 && words[1] != "down" && words[1] != "up") throw DriveError("down or up?");
  if (words.size() == 1) {
    // A key alone is a tap: pressed, held for 0.25 s and released below, where a single word makes
    // the new state "up". With "down" the key stays pressed until a later "up".
    InputFeed::key(words[0], true);
    wait(kKeyTap);
  }
  InputFeed::key(words[0], words.size() > 1 && words[1] == "down");
  // Runs a frame so that the game sees this change before the next command can make another.
  Scene::runFrame();
}

void Driver::tilt(const Words& words) { InputFeed::setTilt(number(words[0]), number(words[1])); }

void Driver::expect(const Words& words) {
  std::string found;
  const auto holds = [&] {
    Value actual;
    try {
      actual = value(words[0]);
    } catch (const DriveError& missing) {  // the object may be yet to come
      found = missing.what();
      return false;
    }
    found = "found " + actual.describe();
    // Outside the try block, so that a wrong relation fails at once and does not use up the
    // waiting time.
    return compare(actual, words[1], words[2]);
  };
  // waitUntil takes `found` by reference and reads it only when it gives up, so the error tells
  // what the last test saw.
  waitUntil(holds, patience(words, 3), found);
}

void Driver::get(const Words& words) {
  fmt::print("{} = {}\n", words[0], value(words[0]).describe());
}

void Driver::set(const Words& words) {
  const Variable found = variable(words[0]);
  // Covers the properties of objects, "enabled", vector parts and the Scene values, which have no
  // address to write to.
  if (!found.type) throw DriveError("it can only be read");
  found.type->read(found.address, nodeOf(words[1]),
                   found.component ? &found.component->object() : nullptr);
  // The field was written directly in memory, so the component has to be told of the change.
  if (found.component) found.component->onFieldsChanged();
}

/// "@OBJECT" is that object, "@player" the local player and "@player:N" the one of that number.
Value argumentOf(const std::string& word) {
  // No field says here which type is wanted, so it is guessed from the word itself.
  if (!word.starts_with('@')) return nodeOf(word).guess();
  const std::string which = word.substr(1);
  if (which == "player") return Value(Realtime::localPlayer());
  if (which.starts_with("player:")) {
    // A number that cannot be parsed ends in the same error as one that no player has.
    const auto number = parseInt(which.substr(7));
    const Ref<Player> found = number ? Realtime::player(*number) : nullptr;
    if (!found) throw DriveError("there is no player " + which.substr(7));
    return Value(found);
  }
  return Value(Driver::object(which));
}

void Driver::send(const Words& words) {
  Values args;
  // The object and the message name are the first two words; the rest become arguments.
  for (const std::string& word : std::span(words).subspan(2)) args.push_back(argumentOf(word));
  if (!object(words[0]).broadcastValues(words[1], args)) throw DriveError("nobody received it");
}

/// A remote call through the object's network view, as the game would make it: to All, Others or
/// Master.
void Driver::call(const Words& words) {
  const Ref<NetworkView> view = object(words[0]).get<NetworkView>();
  if (!view) throw DriveError("it has no network view");
  CallTarget target = CallTarget::All;
  if (words[2] == "Others") {
    target = CallTarget::Others;
  } else if (words[2] == "Master") {
    target = CallTarget::Master;
  } else if (words[2] != "All") {
    throw DriveError("there is no call target " + words[2]);
  }
  Values args;
  for (const std::string& word : std::span(words).subspan(3)) args.push_back(argumentOf(word));
  view->callValues(words[1], target, args);
}

void Driver::scene(const Words& words) {
  Scene::load(words[0]);
  Scene::settle();
}

void Driver::spawn(const Words& words) {
  const Vec3 position(number(words[2]), number(words[3]), number(words[4]));
  Object& spawned =
      words[0] == "empty" ? Scene::create("") : Template::get(words[0]).instantiate(position);
  spawned.setName(words[1]);
  // Set here for both cases, since the object made for "empty" was given no position.
  spawned.setPosition(position);
}

void Driver::add(const Words& words) {
  const ComponentType* type = ComponentType::find(words[1]);
  if (!type) throw DriveError("there is no such component");
  object(words[0]).add(*type);
}

void Driver::record(const Words& words) {
  // Ends the old recording before the new one is made. The assignment alone would make the new one
  // first, and both would exist for a moment.
  recording_.reset();
  recording_ = std::make_unique<Recording>(words[0]);
}

void Driver::tree(const Words& words) {
  // Without an object the whole scene is printed, root by root.
  for (const Object* root : words.empty() ? Scene::roots() : std::vector{&object(words[0])}) {
    printTree(*root, 0);
  }
}

int checkContent() {
  const std::vector<std::string> paths = Template::paths();
  for (const std::string& path : paths) {
    try {
      Template::get(path).root();
    } catch (const std::exception& failure) {
      // Logged and not passed on, so that one bad template does not keep the rest from being
      // checked.
      logError("{}: {}", path, failure.what());
    }
    // Done after each template, also after a failed one, so that what they load does not pile up
    // over the whole run.
    Resources::release(Lifetime::Scene);
  }
  // Counts the failed ones too; the mistakes show in the log only.
  return static_cast<int>(paths.size());
}

}  // namespace skyrend
