/*
 * Reads the system's clocks and memory figures, and runs a measurement in a forked copy of the
 * process, whose result comes back through a socket. The memory figures describe the process that
 * asks, so they must be taken inside the measured work.
 */
#include "measuring.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/core.h"

namespace skyrend {
namespace {

double secondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double statusMegabytes(std::string_view entry) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != entry) {
  }
  double kilobytes = 0;
  // The word after the label is the figure in kilobytes. A label that is not found leaves the
  // stream failed, so this read fails as well.
  if (!(status >> kilobytes))
    throw std::runtime_error("the system does not tell the memory in use");
  return kilobytes / 1024;
}

bool succeeds(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    logError("{}", failure.what());
  }
  // The child leaves through _exit(), which does not write out buffered text.
  std::fflush(nullptr);
  return Log::errorCount() == 0;
}

}  // namespace

Stopwatch::Stopwatch()
    : cpuStart_(secondsOn(CLOCK_PROCESS_CPUTIME_ID)),
      threadStart_(secondsOn(CLOCK_THREAD_CPUTIME_ID)),
      wallStart_(secondsOn(CLOCK_MONOTONIC)) {}

double Stopwatch::cpu() const { return secondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_; }
double Stopwatch::mainThread() const { return secondsOn(CLOCK_THREAD_CPUTIME_ID) - threadStart_; }
double Stopwatch::wall() const { return secondsOn(CLOCK_MONOTONIC) - wallStart_; }

double mean(std::span<const double> samples) {
  // An empty span gives no usable mean: it divides zero by zero.
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile(std::span<const double> samples, int percent) {
  std::vector<double> sorted(samples.begin(), samples.end());
  std::ranges::sort(sorted);
  // The position is rounded down: for 10 samples at 95 percent, 9 * 95 / 100 is 8, the second
  // largest. Without samples, at() throws.
  return sorted.at((sorted.size() - 1) * percent / 100);
}

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

void runApart(const std::function<void()>& work, void* result, std::size_t size) {
  if (measuringHere) {
    if (!succeeds(work)) throw std::runtime_error("the measurement failed");
    // The work has already written its result in this process's memory.
    return;
  }
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket is left");
  const auto whole = static_cast<ssize_t>(size);
  const pid_t child = fork();
  // The child has its own copy of the memory, so its result must be sent. It must also not return
  // from here, or it would carry on as a second parent.
  if (child == 0) _exit(succeeds(work) && write(ends[1], result, size) == whole ? 0 : 1);

  // While the parent held this end open, a child that died without writing would leave recv()
  // waiting for ever. Closed, the stream ends and the short read is reported, as it is when fork()
  // fails.
  close(ends[1]);
  const bool received = recv(ends[0], result, size, MSG_WAITALL) == whole;
  close(ends[0]);
  // Collects the child, which would otherwise remain as a zombie.
  if (child > 0) waitpid(child, nullptr, 0);
  if (!received) throw std::runtime_error("the measurement failed");
}

}  // namespace skyrend
