/*
 * Runs clips on scene objects and spends time only on what moves. Playing a clip, or setting the
 * time or speed of a playing one, stirs it: the state joins its player's list, and the player
 * joins the system's. Before the late frame the system advances its players, and they advance
 * their stirred clips, which pose their objects. Whatever will not move again by itself then drops
 * off both lists until it is next stirred.
 */
#include "engine/animation/animation_player.h"

#include "engine/core.h"

namespace skyrend {

COMPONENT(AnimationPlayer, FIELDS(clips, clip, playOnEnable), ORDER(-1000));

/// Advances the players in which something moves.
class AnimationSystem final : public System {
 public:
  static constexpr int kOrder = 0;

  void add(AnimationPlayer& player) { awake_.emplace_back(player); }

  void onBeforeLateFrame() override {
    std::erase_if(awake_, [](Ref<AnimationPlayer> player) {
      if (!player) return true;
      // A player that is not running drops out here but keeps its stirred clips, and onEnable()
      // puts it back if one is playing.
      player->awake_ = player->running() && player->advance(Clock::delta());
      return !player->awake_;
    });
  }

 private:
  std::vector<Ref<AnimationPlayer>> awake_;
};

ClipState::ClipState(AnimationPlayer& player, const AnimationClip& clip, int index)
    : player_(&player),
      clip_(&clip),
      length_(clip.length),
      index_(static_cast<std::uint16_t>(index)),
      end_(clip.end) {}

void ClipState::setTime(float time) {
  // Setting the same time again costs nothing. On a clip that is not playing the time is only
  // stored, and blendIn() starts from it.
  if (std::exchange(time_, time) != time && playing_) player_->stir(*this);
}

void ClipState::setSpeed(float speed) {
  speed_ = speed;
  if (speed != 0 && playing_) player_->stir(*this);
}

void ClipState::blendIn() {
  if (playing_) return;
  // Objects are looked up at the first play and kept; a child added under that path later is not
  // found.
  if (targets_.empty()) bind();
  playing_ = true;
  // No time within the clip equals infinity, so the next advance poses the objects even if the
  // time has not changed.
  posedTime_ = kInfinity;
  player_->stir(*this);
}

void ClipState::stop() {
  // The state may stay on the stirred list; its next advance() returns false and takes it off.
  playing_ = false;
  time_ = 0;
}

bool ClipState::advance(float dt) {
  if (!playing_) return false;
  time_ += speed_ * dt;
  if (end_ == ClipEnd::Loop && length_ > 0) time_ = wrap(time_, length_);
  // A holding clip of length 10 at time 12 is posed at 10, and at 13 it is not posed again, since
  // the clamped time is the same.
  const float within = clamp(time_, 0, length_);
  if (std::exchange(posedTime_, within) != within) pose(within);
  // Comes after the pose, so the objects are left at the very end although stop() sets the time
  // back to 0.
  if (end_ == ClipEnd::Stop && within != time_) stop();
  return playing_ && speed_ != 0;
}

void ClipState::bind() {
  Object& base = player_->object();
  for (const AnimationTrack& track : clip_->tracks) {
    const Ref<Object> object = track.path.empty() ? Ref<Object>(base) : base.findChild(track.path);
    // A missing object is entered as null, so that targets and tracks keep the same indices.
    targets_.push_back({object, object ? object->parent() : nullptr});
  }
}

namespace {

/// Whether the object still hangs from that parent. A living parent is known by its handle, which
/// is read without a look-up in the table of handles: a battle poses thousands of parts a frame.
bool hangsFrom(const Object& object, Ref<Object> parent) {
  if (object.isRoot()) return !parent;
  const detail::Handle now = object.parent().handle(), then = parent.handle();
  return now.slot == then.slot && now.generation == then.generation;
}

}  // namespace

void ClipState::pose(float time) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const AnimationTrack& track = clip_->tracks[i];
    Object* object = targets_[i].object.get();
    // The player's own object, with its empty path, may change parents and still be moved.
    if (!object || (!track.path.empty() && !hangsFrom(*object, targets_[i].parent))) continue;
    object->setLocalPose(track.position.at(time, object->localPosition()),
                         track.rotation.at(time, object->localRotation()));
    if (!track.scale.empty()) object->setLocalScale(track.scale.at(time));
  }
}

ClipState* AnimationPlayer::find(Name name) {
  // States are made on demand for clips added since the last call. The deque leaves existing ones
  // in place, which the pointers in `stirred_` rely on.
  while (states_.size() < clips.size()) {
    const int index = static_cast<int>(states_.size());
    held_.push_back(clips[index]);
    states_.emplace_back(*this, *clips[index], index);
  }
  const auto found = std::ranges::find(states_, name, &ClipState::name);
  return found != states_.end() ? &*found : nullptr;
}

ClipState* AnimationPlayer::state(Name name) {
  ClipState* found = find(name);
  if (!found) logError("{} : {}", object().name(), name.view());
  return found;
}

void AnimationPlayer::play(Name name) {
  ClipState* wanted = state(name);
  if (!wanted || wanted->playing()) return;
  // Rewinds the wanted clip too, so a time set on it beforehand is lost.
  stop();
  wanted->blendIn();
}

void AnimationPlayer::blendIn(Name name) {
  if (ClipState* wanted = state(name)) wanted->blendIn();
}

void AnimationPlayer::stop() {
  for (ClipState& each : states_) each.stop();
}

bool AnimationPlayer::isPlaying() const {
  return std::ranges::any_of(states_, &ClipState::playing);
}

void AnimationPlayer::onEnable() {
  if (playOnEnable) play();
  if (isPlaying()) wake();
}

void AnimationPlayer::wake() {
  if (!std::exchange(awake_, true)) theSystem<AnimationSystem>().add(*this);
}

void AnimationPlayer::stir(ClipState& state) {
  if (!std::exchange(state.stirred_, true)) {
    // Kept sorted by index so that later clips pose last and win: stirring 1 into 0, 2 gives 0, 1,
    // 2.
    const auto later = std::ranges::upper_bound(stirred_, state.index_, {},
                                                [](const ClipState* each) { return each->index_; });
    stirred_.insert(later, &state);
  }
  wake();
}

// A clip that stands still and has not been set since it last posed its objects would pose nothing.
bool AnimationPlayer::advance(float dt) {
  std::erase_if(stirred_, [dt](ClipState* state) {
    state->stirred_ = state->advance(dt);
    return !state->stirred_;
  });
  return !stirred_.empty();
}

}  // namespace skyrend
