#pragma once

// Small controls built on TouchReceiver.

#include "engine/core.h"

namespace skyrend {

class Camera;
class TouchInput;
class TouchReceiver;

/// Toggled by a tap on itself; it is drawn while set.
class TouchCheckBox final : public Component {
 public:
  bool state = false;

  void TouchTap(const std::string& source);

 private:
  void onFrame() override;
};

/// Maps the horizontal travel of the receiver on its object onto a range of values.
class TouchSlideBar final : public Component {
 public:
  Ref<TouchReceiver> touchSlideBar;
  float val = 0.5f, minVal = 0, maxVal = 1;

  void setValue(float value);

 private:
  void onFrame() override;
};

/// Slides along its x axis with a value.
class TouchProgressBar final : public Component {
 public:
  float val = 0, minVal = -1, maxVal = 1;
  float travelWidth = 9.18f;

 private:
  void onStart() override { rest_ = object().localPosition(); }
  void onFrame() override;

  Vec3 rest_;
};

/// Keeps its object at a place in an orthographic camera's view, whatever shape the window takes.
class TouchObjectEditor final : public Component {
 public:
  Vec2 position;  ///< the view's edges are at -1 and 1
  Ref<Camera> guiCam;

 private:
  void onCreate() override { place(); }
  void onFrame() override;
  void place();

  float aspect_ = 0;  ///< at the last placing
};

/// Pan and pinch values from a 3D touch panel, for a camera mount.
class TouchReceiverZoomPanExtension final : public Component {
 public:
  Ref<TouchInput> touchInput;
  Ref<TouchReceiver> touchPanel;
  float panSense = 50, zoomSense = 2;
  bool useMouse = false;  ///< the zoom dies away instead of stopping
  float panX = 0, panY = 0, zoom_mag = 0;

 private:
  void onStep() override;

  Vec2 lastOutput_;
  std::optional<float> lastSpread_;
};

/// Shows a 3D button, with its captions, only while something listens to it.
class TouchButtonFace final : public Component {
 private:
  void onLateFrame() override;
};

}  // namespace skyrend
