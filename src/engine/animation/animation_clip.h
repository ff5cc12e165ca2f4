#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/name.h"
#include "engine/math/math.h"

namespace skyrend {

/// Values at points in time, blended in between and held beyond the first and the last.
template <class T>
class Keys {
 public:
  /// In any order.
  Keys& add(float time, T value) {
    keys_.insert(firstAfter(time), {time, value});
    return *this;
  }
  bool empty() const { return keys_.empty(); }
  /// `otherwise` if there are no keys.
  T at(float time, T otherwise = {}) const {
    if (keys_.empty()) return otherwise;
    const auto next = firstAfter(time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    return blend(last.value, next->value, fractionOf(last.time, next->time, time));
  }

 private:
  struct Key {
    float time;
    T value;
  };

  auto firstAfter(float time) const {
    return std::ranges::upper_bound(keys_, time, {}, &Key::time);
  }

  std::vector<Key> keys_;
};

/// How one object moves, relative to its parent. What has no keys is left alone.
struct AnimationTrack {
  std::string
      path;  ///< from the player's object, such as "Wing/Flap"; empty for that object itself
  Keys<Vec3> position;
  Keys<Quat> rotation;
  Keys<Vec3> scale;

  /// Keys an even turn about `axis`, an axis of the object as it stands at `rest`. Any angle will
  /// do.
  AnimationTrack& turn(Quat rest, Vec3 axis, float fromDegrees, float toDegrees, float fromTime,
                       float toTime);
};

/// What a clip does when its time leaves 0..length.
enum class ClipEnd : std::uint8_t {
  Hold,  ///< time runs on and the pose stays at that end: for gear, doors and all that is scrubbed
  Loop,
  Stop,  ///< the clip stops playing in its last pose
};

/// A named movement of some objects. Builders make clips; players share them.
///
///     auto clip = std::make_shared<AnimationClip>("rudder", 10);
///     clip->track("Fin/Rudder").turn({}, kUp, -25, 25, 0, 10);
struct AnimationClip {
  AnimationClip(Name name, float length, ClipEnd end = ClipEnd::Hold)
      : name(name), length(length), end(end) {}

  /// Made at its first use. The reference is good until the next track is made.
  AnimationTrack& track(std::string_view path);

  Name name;
  float length;  ///< s
  ClipEnd end;
  std::vector<AnimationTrack> tracks;
};

}  // namespace skyrend
