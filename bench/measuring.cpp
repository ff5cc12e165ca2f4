#include "measuring.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/core.h"

namespace skyrend {
namespace {

double read(clockid_t clock) {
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
  std::fflush(nullptr);
  return Log::errorCount() == 0;
}

}  // namespace

Stopwatch::Stopwatch()
    : cpuStart_(read(CLOCK_PROCESS_CPUTIME_ID)), wallStart_(read(CLOCK_MONOTONIC)) {}

double Stopwatch::cpu() const { return read(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_; }
double Stopwatch::wall() const { return read(CLOCK_MONOTONIC) - wallStart_; }

double mean(const std::vector<double>& samples) {
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

double residentMegabytes() { return statusMegabytes("VmRSS:"); }
double peakResidentMegabytes() { return statusMegabytes("VmHWM:"); }

void runApart(const std::function<void()>& work, void* result, std::size_t size) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe can be opened");
  const auto whole = static_cast<ssize_t>(size);
  const pid_t child = fork();
  if (child == 0) _exit(succeeds(work) && write(ends[1], result, size) == whole ? 0 : 1);

  close(ends[1]);
  const bool received = ::read(ends[0], result, size) == whole;
  close(ends[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!received) throw std::runtime_error("the measurement failed");
}

}  // namespace skyrend
