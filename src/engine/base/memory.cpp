#include "engine/base/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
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

}  // namespace skyrend
