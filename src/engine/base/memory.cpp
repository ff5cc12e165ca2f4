#include "engine/base/memory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace skyrend {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
/// Holds, across the second start, what `GLIBC_TUNABLES` was before it.
constexpr const char* kTunablesBefore = "SKYREND_TUNABLES_BEFORE";
constexpr std::string_view kUnset = "unset";

}  // namespace

void returnFreeMemory() {
#ifdef __GLIBC__
  // Left alone, the limit rises with each texture that is freed, and the next ones split the heap.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
  malloc_trim(0);
#endif
}

bool restoreTunables() {
  const char* before = std::getenv(kTunablesBefore);
  if (!before) return false;
  if (before == kUnset) {
    unsetenv(kTunables);
  } else {
    setenv(kTunables, before, 1);
  }
  unsetenv(kTunablesBefore);
  return true;
}

void useLargePages(char** argv) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  if (restoreTunables()) return;
  constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
  const char* tunables = std::getenv(kTunables);
  if (tunables && std::string_view(tunables).find(kTunable) != std::string_view::npos) return;
  // A profiler that runs the program on its own loader would lose it at the second start.
  const char* preloaded = std::getenv("LD_PRELOAD");
  if (preloaded && std::string_view(preloaded).find("vgpreload") != std::string_view::npos) return;
  // "always" gives the heap large pages anyway, "never" none at all.
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string offered{std::istreambuf_iterator<char>(setting), {}};
  if (offered.find("[madvise]") == std::string::npos) return;
  std::string wanted = std::string(kTunable) + "=1";
  if (tunables && *tunables) wanted = std::string(tunables) + ":" + wanted;
  if (setenv(kTunablesBefore, tunables ? tunables : kUnset.data(), 1) != 0) return;
  if (setenv(kTunables, wanted.c_str(), 1) == 0) execv("/proc/self/exe", argv);
  // Not started again: go on as it is, and keep the setting from reaching the program's children.
  restoreTunables();
#else
  (void)argv;
#endif
}

}  // namespace skyrend
