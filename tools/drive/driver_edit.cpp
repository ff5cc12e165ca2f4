// The commands that change the scene after it is made, check what is not there, or write a store.

#include "drive/driver.h"
#include "engine/device/preferences.h"
#include "game/core/store/corva_cloud.h"

namespace skyrend {
namespace {

float number(const std::string& word) {
  if (const auto parsed = parseFloat(word)) return *parsed;
  throw DriveError("\"" + word + "\" is not a number");
}

// Takes just these two words, so that a slip such as "true" fails and does not pass for "off".
bool onOrOff(const std::string& word) {
  if (word != "on" && word != "off") throw DriveError("on or off?");
  return word == "on";
}

}  // namespace

void Driver::move(const Words& words) {
  // The object's name is counted too: 1 and 3 words for a position, 1 and 6 with the angles.
  // Without angles the rotation stays as it was.
  if (words.size() != 4 && words.size() != 7)
    throw DriveError("X Y Z, and maybe PITCH HEADING BANK");
  Object& moved = object(words[0]);
  moved.setPosition({number(words[1]), number(words[2]), number(words[3])});
  if (words.size() == 7) moved.setEuler({number(words[4]), number(words[5]), number(words[6])});
}

void Driver::parentCommand(const Words& words) {
  // "none" makes the object a root, so an object of that name cannot be chosen as the parent.
  object(words[0]).setParent(words[1] == "none" ? nullptr : Ref<Object>(object(words[1])));
}

void Driver::rename(const Words& words) { object(words[0]).setName(words[1]); }

void Driver::switchCommand(const Words& words) { object(words[0]).setActive(onOrOff(words[1])); }

void Driver::expectNone(const Words& words) {
  std::function<bool()> absent;
  // Index of the first word after the command's own, where "within SECONDS" may stand; a component
  // takes one word more.
  std::size_t patienceFrom = 2;
  if (words[0] == "text") {
    absent = [&] { return !shows(words[1]); };
  } else if (words[0] == "object") {
    // Driver::object also finds objects that are switched off, so one of those still counts as
    // there.
    absent = [&] {
      try {
        object(words[1]);
        return false;
      } catch (const DriveError&) {
        return true;
      }
    };
  } else if (words[0] == "component") {
    if (words.size() < 3) throw DriveError("component OBJECT Component?");
    const ComponentType* type = ComponentType::find(words[2]);
    if (!type) throw DriveError("there is no such component");
    // `type` is copied because it ends with this block, while `absent` is called after it. If the
    // object itself is missing, the lookup throws out of the condition and the command fails at
    // once, without taking the component for absent. Components of objects below it count as well.
    absent = [&, type] {
      return std::ranges::none_of(object(words[1]).allBelow<Component>(Search::All),
                                  [&](auto component) { return component->type().isA(*type); });
    };
    patienceFrom = 3;
  } else {
    throw DriveError("text, object or component?");
  }
  // Waits for the thing to go away, and with no time given checks just once.
  waitUntil(absent, patience(words, patienceFrom), "it is there");
}

void Driver::store(const Words& words) {
  if (words.size() != 3) throw DriveError("cloud or preferences, KEY and VALUE?");
  const std::string& key = words[1];
  const std::string& text = words[2];
  // The form of the text chooses the stored type, with whole numbers tried first since they would
  // pass as floats too: 5 is stored as an integer, 0.5 as a float and abc as a text. A text made
  // up of digits alone therefore cannot be stored as a text.
  const auto integer = parseInt(text);
  const auto real = parseFloat(text);
  if (words[0] == "cloud") {
    if (integer) return CorvaCloud::SetInt(key, *integer);
    if (real) return CorvaCloud::SetFloat(key, *real);
    return CorvaCloud::SetString(key, text);
  }
  if (words[0] == "preferences") {
    if (integer) return Preferences::setInt(key, *integer);
    if (real) return Preferences::setFloat(key, *real);
    return Preferences::setString(key, text);
  }
  throw DriveError("cloud or preferences?");
}

}  // namespace skyrend
