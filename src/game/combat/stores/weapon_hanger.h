#pragma once

#include "engine/core.h"

namespace skyrend {

class Body;
class Player;

/// A pylon: makes its store, holds it, and lets it go with the carrier's motion.
class WeaponHanger final : public Component {
 public:
  Ref<Player> ownerPlayer;
  int mySide = 1;
  Ref<Body> playerRigid;  ///< the carrier
  Template ordnance_template;
  /// If set, the pylon moves under it and the store rides without a body; otherwise the store hangs
  /// from a joint.
  Ref<Object> attachGO;
  bool loaded = false;
  Ref<Object> ordnance;
  bool isRemote = false;
  bool isAI = false;

  void ReLoad();
  void Fire();
  void JettisonDrop();
  void SetSide(int side) { mySide = side; }
  void SetOwnerPlayer(Ref<Player> player) { ownerPlayer = player; }
  void SetRemoteMode() { isRemote = true; }
  void SetAIAircraft() { isAI = true; }

 private:
  void onCreate() override;
  void onStart() override;

  void hangStore();
  void briefStore();
  void release();
};

/// Removes the joints by which a store hangs.
void unhook(Object& store);

}  // namespace skyrend
