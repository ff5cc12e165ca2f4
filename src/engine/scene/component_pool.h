#pragma once

#include <cstddef>

namespace skyrend {

/// Where components live. Those of one size come from blocks of their own, in the order in which
/// they are made, so that a callback list, which runs them in the order of their types and ages,
/// walks memory forwards over lines that hold nothing else; from the general heap, one aircraft's
/// components lie among the strings and vectors made with them, and a frame of a large battle
/// fetches twice the lines that it reads. Freed places are taken again by components of the same
/// size. Objects, of 256 bytes, come from the same blocks, so that each begins a cache line and
/// the parts of it that a pass reads span as few as they can. Under the address sanitizer each
/// component and object has the heap to itself, so that a use after its end is still caught.
class ComponentPool {
 public:
  static void* take(std::size_t size);
  static void give(void* place, std::size_t size);
};

}  // namespace skyrend
