#pragma once

#include <functional>

namespace skyrend {

/// Runs `work(i)` for each i in [0, count) on the worker threads, at least `batch` at a time, and
/// returns when all are done. The work must not touch the scene, the random source or names.
void parallelFor(int count, int batch, const std::function<void(int)>& work);

}  // namespace skyrend
