#pragma once

#include <string>

namespace skyrend {

/// Opens the window and the speakers, and plays from that scene until the player or the game quits.
/// Frames keep to 60 a second of the wall clock; a slow display gets several for one picture.
void runGameLoop(const std::string& title, const std::string& firstScene, bool fullscreen);

}  // namespace skyrend
