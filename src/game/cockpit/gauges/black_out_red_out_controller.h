#pragma once

#include "engine/core.h"

namespace skyrend {

class Renderer;

/// Darkens the pilot's sight under high G, and reddens it under negative G. It sits on an overlay
/// in front of the view, which shrinks as the sight narrows, and has a parent of its own.
class BlackOutRedOutController final : public Component {
 public:
  static inline bool showHUD = true;  ///< false while the pilot can hardly see

  Ref<Renderer> renderer1;  ///< the narrowing tunnel
  Ref<Renderer> renderer3;  ///< the veil over all
  float maxG = 0;           ///< from the pilot's profile
  float maxNegG = 1;
  float gSenseFactor = 0.1f;  ///< 1/s
  float alfa = 0;             ///< darkness, 0 to 1
  float redOut = 0;           ///< 0 to 1

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void countBlackout(bool blackingOut);
  void setVolume(float volume) const;
  void paint();

  Ref<Object> player;
  bool addG = false;  ///< this blackout has been counted
};

/// Keeps its object at whichever camera shows the game.
class ViewFollower final : public Component {
 private:
  void onLateFrame() override;
};

}  // namespace skyrend
