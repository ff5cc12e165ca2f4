/*
 * Closes the current room to newcomers and unlists it in one change.
 */
#include "game/modes/online/room_closing.h"

#include "services/realtime/realtime.h"

namespace skyrend {

void closeAndHideRoom() {
  if (Realtime::inRoom()) Realtime::changeRoom({.open = false, .visible = false});
}

}  // namespace skyrend
