#pragma once

namespace skyrend {

/// A component that also inherits this hears when the renderer on its object enters the view of the
/// first camera and leaves that of the last, whether or not pictures are drawn.
class VisibilityListener {
 public:
  VisibilityListener();
  VisibilityListener(const VisibilityListener&) = delete;
  VisibilityListener& operator=(const VisibilityListener&) = delete;
  virtual ~VisibilityListener();

  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

  /// Called once a frame by the engine.
  static void notifyAll();

 private:
  bool seen_ = false;
};

}  // namespace skyrend
