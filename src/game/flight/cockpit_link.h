#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class CockpitPanel;
class StatusLine;

/// How an aircraft's systems reach the player's screen. Unconnected, as on every other aircraft and
/// in scenes that have no panel, it leads nowhere.
struct CockpitLink {
  void connect();
  /// Shows a notice on the status line.
  void say(const std::string& notice) const;

  Ref<CockpitPanel> panel;
  Ref<StatusLine> statusLine;
};

/// Whether the system's parent or grandparent is the player's vehicle.
bool belongsToPlayer(const Component& system);

/// The colours by which a button shows where its gear or hook is.
namespace lamp {
inline constexpr Color kDown = Color::hex(0x7dff6b), kMoving = colors::kYellow;
inline constexpr Color kUp = Color::hex(0xff8070);
}  // namespace lamp

}  // namespace skyrend
