#pragma once

namespace skyrend {

/// Takes the room off the lobby's list and lets nobody more in. Any player may; offline nothing
/// happens.
void closeAndHideRoom();

}  // namespace skyrend
