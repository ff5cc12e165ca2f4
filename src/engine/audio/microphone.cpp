/*
 * Gives mono samples as floats, either from an OpenAL capture device or from a WAV file that takes
 * its place. One shared state holds whichever source start picked, so there is one recording at a
 * time: start ends the one before, take collects what has come in since its last call, and stop
 * closes the source. The environment is consulted when devices are listed and when recording
 * starts; take follows what start decided.
 */
#include "engine/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace skyrend {
namespace {

using Wall = std::chrono::steady_clock;

constexpr const char* kFeedVariable = "SKYREND_MICROPHONE_FILE";
constexpr const char* kFedDevice = "fed file";

// While recording, either `device` is open or `fed` is true, not both: start calls stop first and
// then sets just one of them.
struct State {
  ALCdevice* device = nullptr;
  int rate = 0;
  bool fed = false;
  std::vector<float> feed;
  // Counts samples handed out, and runs on past the end of `feed` once silence is being given.
  std::size_t fedSoFar = 0;
  Wall::time_point startedAt;
};

State& state() {
  static State all;
  return all;
}

// A variable that is set but empty counts as unset, so the real device is used.
const char* feedPath() {
  const char* path = std::getenv(kFeedVariable);
  return path && *path ? path : nullptr;
}

// Reads a little-endian number, as WAV stores them: the bytes 80 BB 00 00 give 0xBB80, which is
// 48000. The caller must keep `at + size` within the bytes.
std::uint32_t little(const std::vector<char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace

std::vector<float> Microphone::readWav(const std::string& path, int rate) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return {};
  }
  int channels = 0;
  int fileRate = 0;
  int bits = 0;
  std::vector<float> mono;
  // Each chunk is a 4-byte id, a 4-byte size and a body. Samples are read only after a "fmt "
  // chunk has set 16 bits and the channels, so it must come before "data"; chunks of other kinds
  // are stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    const std::size_t size = little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      channels = static_cast<int>(little(bytes, body + 2, 2));
      fileRate = static_cast<int>(little(bytes, body + 4, 4));
      bits = static_cast<int>(little(bytes, body + 14, 2));
    } else if (id == "data" && bits == 16 && channels > 0) {
      const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
      for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
          const auto sample = static_cast<std::int16_t>(
              little(bytes, body + (frame * static_cast<std::size_t>(channels) + channel) * 2, 2));
          sum += static_cast<float>(sample) / 32768.f;
        }
        mono.push_back(sum / static_cast<float>(channels));
      }
    }
    // Bodies are padded to an even length, so a size of 5 moves on by 6.
    at = body + size + (size & 1);
  }
  if (mono.empty() || fileRate <= 0 || rate <= 0) return {};
  // Linear resampling, which is plenty for a voice.
  std::vector<float> resampled;
  const double step = static_cast<double>(fileRate) / rate;
  // From 48000 to 16000 Hz the step is 3, so samples 0, 3, 6 are taken; from 8000 the step is 0.5
  // and every second value is a midpoint. The bound keeps `index + 1` inside `mono`, so a single
  // sample gives nothing.
  for (double position = 0; position + 1 < static_cast<double>(mono.size()); position += step) {
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    resampled.push_back(mono[index] * (1 - fraction) + mono[index + 1] * fraction);
  }
  return resampled;
}

std::vector<std::string> Microphone::devices() {
  if (feedPath()) return {kFedDevice};
  std::vector<std::string> names;
  const ALCchar* list = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
  // The names stand one after the other, each ended by a zero byte, and an empty name ends the
  // list.
  for (; list && *list; list += std::strlen(list) + 1) names.emplace_back(list);
  return names;
}

bool Microphone::start(const std::string& device, int rate) {
  stop();
  State& now = state();
  now.rate = rate;
  if (const char* path = feedPath()) {
    now.feed = readWav(path, rate);
    // Recording goes on even so, and take then gives silence at the usual pace.
    if (now.feed.empty()) logWarning("the microphone's file {} is not a 16-bit WAV file", path);
    now.fed = true;
    now.fedSoFar = 0;
    now.startedAt = Wall::now();
    return true;
  }
  const ALCsizei buffer = rate;  // a second
  now.device =
      alcCaptureOpenDevice(device.empty() || device == kFedDevice ? nullptr : device.c_str(),
                           static_cast<ALCuint>(rate), AL_FORMAT_MONO16, buffer);
  if (!now.device) {
    logWarning("no microphone could be opened");
    return false;
  }
  alcCaptureStart(now.device);
  return true;
}

void Microphone::stop() {
  State& now = state();
  if (now.device) {
    alcCaptureStop(now.device);
    alcCaptureCloseDevice(now.device);
  }
  now.device = nullptr;
  now.fed = false;
  now.feed.clear();
}

bool Microphone::recording() { return state().device || state().fed; }

std::vector<float> Microphone::take() {
  State& now = state();
  if (now.fed) {
    const double seconds = std::chrono::duration<double>(Wall::now() - now.startedAt).count();
    const auto due = static_cast<std::size_t>(seconds * now.rate);
    std::vector<float> heard;
    // Samples fall due by the clock: at 16000 Hz, half a second after the start 8000 are due, and
    // if 6000 were handed out before, this call gives 2000.
    for (; now.fedSoFar < due; ++now.fedSoFar) {
      heard.push_back(now.fedSoFar < now.feed.size() ? now.feed[now.fedSoFar] : 0.f);
    }
    return heard;
  }
  if (!now.device) return {};
  ALCint available = 0;
  alcGetIntegerv(now.device, ALC_CAPTURE_SAMPLES, 1, &available);
  if (available <= 0) return {};
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(available));
  alcCaptureSamples(now.device, pcm.data(), available);
  std::vector<float> heard(pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) heard[i] = static_cast<float>(pcm[i]) / 32768.f;
  return heard;
}

}  // namespace skyrend
