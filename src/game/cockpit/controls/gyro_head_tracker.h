#pragma once

#include "engine/core.h"
#include "engine/device/device.h"

namespace skyrend {

/// What a headset's tracking library offers.
class HeadTrackingKit {
 public:
  virtual ~HeadTrackingKit() = default;

  virtual void initialise() = 0;
  virtual void startTracking() = 0;
  virtual void stopTracking() = 0;
  virtual Quat orientation() const = 0;
};

/// Turns its object with the player's head while a gamepad is connected.
class GyroHeadTracker final : public Component, public AppListener {
 public:
  /// Makes the platform's kit. A desktop has no headset, so none is set and the head stays level.
  static inline std::function<std::unique_ptr<HeadTrackingKit>()> makeKit;

  void StartTracking();
  void StopTracking();
  /// Also takes the way that it faces as forward from now on.
  void PauseTracking();
  void RestartTracking() { StartTracking(); }
  Quat UpdateTracking() const;

 private:
  void onCreate() override;
  void onStart() override { StartTracking(); }
  void onFrame() override;
  void onDestroy() override { StopTracking(); }
  void onSuspended(bool suspended) override { suspended ? PauseTracking() : RestartTracking(); }
  void onQuit() override { StopTracking(); }

  std::unique_ptr<HeadTrackingKit> kit_;
  Quat headingCorrection_;
};

}  // namespace skyrend
