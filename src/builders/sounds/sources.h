#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace skyrend {

/// By its key in content/sounds/effects.yaml.
inline AudioClipPtr sound(const std::string& name) {
  return Library<AudioClip>::get("sounds/" + name);
}

inline AudioSource& addSource(Object& holder, const std::string& name) {
  auto& source = holder.add<AudioSource>();
  source.clip = sound(name);
  return source;
}

/// It runs unheard until the game turns it up.
inline AudioSource& silentLoop(AudioSource& source) {
  source.loop = source.playOnEnable = true;
  source.setVolume(0);
  return source;
}

}  // namespace skyrend
