#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core.h"

namespace skyrend {

/// One voice of a sound: a wave, filtered and shaped in time.
struct SoundLayer {
  enum class Wave {
    Noise,
    Sine,
    Saw,
    Firings,  ///< an engine's exhaust pulses
    Crackle,  ///< clicks at random, `frequency` of them a second
  };

  Wave wave = Wave::Noise;
  float frequency = 100;  ///< Hz; in a loop, rounded to whole cycles
  float glide = 1;        ///< the frequency at the end over that at the start
  int cylinders = 9;      ///< no two of which fire equally hard
  float lowPass = 0;      ///< Hz; 0 is none
  float highPass = 0;     ///< Hz
  float resonance = 0.7f;
  float sweep = 1;          ///< the filters' frequency at the end over that at the start
  float start = 0;          ///< s
  float attack = 0.001f;    ///< s; loops have neither attack nor decay
  float decay = kInfinity;  ///< s to fall to 1/e
  Vec2 throb;               ///< Hz, and depth from 0 to 1
  float gain = 1;           ///< its peak

  RECORD(wave, frequency, glide, cylinders, lowPass, highPass, resonance, sweep, start, attack,
         decay, throb, gain);
};

/// An entry of content/sounds/effects.yaml.
struct SoundSheet {
  float length = 1;  ///< s
  bool loop = false;
  float drive = 1;  ///< above 1 the sum saturates
  float peak = 0.8f;
  std::vector<SoundLayer> layers;

  RECORD(length, loop, drive, peak, layers);
};

/// An entry of content/sounds/music.yaml. Notes are written "F#4"; "-" is a rest.
struct MusicSheet {
  float tempo = 60;  ///< beats a minute
  float beatsPerChord = 4;
  std::vector<std::string> chords;  ///< each a few notes, separated by blanks
  std::string melody;               ///< "NOTE:BEATS", separated by blanks

  RECORD(tempo, beatsPerChord, chords, melody);
};

AudioClip synthesise(const SoundSheet& sheet);
AudioClip synthesise(const MusicSheet& sheet);

}  // namespace skyrend
