/*
 * Defines the templates of the networked proxies that stand for players' vehicles and
 * computer-controlled units, and links them to the vehicles by path. Player proxies hold the names
 * of two templates, while AI proxies hold the actor template itself. The order in which components
 * are added to a root matters.
 */
#include "builders/network_proxy.h"

#include "game/ai/spawning/ai_manager_net.h"
#include "game/core/vehicle_sheets.h"
#include "game/net/culling/network_culling_handler.h"
#include "game/net/proxy/ai_sync.h"
#include "game/net/proxy/player_manager_net.h"
#include "game/net/proxy/player_message_manager_net.h"
#include "game/net/proxy/state_sync_net.h"
#include "game/net/proxy/state_sync_remote_net.h"

namespace skyrend {

void defineNetworkProxy(const std::string& code, AircraftType type) {
  const VehicleTemplates names = VehicleSheets::templates(code);
  const std::string path = names.playerName() + "_network";
  if (Library<Object>::has(path)) return;  // a row that shares another's template
  // The builder keeps its own copies of the names and the type, as it may run after this call has
  // returned.
  Template::define(path, [names, type](Object& root) {
    root.add<NetworkView>();
    // Before the proxy's own state, whose updates it sends into the groups of their cells.
    root.add<NetworkCullingHandlerPlayer>();
    auto& proxy = root.add<PlayerManagerNET>();
    proxy.photonView2 = root.add<NetworkView>();
    proxy.playerTemplateName = "/" + names.playerName();
    proxy.obsrvrTemplateName = "/" + names.observerName();
    proxy.vehicleType = type;
    root.add<PlayerMessageManagerNET>().playerManager = proxy;
  });
}

std::string aiActorPath(std::string_view proxyPath) {
  // "ships/boat_network" becomes "ships/boat_actor"; a path without "_network" just gains the
  // suffix.
  return replaced(proxyPath, "_network", "") + "_actor";
}

void defineAiProxy(const std::string& path) {
  Template::define(path, [path](Object& root) {
    // The actor is looked up when the builder runs, so its path must lead to a template by then.
    addAiProxy(root).actorPrefab = Template::get(aiActorPath(path));
  });
}

AIManagerNET& addAiProxy(Object& root) {
  root.add<NetworkView>();
  root.add<NetworkCullingHandlerAI>();
  root.add<SyncMovement>();
  root.add<SyncAutoPilot>();
  root.add<SyncDamage>();
  return root.add<AIManagerNET>();
}

void addStateSync(Object& root, VehicleRole role) {
  if (role == VehicleRole::Player) root.add<StateSyncNET>();
  // An observer's root may already have this component, and a second one is not added. The AI role
  // gets neither.
  if (role == VehicleRole::Observer) root.getOrAdd<StateSyncRemoteNET>();
}

}  // namespace skyrend
