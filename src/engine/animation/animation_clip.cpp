#include "engine/animation/animation_clip.h"

namespace skyrend {

AnimationTrack& AnimationTrack::turn(Quat rest, Vec3 axis, float fromDegrees, float toDegrees,
                                     float fromTime, float toTime) {
  // Rotations blend the short way round, so a wide turn needs keys along the way.
  constexpr float kWidestSpan = 120;
  const int spans = floorToInt(std::abs(toDegrees - fromDegrees) / kWidestSpan) + 1;
  for (int i = 0; i <= spans; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(spans);
    rotation.add(blend(fromTime, toTime, along),
                 rest * aboutAxis(axis, blend(fromDegrees, toDegrees, along)));
  }
  return *this;
}

AnimationTrack& AnimationClip::track(std::string_view path) {
  const auto found = std::ranges::find(tracks, path, &AnimationTrack::path);
  return found != tracks.end() ? *found : tracks.emplace_back(AnimationTrack{std::string(path)});
}

}  // namespace skyrend
