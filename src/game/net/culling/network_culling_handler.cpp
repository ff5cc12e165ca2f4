#include "game/net/culling/network_culling_handler.h"

#include "engine/device/screen.h"
#include "engine/render/overlay.h"
#include "game/ai/spawning/ai_manager_net.h"
#include "game/cockpit/hud/hud_projection.h"
#include "game/net/culling/cull_area.h"
#include "game/net/proxy/player_manager_net.h"

namespace skyrend {
namespace {

constexpr float kSelfDestructDelay = 5;  // s

}  // namespace

void NetworkCullingHandler::onEnable() {
  if (!pView) pView = get<NetworkView>();
  if (!mine()) return;
  if (!cullArea) cullArea = Scene::first<CullArea>();
  previousActiveCells.clear();
  activeCells.clear();
  lastPosition = currentPosition = object().position();
}

void NetworkCullingHandler::onStart() {
  if (!mine() || !Realtime::inRoom() || !cullArea) return;
  if (cullArea->numberOfSubdivisions == 0) {
    pView->group = cullArea->firstGroupId;
    Realtime::changeInterestGroups({}, {cullArea->firstGroupId});
  }
}

void NetworkCullingHandler::onFrame() {
  if (!mine() || !cullArea) return;
  lastPosition = currentPosition;
  if (const Ref<Object> vehicle = followed()) currentPosition = vehicle->position();
  if (currentPosition != lastPosition && cellsChanged()) subscribe();
}

void NetworkCullingHandler::pad() {
  while (std::cmp_less_equal(activeCells.size(), cullArea->numberOfSubdivisions)) {
    activeCells.push_back(cullArea->firstGroupId);
  }
}

bool NetworkCullingHandler::cellsChanged() {
  const int levels = cullArea->numberOfSubdivisions;
  if (levels == 0) return false;
  previousActiveCells.swap(activeCells);
  cullArea->activeCells(currentPosition, activeCells);
  pad();
  if (activeCells.size() != previousActiveCells.size()) return true;
  const auto finest = static_cast<std::size_t>(levels);
  return activeCells[finest] != previousActiveCells[finest];
}

void NetworkCullingHandler::subscribe() {
  std::vector<int> leave;
  for (const int cell : previousActiveCells) {
    if (std::ranges::find(activeCells, cell) == activeCells.end()) leave.push_back(cell);
  }
  Realtime::changeInterestGroups(leave, activeCells);
}

Values NetworkCullingHandler::writeState() {
  if (!mine() || !cullArea) return {};
  const int levels = cullArea->numberOfSubdivisions;
  if (levels < 1 || levels > 3) return {};
  pad();
  const std::vector<int>& order = cullArea->orderTable(levels);
  if (order.empty()) return {};
  orderIndex = (orderIndex + 1) % static_cast<int>(order.size());
  const auto pick = static_cast<std::size_t>(order[static_cast<std::size_t>(orderIndex)]);
  if (pick < activeCells.size()) pView->group = activeCells[pick];
  return {};  // it sends nothing of its own
}

COMPONENT(NetworkCullingHandlerPlayer,
          FIELDS(orderIndex, cullArea, previousActiveCells, activeCells, pView, lastPosition,
                 currentPosition, playerManNET));

void NetworkCullingHandlerPlayer::onCreate() { playerManNET = get<PlayerManagerNET>(); }

Ref<Object> NetworkCullingHandlerPlayer::followed() const {
  return playerManNET ? playerManNET->player : nullptr;
}

COMPONENT(NetworkCullingHandlerAI, FIELDS(orderIndex, cullArea, previousActiveCells, activeCells,
                                          pView, lastPosition, currentPosition, aiManNET));

void NetworkCullingHandlerAI::onCreate() { aiManNET = get<AIManagerNET>(); }

Ref<Object> NetworkCullingHandlerAI::followed() const {
  return aiManNET ? aiManNET->actor : nullptr;
}

void NetworkCullingHandlerAI::onOverlay() {
  // Off the network every unit is this device's and there are no groups to look into; a player
  // in a lesson or an offline battle would only take the block for a fault.
  if (!mine() || Realtime::offline()) return;
  // Every unit that this device runs would write at the same place, over one another: the first
  // writes them all, one line of cells for each unit whose cells differ.
  std::vector<const NetworkCullingHandlerAI*> units;
  for (const Ref<NetworkCullingHandlerAI>& unit : Scene::all<NetworkCullingHandlerAI>()) {
    if (unit->mine()) units.push_back(unit.get());
  }
  if (units.empty() || units.front() != this) return;
  constexpr std::size_t kMostRows = 4;
  std::vector<std::vector<int>> rows;
  std::vector<int> groups;
  for (const NetworkCullingHandlerAI* unit : units) {
    if (std::ranges::find(groups, unit->pView->group) == groups.end()) {
      groups.push_back(unit->pView->group);
    }
    if (rows.size() < kMostRows && std::ranges::find(rows, unit->activeCells) == rows.end()) {
      rows.push_back(unit->activeCells);
    }
  }
  // A unit that has not yet moved has no cells to add to another's.
  if (rows.size() > 1)
    std::erase_if(rows, [](const std::vector<int>& cells) { return cells.empty(); });
  const int levels = cullArea ? cullArea->numberOfSubdivisions : 0;
  std::string group, inside = "Inside cells:", subscribed = "Subscribed cells:";
  for (const int id : groups) group += (group.empty() ? "" : " / ") + toText(id);
  for (const std::vector<int>& cells : rows) {
    inside += '\n';
    subscribed += '\n';
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string cell = toText(cells[i]) + " | ";
      if (std::cmp_less_equal(i, levels)) inside += cell;
      subscribed += cell;
    }
  }
  constexpr float kLeft = 20, kWidth = 200, kLine = 20;  // pixels
  constexpr TextStyle kStyle{.size = 16, .color = colors::kWhite, .align = TextAlign::TopLeft};
  const auto lines = static_cast<float>(std::max<std::size_t>(rows.size(), 1) + 1);
  const float block = kLine * (2 + 2 * lines);
  // From the screen's foot, unless the controls there would be covered: then above them, with
  // the same room below as at the foot, which keeps the captions over those controls clear too.
  // A block too tall for the room between them goes beside them.
  const float foot = Screen::size().y;
  const Rect wanted{kLeft, foot - block, kWidth, block};
  std::optional<Rect> clear = clearPlace(wanted, controlsInView(), true);
  if (!clear) clear = clearPlace(wanted, controlsInView());
  const Vec2 corner = clear ? clear->corner() : wanted.corner();
  holdOnScreen({corner.x, corner.y, kWidth, block});
  const auto at = [&](float line, float height) {
    return Rect{corner.x, corner.y + kLine * line, kWidth, kLine * height};
  };
  Overlay::label(at(0, 2), group, kStyle);
  Overlay::label(at(1, lines), inside, kStyle);
  Overlay::label(at(1 + lines, lines), subscribed, kStyle);
}

COMPONENT(NetworkCullingHandlerSpawner,
          FIELDS(autoDestructAfterInitialize, prefabName, finished, go), MESSAGES(DestroyInstance));

void NetworkCullingHandlerSpawner::onFrame() {
  if (finished || !Realtime::inRoom()) return;
  finished = true;
  go = Realtime::instantiate(prefabName, object().position(), object().rotation());
  if (go) {
    go->setParent(&object());
    go->setLocalPosition({});
    go->setLocalRotation({});
  }
  if (autoDestructAfterInitialize) callAfter("DestroyInstance", kSelfDestructDelay);
}

void NetworkCullingHandlerSpawner::DestroyInstance() {
  if (go) Realtime::destroy(*go);
}

}  // namespace skyrend
