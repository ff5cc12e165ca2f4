#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace skyrend {

/// Mixes the game's sound into memory in place of the speakers and writes it to a WAV file (mono,
/// 32-bit float, Audio::kRecordingRate) as the run goes, so that a run cut short keeps what it
/// heard.
class Recording {
 public:
  /// Throws DriveError if the file cannot be written.
  explicit Recording(const std::string& path);
  Recording(const Recording&) = delete;
  ~Recording();

  /// Adds what was mixed since the last call.
  void save();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void writeHeader();

  std::unique_ptr<std::FILE, Closer> file_;
  std::uint32_t samples_ = 0;
};

}  // namespace skyrend
