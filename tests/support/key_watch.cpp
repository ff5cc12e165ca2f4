/*
 * Times a key's presses on the game clock, frame by frame.
 */
#include "support/key_watch.h"

#include "engine/input/input.h"

namespace skyrend {

COMPONENT(KeyWatch);

KeyWatch& KeyWatch::on(Name key) {
  KeyWatch& watch = Scene::create("Key Watch").add<KeyWatch>();
  watch.key = key;
  return watch;
}

void KeyWatch::onFrame() {
  if (Input::pressed(key)) since_ = Clock::now();
  // A release whose press the watch never saw has no start, and is not counted.
  if (Input::released(key) && since_) presses.push_back(Clock::now() - *std::exchange(since_, {}));
}

}  // namespace skyrend
