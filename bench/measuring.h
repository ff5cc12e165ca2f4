#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>

namespace skyrend {

/// Both clocks, in seconds since it was made.
class Stopwatch {
 public:
  Stopwatch();

  double cpu() const;         ///< of all threads together
  double mainThread() const;  ///< of the thread that made it
  double wall() const;

 private:
  double cpuStart_;
  double threadStart_;
  double wallStart_;
};

double mean(std::span<const double> samples);
double percentile(std::span<const double> samples, int percent);

double residentMegabytes();
double peakResidentMegabytes();

/// Set, `runApart` runs the work in this process, where a profiler sees all of it.
inline bool measuringHere = false;

/// Runs `work` in a copy of this process, and brings back the `size` bytes at `result`. Throws if
/// it fails or logs an error.
void runApart(const std::function<void()>& work, void* result, std::size_t size);

/// What `measure` returns in a process of its own, where no cache is warm and no static is set.
template <class Measure>
auto apart(Measure measure) {
  decltype(measure()) result{};
  static_assert(std::is_trivially_copyable_v<decltype(result)>);
  runApart([&] { result = measure(); }, &result, sizeof(result));
  return result;
}

}  // namespace skyrend
