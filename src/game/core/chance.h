#pragma once

#include "engine/core.h"

namespace skyrend {

inline bool oneChanceIn(int odds) { return randomInt(0, odds) == 0; }

/// None of an empty list.
template <class T>
T pickAtRandom(const std::vector<T>& list) {
  return list.empty() ? T() : list[randomInt(0, static_cast<int>(list.size()))];
}

}  // namespace skyrend
