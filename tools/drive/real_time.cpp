#include "drive/real_time.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "engine/device/device.h"

namespace skyrend {
namespace {

using WallClock = std::chrono::steady_clock;

/// Holds each frame back until the wall clock has reached it.
class FramePacer final : public System {
 public:
  static constexpr int kOrder = -10000;  // before the input and the network

 private:
  void onFrameBegin() override {
    constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / Clock::kFramesPerSecond};
    constexpr int kMostBehind =
        10;  // frames; after a longer stall, such as loading, go on from now
    const auto now = WallClock::now();
    if (now > due_ + kMostBehind * kFrame) due_ = now;
    std::this_thread::sleep_until(due_);
    due_ += kFrame;
  }

  WallClock::time_point due_ = WallClock::now();
};

bool realTime = false;

/// The lines of a file or a pipe, read as they come, without waiting for them.
class LineSource {
 public:
  explicit LineSource(const std::string& path)
      : fd_(path.empty() ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        owned_(!path.empty()) {
    if (fd_ < 0) throw DriveError("cannot read " + path);
  }
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;
  ~LineSource() {
    if (owned_) ::close(fd_);
  }

  /// The next whole line, if one has come.
  std::optional<std::string> next() {
    while (!ended_ && buffer_.find('\n') == std::string::npos && readable()) readMore();
    const std::size_t end = buffer_.find('\n');
    if (end == std::string::npos) {
      if (!ended_ || buffer_.empty()) return std::nullopt;
      return std::exchange(buffer_, {});  // a last line without its line break
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
  }
  bool exhausted() const { return ended_ && buffer_.empty(); }

 private:
  bool readable() const {
    pollfd request{.fd = fd_, .events = POLLIN, .revents = 0};
    return ::poll(&request, 1, 0) > 0;
  }
  void readMore() {
    char chunk[4096];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got <= 0) {
      ended_ = got == 0 || errno != EINTR;
      return;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }

  int fd_;
  bool owned_;
  bool ended_ = false;
  std::string buffer_;
};

}  // namespace

void RealTime::begin() {
  realTime = true;
  theSystem<FramePacer>();
}

bool RealTime::on() { return realTime; }

void RealTime::play(Driver& driver, const std::string& scriptPath) {
  LineSource lines(scriptPath);
  int number = 0;
  while (!Device::quitRequested() && !lines.exhausted()) {
    const std::optional<std::string> line = lines.next();
    if (!line) {
      Scene::runFrame();  // the game does not wait for its next command
      continue;
    }
    ++number;
    try {
      driver.run(*line);
    } catch (const DriveError& failure) {
      throw DriveError(fmt::format("line {}: {}", number, failure.what()));
    }
    std::fflush(stdout);
  }
}

}  // namespace skyrend
