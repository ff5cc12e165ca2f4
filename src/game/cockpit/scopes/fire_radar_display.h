#pragma once

#include "engine/core.h"

namespace skyrend {

class Camera;
class SimRadar;

/// The fire-control scope: draws a radar's contacts by bearing and range, locks one, and tells the
/// missiles. Its object looks where the radar does. Its elements lie in a housing that is seen from
/// behind, so that -x is to the right.
class FireRadarDisplay final : public Component {
 public:
  Ref<SimRadar> simRadar;
  Ref<Camera> camRadar;  ///< optional: films the scope
  Ref<Object> missilePods;
  std::vector<Ref<Object>> missilePod_more;
  Ref<Object> tDisplayHousing;
  Ref<Object> tRadarCircle, tSelector, tDot, tScanBar, tMinMissileRange, tMaxMissileRange;
  /// Copied for each contact. While a target is locked, they themselves mark its range.
  Ref<Object> blipAbovePlayer, blipBelowPlayer;

  float displayRange = 50000;                             ///< m; 0 switches the radar off
  float missileMinRange = 1000, missileMaxRange = 32000;  ///< m
  float BoreSightRadar_YawFOV = 5;                        ///< degrees
  float selectorCollisionRadius = 0.0003f;  ///< m from the selector to a blip it locks
  float radarDisplayLimitX = 0.3f, radarDisplayLimitY = 0.3f;
  float blipAppearTime = 3;  ///< s
  bool isAllowToggleLock = true;
  bool displaySelectButton = true, displayLockButton = true;

  bool isBoreSightMode = false;
  Ref<Object> lockTarget;
  bool setTarget = false;  ///< the missiles have been told of the lock
  std::vector<Ref<Object>> blipList;
  int blipIndex = 0;
  Vec3 selectorTargetPos;

  void RadarUpdate();
  void TouchTap(const std::string& source);
  /// Locks the fresh blip under the selector, or lets go.
  void LockTarget();
  void PilotEjected();

 private:
  void onStart() override;
  void onFrame() override;
  void onDisable() override { lockTarget = nullptr; }
  void onDestroy() override;
  void SlowUpdate();

  /// Yaw to the right and pitch downwards, in degrees.
  Vec2 directionOf(const Object& contact) const;
  float rangeHeight(float range) const;
  float rangeOf(const Object& contact) const;
  std::vector<Ref<Object>> missileCarriers() const;
  void drawBlips();
  void selectNext();
  void showSearch(bool on);
  void showLock();
  void breakLock();
  void say(const std::string& text) const;

  std::vector<Ref<Object>> targetList;  ///< in the order of the blips
  float org_Radar_Yaw_FOV = 0;
};

/// Fades a blip, which can be locked only while it is fresh.
class BlipFading final : public Component {
 public:
  /// Shows a copy of `original` that fades away and is gone after `lifetime` seconds.
  static Object& spawn(const Object& original, Object& parent, Vec3 place, float lifetime,
                       float fadeSpeed = 1);

  float fadeSpeed = 1;  ///< 1/s
  bool fresh = true;

 private:
  void onStart() override;
  void onFrame() override;
  void LateStart() { fresh = false; }

  float opacity_ = 1;
};

}  // namespace skyrend
