/*
 * Puts key names into on-screen texts: caps on the controls, a line of advice and a list in two
 * columns. All take their captions from KeyMap, but the hint and the list first swap the keys of
 * inverted axes, while the caps show the map as read. The hint rewrites itself when the inverted
 * axes differ from those it was filled for; the caps and the list are filled once.
 */
#include "desktop/key_labels.h"

#include "desktop/key_map.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/slider.h"
#include "game/core/global_game_play_interface.h"
#include "game/core/settings/global_input.h"
#include "game/core/tagged.h"
#include "game/ui/battle/respawn_prompt.h"

namespace skyrend {
namespace {

// The axes are written last, so they win over a button that names the same control.
std::map<std::string, std::string> keysByControl(const KeyMap& map) {
  std::map<std::string, std::string> keys;
  for (const KeyMap::Action& action : map.buttons) {
    for (const std::string& control : action.controls) keys[control] = map.caption(action.keys);
  }
  keys[map.axes.throttle.control] = map.caption(map.axes.throttle, true);
  keys[map.axes.rudder.control] = map.caption(map.axes.rudder, false);
  keys[map.axes.eject.control] = map.caption(map.axes.eject, true);
  return keys;
}

/// The axes that the control settings invert, one bit each.
unsigned inversions() {
  // The order must match the axes in asInverted, since the bit's position links the two: if the
  // first and third are negative, the bits are 1 + 4 = 5, which swaps pitch and rudder.
  const float* const senses[] = {&GlobalInput::inputEleSense, &GlobalInput::inputAilSense,
                                 &GlobalInput::inputRudSense, &GlobalInput::inputHeadPitchSense,
                                 &GlobalInput::inputHeadYawSense};
  unsigned bits = 0;
  unsigned bit = 1;
  for (const float* const sense : senses) {
    if (*sense < 0) bits |= bit;
    bit <<= 1;
  }
  return bits;
}

/// The map as the player feels it: where the settings invert an axis, its keys swap ends, so that
/// the key named for "up" still raises the nose.
KeyMap asInverted(unsigned bits) {
  // A copy, so the swap does not touch the shared map.
  KeyMap map = KeyMap::get();
  KeyMap::Axis* const axes[] = {&map.axes.pitch, &map.axes.roll, &map.axes.rudder,
                                &map.axes.lookPitch, &map.axes.lookYaw};
  for (std::size_t i = 0; i < std::size(axes); ++i) {
    if (bits & (1u << i)) std::swap(axes[i]->negative, axes[i]->positive);
  }
  return map;
}

}  // namespace

COMPONENT(KeyLabels, FIELDS(keyCap));
COMPONENT(KeyHint, FIELDS(onLand));
COMPONENT(KeyList, FIELDS(line, columns));

void KeyLabels::onStart() {
  const auto keys = keysByControl(KeyMap::get());
  for (Object* control : Scene::objects(Search::All)) {
    const auto key = keys.find(control->name());
    if (key == keys.end()) continue;
    // A Control gets a cap, made from the template unless it already has one. Another object needs
    // a child "Key" and is skipped without it.
    if (control->get<Control>()) {
      const Ref<Object> ownCap = control->findChild("KeyCap");
      (ownCap ? *ownCap : keyCap.instantiate(control)).get<Text>()->text = key->second;
    } else if (const Ref<Object> cap = control->findChild("Key")) {
      cap->get<TextMesh>()->text = key->second;
    }
  }
}

void KeyHint::onCreate() {
  // Kept because fill overwrites the Text and needs the names in braces again for the next
  // filling.
  words_ = get<Text>()->text;
  const AircraftType type = GlobalGamePlayInterface::playerAircraftType;
  if (!onLand.empty() && (type == AircraftType::tank || type == AircraftType::aa)) words_ = onLand;
  fill();
  for (const Ref<KeyHint> other : Scene::all<KeyHint>()) {
    if (other.get() != this) other->object().setActive(false);
  }
}

void KeyHint::fill() {
  shownFor_ = inversions();
  const KeyMap map = asInverted(shownFor_);
  auto keys = keysByControl(map);
  keys["pitch"] = map.caption(map.axes.pitch, true);
  keys["roll"] = map.caption(map.axes.roll, false);
  keys["drive"] = map.caption(map.axes.drive, true);
  keys["steer"] = map.caption(map.axes.steer, false);
  keys["pull"] = map.caption(map.axes.pitch.negative);
  keys["push"] = map.caption(map.axes.pitch.positive);
  keys["throttle up"] = map.caption(map.axes.throttle.positive);
  keys["throttle down"] = map.caption(map.axes.throttle.negative);
  std::string text = words_;
  for (const auto& [control, key] : keys) {
    // A name in braces that has no entry stays as written.
    text = replaced(text, "{" + control + "}", "<b><color=#ffc45e>" + key + "</color></b>");
  }
  get<Text>()->text = text;
}

void KeyHint::onFrame() {
  // The control settings may be changed from the pause menu.
  if (inversions() != shownFor_) fill();
  const Ref<Object> vehicle = findPlayer();
  if (vehicle) hasSpawned_ = true;
  // Shown before the first spawn, hidden while the vehicle is gone or lost, and shown again with
  // the next one. Only the Text is switched off, so this component keeps running and can bring it
  // back.
  get<Text>()->setEnabled(!hasSpawned_ || (vehicle && !isLostToThePlayer(*vehicle)));
}

void KeyList::onCreate() {
  const std::vector<KeyMap::Line> lines = asInverted(inversions()).lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Integer division fills the first column first: of 5 lines, 0 to 2 go to columns[0], and 3
    // and 4 to columns[1].
    Object& row = line->clone(columns[i * columns.size() / lines.size()].get());
    row.findChild("Action")->get<Text>()->text = lines[i].label;
    row.findChild("Keys")->get<Text>()->text = lines[i].keys;
    row.setActive(true);
  }
}

}  // namespace skyrend
