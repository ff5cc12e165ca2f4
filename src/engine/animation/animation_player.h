#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace skyrend {

class AnimationPlayer;

/// One clip as one player runs it, in one cache line: a battle scrubs thousands of clips a frame.
class alignas(64) ClipState {
 public:
  ClipState(AnimationPlayer& player, const AnimationClip& clip, int index);

  Name name() const { return clip_->name; }
  float length() const { return length_; }
  /// May lie beyond either end of a clip that holds.
  float time() const { return time_; }
  void setTime(float time);
  /// 1 at first. Negative runs backwards; at 0 the clip is scrubbed with `setTime`.
  float speed() const { return speed_; }
  void setSpeed(float speed);

  /// Only a playing clip advances and poses its objects.
  bool playing() const { return playing_; }
  /// Plays on from where it is, alongside the player's other clips.
  void blendIn();
  /// Rewinds it and leaves its objects where they are.
  void stop();

 private:
  friend class AnimationPlayer;

  struct Target {
    Ref<Object> object;
    Ref<Object> parent;  ///< a part that has broken away from it is no longer moved
  };

  /// Returns whether it will move again by itself.
  bool advance(float dt);
  void bind();
  void pose(float time);

  AnimationPlayer* player_;
  const AnimationClip* clip_;    ///< held by the player
  std::vector<Target> targets_;  ///< one for each track, once it has played
  float time_ = 0;
  float speed_ = 1;
  float posedTime_ = kInfinity;
  float length_;         ///< s, the clip's
  std::uint16_t index_;  ///< among its player's clips
  ClipEnd end_;          ///< the clip's
  bool playing_ = false;
  bool stirred_ = false;  ///< among those that its player advances
};
static_assert(sizeof(ClipState) == 64);

/// Runs any number of clips at once on the objects at and below its own, after the frame callbacks
/// and before the late ones. Where two clips move the same thing, the later in `clips` wins. A
/// player whose clips all stand still is not visited, nor is a clip that stands still.
class AnimationPlayer final : public Component {
 public:
  std::vector<std::shared_ptr<const AnimationClip>> clips;  ///< only ever add to these
  Name clip;                                                ///< the one that `play()` plays
  bool playOnEnable = false;

  /// Null if there is no such clip. Good for as long as the player lives.
  ClipState* find(Name name);
  /// The same, but a missing clip is logged as an error.
  ClipState* state(Name name);

  /// Stops the other clips, and plays this one from its start unless it is playing already.
  void play(Name name);
  void play() { play(clip); }
  /// Plays it alongside the others.
  void blendIn(Name name);
  void stop();
  bool isPlaying() const;

 private:
  friend class AnimationSystem;
  friend class ClipState;

  void onEnable() override;
  void wake();
  /// Has it advanced in the next frame: it has been played, set or sped up.
  void stir(ClipState& state);
  /// Returns whether it needs another frame.
  bool advance(float dt);

  std::deque<ClipState> states_;
  std::vector<std::shared_ptr<const AnimationClip>> held_;  ///< those of `states_`
  std::vector<ClipState*> stirred_;                         ///< in the order of `clips`
  bool awake_ = false;
};

}  // namespace skyrend
