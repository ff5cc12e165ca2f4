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

void returnFreeMemory() {
#ifdef __GLIBC__
  // Left alone, the limit rises with each texture that is freed, and the next ones split the heap.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
  malloc_trim(0);
#endif
}

void useLargePages(char** argv) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
  const char* tunables = std::getenv("GLIBC_TUNABLES");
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
  if (setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Not started again: go on as it is, and keep the setting from reaching the program's children.
  if (tunables) {
    setenv("GLIBC_TUNABLES", tunables, 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
#else
  (void)argv;
#endif
}

}  // namespace skyrend
