#pragma once

#include "engine/core.h"

namespace skyrend {

class CameraMountZoomPan;
class SmoothFollowCS;

/// Runs the cinematic rig: it either follows the unit or waits ahead to watch it pass.
class ViewModeController final : public Component {
 public:
  static constexpr int kFollow = 1, kFlyBy = 2;

  Ref<CameraMountZoomPan> camZoomPan;
  Ref<SmoothFollowCS> smoothFollow;
  Ref<Object> tCamera;
  Ref<Object> tLookTarget;

  void ExecuteMode(int mode);

 private:
  void onFrame() override;
  void waitAhead();
  /// Whether the unit of a fly-by has passed and gone so far that it would soon be a speck, and
  /// a whisper.
  bool passed() const;

  bool flyingBy_ = false;
};

}  // namespace skyrend
