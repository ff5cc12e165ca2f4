#pragma once

#include "services/realtime/realtime.h"

namespace skyrend {

class AIManagerNET;
class CullArea;
class PlayerManagerNET;

/// Sends the state updates of its object's view into the interest groups of the cells that the
/// followed vehicle occupies, in turn, and has this client hear the groups around it. Only the
/// view's owner does anything; without subdivisions everything goes to the whole area's group.
class NetworkCullingHandler : public Component, public StateStream {
 public:
  int orderIndex = 0;
  Ref<CullArea> cullArea;  ///< the scene's, unless the template gives one
  std::vector<int> previousActiveCells;
  std::vector<int> activeCells;
  Ref<NetworkView> pView;
  Vec3 lastPosition, currentPosition;

  /// Runs once for each update that the view sends, before it goes.
  Values writeState() override;
  void readState(const Values&, double) override {}

 protected:
  virtual Ref<Object> followed() const = 0;
  bool mine() const { return pView && pView->isMine(); }

 private:
  void onEnable() override;
  void onStart() override;
  void onFrame() override;

  void pad();
  bool cellsChanged();
  void subscribe();
};

/// On a player's network proxy: follows the proxy's vehicle.
class NetworkCullingHandlerPlayer final : public NetworkCullingHandler {
 public:
  Ref<PlayerManagerNET> playerManNET;

 private:
  void onCreate() override;
  Ref<Object> followed() const override;
};

/// On a computer-controlled unit's network object: follows the unit. On the device that runs the
/// unit it writes its group and cells in the screen's lower left corner, together with those of
/// the other units it runs.
class NetworkCullingHandlerAI final : public NetworkCullingHandler {
 public:
  Ref<AIManagerNET> aiManNET;

 private:
  void onCreate() override;
  void onOverlay() override;
  Ref<Object> followed() const override;
};

/// Makes one network object of a template once the room is joined, and keeps it as a child.
class NetworkCullingHandlerSpawner final : public Component {
 public:
  bool autoDestructAfterInitialize = false;
  std::string prefabName;  ///< the template
  bool finished = false;
  Ref<Object> go;

 private:
  void onFrame() override;
  void onDestroy() override { DestroyInstance(); }
  void DestroyInstance();
};

}  // namespace skyrend
