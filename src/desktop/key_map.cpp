/*
 * Loads the key bindings once, rejecting unknown keys before the conversion, and turns them into
 * captions for labels and the key list.
 */
#include "desktop/key_map.h"

namespace skyrend {
namespace {

void checkKeys(const Node& list) {
  for (const Node& key : list.entries()) {
    if (!Input::isKey(key.text())) key.fail("there is no key \"" + key.text() + "\"");
  }
}

KeyMap readKeyMap() {
  const Node& file = ContentFiles::read("keys");
  for (const Node& axis : file["axes"].entries()) {
    checkKeys(axis["negative"]);
    checkKeys(axis["positive"]);
  }
  for (const char* list : {"buttons", "menuButtons"}) {
    for (const Node& button : file[list].entries()) checkKeys(button["keys"]);
  }
  return file.as<KeyMap>();
}

}  // namespace

const KeyMap& KeyMap::get() {
  // If reading throws, the static stays uninitialised and the next call reads again.
  static const KeyMap kMap = readKeyMap();
  return kMap;
}

std::string KeyMap::caption(const Keys& keys) const {
  if (keys.empty()) return {};
  const auto shortName = shortNames.find(keys[0].str());
  // Only the first key is named; further ones work the same control but do not show.
  return shortName == shortNames.end() ? keys[0].str() : shortName->second;
}

std::string KeyMap::caption(const Axis& axis, bool positiveFirst) const {
  // With W as positive and S as negative, positiveFirst gives "W / S", otherwise "S / W". An axis
  // without negative keys shows just the positive one.
  if (axis.negative.empty()) return caption(axis.positive);
  return positiveFirst ? caption(axis.positive) + " / " + caption(axis.negative)
                       : caption(axis.negative) + " / " + caption(axis.positive);
}

std::vector<KeyMap::Line> KeyMap::lines() const {
  // Up is named before down, and left before right.
  const std::pair<const Axis&, bool> listed[] = {
      {axes.pitch, true}, {axes.roll, false},  {axes.rudder, false},   {axes.throttle, true},
      {axes.drive, true}, {axes.steer, false}, {axes.lookPitch, true}, {axes.lookYaw, false},
      {axes.brake, true}, {axes.eject, true}};
  std::vector<Line> all;
  for (const auto& [axis, upright] : listed) all.push_back({axis.label, caption(axis, upright)});
  all.insert(all.end(), notes.begin(), notes.end());
  for (const Action& action : buttons) {
    // A button without a label is left out of the list.
    if (!action.label.empty()) all.push_back({action.label, caption(action.keys)});
  }
  return all;
}

}  // namespace skyrend
