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
  activeCells = cullArea->activeCells(currentPosition);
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
  if (!mine()) return;
  constexpr float kLeft = 20, kWidth = 200, kHeight = 40;  // pixels
  constexpr TextStyle kStyle{.size = 16, .color = colors::kWhite, .align = TextAlign::TopLeft};
  const int levels = cullArea ? cullArea->numberOfSubdivisions : 0;
  std::string inside = "Inside cells:\n", subscribed = "Subscribed cells:\n";
  for (std::size_t i = 0; i < activeCells.size(); ++i) {
    const std::string cell = toText(activeCells[i]) + " | ";
    if (std::cmp_less_equal(i, levels)) inside += cell;
    subscribed += cell;
  }
  // From the screen's foot, unless the controls there would be covered: then above them, with
  // the same room below as at the foot, which keeps the captions over those controls clear too.
  const float foot = Screen::size().y;
  const Rect wanted{kLeft, foot - 120, kWidth, 120};
  const std::optional<Rect> clear = clearPlace(wanted, controlsInView(), true);
  const float bottom = clear ? clear->y + 120 : foot;
  Overlay::label({kLeft, bottom - 120, kWidth, kHeight}, toText(pView->group), kStyle);
  Overlay::label({kLeft, bottom - 100, kWidth, kHeight}, inside, kStyle);
  Overlay::label({kLeft, bottom - 60, kWidth, kHeight}, subscribed, kStyle);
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
