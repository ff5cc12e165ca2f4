#include "engine/base/parallel.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace skyrend {

void parallelFor(int count, int batch, const std::function<void(int)>& work) {
  const auto run = [&](const tbb::blocked_range<int>& range) {
    for (int i = range.begin(); i != range.end(); ++i) work(i);
  };
  const tbb::blocked_range<int> all(0, std::max(count, 0), std::max(batch, 1));
  // Waking the workers costs more than a few batches do.
  constexpr int kFewBatches = 12;
  if (batch > 1 && count <= batch * kFewBatches) {
    run(all);
  } else {
    tbb::parallel_for(all, run);
  }
}

}  // namespace skyrend
