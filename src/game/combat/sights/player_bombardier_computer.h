#pragma once

#include "engine/core.h"
#include "game/core/vehicle/sight_links.h"

namespace skyrend {

class CameraTailGuideController;
class HUDPanel_controller;
class SimAircraft;
class WeaponsManager;

/// Marks the spot where a bomb released now would land.
class PlayerBombardierComputer final : public BombAimPoint {
 public:
  Ref<SimAircraft> acf;
  bool bombSightEquipped = false;  ///< a real sight, which works whatever the room's rules
  float distToDrop = 0;            ///< m over the ground
  Ref<Object> tGNDspot;            ///< below the aircraft
  Ref<Object> tAimSpot;
  /// Optional: kept looking where the bombs would fall while any are left to drop.
  Ref<CameraTailGuideController> chaseView;

  float heightAboveGround() const override;
  Ref<Object> aimSpot() const override { return tAimSpot; }

  /// How far a body thrown at `velocity` travels over level ground `height` below, without drag.
  static float throwDistance(Vec3 velocity, float height);

 private:
  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

  /// Whether the chosen weapon still holds a store to release; true if it is not one that drops.
  bool storesLeft() const;

  Ref<HUDPanel_controller> hud_;
  Ref<WeaponsManager> weapons_;
};

}  // namespace skyrend
