#include "game/online/platform_game_services.h"

#include "engine/core.h"
#include "engine/device/device.h"
#include "game/core/store/global_security.h"

namespace skyrend {
namespace {

/// Delivers the outcome of a sign-in at the start of the next frame.
class PlatformStandIn final : public System {
 public:
  static constexpr int kOrder = -890;

  bool signedIn = false;
  std::optional<std::optional<std::string>> pending;  ///< an outcome not yet told
  std::map<int, PlatformGameServices::OnSignIn> listeners;
  int lastSubscription = 0;

 private:
  void onFrameBegin() override {
    if (!pending) return;
    const auto outcome = *std::exchange(pending, std::nullopt);
    signedIn = !outcome;
    // A listener may unsubscribe meanwhile.
    for (const auto& [id, listener] : std::map(listeners)) {
      if (listeners.contains(id)) listener(outcome);
    }
  }
};

PlatformStandIn& standIn() { return theSystem<PlatformStandIn>(); }

}  // namespace

bool PlatformGameServices::signedIn() { return standIn().signedIn; }

void PlatformGameServices::signIn() { standIn().pending = failure; }

void PlatformGameServices::signOut() { standIn().signedIn = false; }

PlatformGameServices::LocalPlayer PlatformGameServices::localPlayer() {
  if (!signedIn()) return {};
  // Derived from the device's own random id, so that it survives a wipe of the game's data.
  const std::string id =
      "G" + GlobalSecurity::Md5Sum("platform player " + Device::id()).substr(0, 16);
  return {id, "Pilot " + toUpper(id.substr(1, 4))};
}

int PlatformGameServices::subscribe(OnSignIn listener) {
  const int id = ++standIn().lastSubscription;
  standIn().listeners[id] = std::move(listener);
  return id;
}

void PlatformGameServices::unsubscribe(int subscription) {
  standIn().listeners.erase(subscription);
}

}  // namespace skyrend
