#pragma once

#include "engine/core.h"

namespace skyrend {

class AudioSource;
class Body;
class Renderer;

/// Runs the road wheels' clips, on the animation player at or below its object, and the sounds of
/// engine and tracks, all from the way that the hull moves.
class TrackAnimation final : public Component {
 public:
  static constexpr float kStartScale = 0.75f;

  Ref<Body> mainRig;
  Name clip_L_Track = "leftTrack";
  Name clip_R_Track = "rightTrack";
  float speedSense = 5;  ///< clip speed for each m/s, scaled at start
  float turnSense = 30;  ///< and for each rad/s
  Ref<AudioSource> audio_Engine;
  Ref<AudioSource> audio_Track;
  float audio_idle_pitch = 0.3f;
  float audio_accel_fact = 0.05f;

  float clip_L_spd = 0;
  float clip_R_spd = 0;

  void EngineFailed();

 private:
  void onStart() override;
  void onFrame() override;
  void runClips();
  void sound(float effort);
};

/// Slides the tracks' textures along their u at the pace of a TrackAnimation.
class TrackScroll : public Component {
 public:
  Ref<TrackAnimation> trackAnimation;
  Ref<Renderer> L_renderer;
  Ref<Renderer> R_renderer;
  float scroll_factor = 0.0025f;  ///< tiles a frame at clip speed 1, scaled at start

  void onStart() override { scroll_factor *= TrackAnimation::kStartScale; }
  void onLateFrame() override;

 private:
  virtual Vec2 direction() const { return {1, 0}; }
  void scroll(Ref<Renderer> track, float& offset, float clipSpeed) const;

  float offset_L = 0;
  float offset_R = 0;
};

/// The same along their v.
class TrackScrollY final : public TrackScroll {
 private:
  Vec2 direction() const override { return {0, 1}; }
};

}  // namespace skyrend
