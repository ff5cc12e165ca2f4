/*
 * Memory is handed out by size: each request is rounded up to whole grains, which pick a size
 * class, and that class reuses a freed place or cuts the next one from its current block. Large
 * requests, and all of them under the address sanitizer, go to the general heap. A place must be
 * given back with the size it was taken with, since nothing stored beside it tells where it
 * belongs.
 */
#include "engine/scene/component_pool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace skyrend {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 2048;  // bytes; rarer and larger components use the heap
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
constexpr std::size_t kCacheLine = 64;

/// The places of one size.
class SizeClass {
 public:
  void* take(std::size_t size) {
    if (!free_.empty()) {
      void* place = free_.back();
      free_.pop_back();
      return place;
    }
    // Places of 96 bytes fit 682 times into a block of 65536; the last 64 bytes stay unused when
    // the next block begins.
    if (left_ < size) {
      blocks_.emplace_back(
          static_cast<std::byte*>(::operator new (kBlockBytes, std::align_val_t{kCacheLine})));
      next_ = blocks_.back().get();
      left_ = kBlockBytes;
    }
    void* place = next_;
    next_ += size;
    left_ -= size;
    return place;
  }

  void give(void* place) { free_.push_back(place); }

 private:
  // Memory from the aligned operator new must go back through the delete of the same alignment.
  struct AlignedDelete {
    void operator()(std::byte* block) const {
      ::operator delete (block, std::align_val_t{kCacheLine});
    }
  };

  std::vector<std::unique_ptr<std::byte, AlignedDelete>> blocks_;
  std::vector<void*> free_;  ///< the last freed is taken first: it may still be cached
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
};

/// Never freed: components of statics may end after any other static.
std::array<SizeClass, kLargest / kGrain + 1>& sizeClasses() {
  static auto& classes = *new std::array<SizeClass, kLargest / kGrain + 1>;
  return classes;
}

// With a grain of 16, 100 bytes become 112 and use class 7, while 2048 use class 128, which is why
// the array has one entry more than the quotient.
std::size_t rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* ComponentPool::take(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t grains = rounded(size);
  return sizeClasses()[grains / kGrain].take(grains);
}

void ComponentPool::give(void* place, std::size_t size) {
  if (!place) return;
  // This test must match the one in take, or a heap place would land in a free list.
  if (!kPooled || size > kLargest) return ::operator delete(place);
  sizeClasses()[rounded(size) / kGrain].give(place);
}

}  // namespace skyrend
