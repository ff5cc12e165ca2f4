/*
 * Streams the game's mixed sound into a WAV file. The constructor starts the recording and writes
 * a header for no samples; save() appends what was mixed since and then rewrites the header with
 * the new count, so the sizes in the file agree with its data after each save. The destructor
 * saves once more.
 */
#include "drive/recording.h"

#include <array>
#include <cstring>

#include "drive/driver.h"
#include "engine/audio/audio.h"

namespace skyrend {
namespace {

constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kBytesPerSample = 4;
constexpr std::uint32_t kHeaderSize = 58;  // with the fact chunk that float samples want

/// Little-endian, as the format wants it.
template <class T>
void put(std::array<unsigned char, kHeaderSize>& header, std::size_t at, T value) {
  // The value 0x0102 is stored as 02 01, whatever the machine's own byte order.
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    header.at(at + i) = static_cast<unsigned char>(value >> (8 * i));
  }
}

}  // namespace

Recording::Recording(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
  if (!file_) throw DriveError(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
  Audio::startRecording();
  writeHeader();
}

Recording::~Recording() { save(); }

void Recording::save() {
  const std::vector<float> mixed = Audio::takeRecording();
  // writeHeader() leaves the position just behind the header, where new samples would overwrite
  // the first ones.
  std::fseek(file_.get(), 0, SEEK_END);
  std::fwrite(mixed.data(), sizeof(float), mixed.size(), file_.get());
  samples_ += static_cast<std::uint32_t>(mixed.size());
  writeHeader();
  std::fflush(file_.get());
}

void Recording::writeHeader() {
  const std::uint32_t rate = Audio::kRecordingRate;
  const std::uint32_t dataSize = samples_ * kBytesPerSample;
  std::array<unsigned char, kHeaderSize> header{};
  std::memcpy(header.data(), "RIFF", 4);
  // Counts what follows these first 8 bytes: 1000 samples give 50 + 4000 = 4050.
  put(header, 4, kHeaderSize - 8 + dataSize);
  std::memcpy(header.data() + 8, "WAVEfmt ", 8);
  put(header, 16, std::uint32_t{18});
  put(header, 20, kFloatFormat);
  put(header, 22, std::uint16_t{1});  // channels
  put(header, 24, rate);
  put(header, 28, rate * kBytesPerSample);
  put(header, 32, kBytesPerSample);
  put(header, 34, std::uint16_t{8 * kBytesPerSample});
  put(header, 36, std::uint16_t{0});  // no extension
  std::memcpy(header.data() + 38, "fact", 4);
  put(header, 42, std::uint32_t{4});
  put(header, 46, samples_);
  std::memcpy(header.data() + 50, "data", 4);
  put(header, 54, dataSize);
  // Only the header's 58 bytes are replaced; the samples behind them stay.
  std::fseek(file_.get(), 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), file_.get());
}

}  // namespace skyrend
