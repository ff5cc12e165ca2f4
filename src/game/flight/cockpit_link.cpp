/*
 * Looks up the player's panel and status line, passes notices on to the latter, and tells whether
 * a system belongs to the player.
 */
#include "game/flight/cockpit_link.h"

#include "game/core/controls/cockpit_panel.h"
#include "game/core/controls/status_line.h"

namespace skyrend {

void CockpitLink::connect() {
  panel = CockpitPanel::find();
  statusLine = Scene::first<StatusLine>(Search::All);
}

void CockpitLink::say(const std::string& notice) const {
  if (statusLine) statusLine->AddText(notice);
}

bool belongsToPlayer(const Component& system) {
  const auto isPlayer = [](Ref<Object> object) { return object && object->tag() == "Player"; };
  const Ref<Object> parent = system.object().parent();
  // A system nested more than two levels below the tagged object does not count.
  return parent && (isPlayer(parent) || isPlayer(parent->parent()));
}

}  // namespace skyrend
