/*
 * Gives each Entity a numbered slot, by which weak handles notice that it is gone. The constructor
 * takes a freed slot or the next unused one; the destructor empties the slot and raises its
 * generation, so that older handles no longer match.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace skyrend {
namespace {

// Untouched slots cost address space only, and a table that never moves outlives every static Ref.
constexpr std::uint32_t kMaxEntities = 1 << 21;
detail::EntitySlot slots[kMaxEntities];
std::uint32_t slotsUsed = 1;
std::uint32_t firstFree = 0;

}  // namespace

constinit detail::EntitySlot* detail::entitySlots = slots;

void detail::throwEmptyRef(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("used an empty Ref<") + (name ? name.get() : "?") + ">");
}

Entity::Entity() {
  if (firstFree == 0 && slotsUsed == kMaxEntities) throw std::length_error("too many objects");
  const std::uint32_t slot = firstFree != 0 ? firstFree : slotsUsed++;
  // A slot never used before has a nextFree of 0, which leaves the free list empty.
  firstFree = slots[slot].nextFree;
  slots[slot].entity = this;
  handle_ = {slot, slots[slot].generation};
}

Entity::~Entity() {
  slots[handle_.slot] = {nullptr, handle_.generation + 1, firstFree};
  firstFree = handle_.slot;
}

}  // namespace skyrend
