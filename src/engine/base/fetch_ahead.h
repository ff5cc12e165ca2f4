#pragma once

#include <cstddef>
#include <vector>

namespace skyrend {

/// Asks the processor to bring the lines from `start` on into its caches, ahead of their use.
inline void fetchAhead(const void* start, std::size_t bytes) {
  constexpr std::size_t kLine = 64;  // bytes
  const auto* first = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(first + offset);
}

template <class T>
void fetchAhead(const T& value) {
  fetchAhead(&value, sizeof(T));
}

/// Calls `visit(T&)` on each member in turn. A battle's thousands of rounds and bodies lie
/// scattered in memory, and a visit would wait for the lines of each in turn; so the members some
/// places on are fetched meanwhile, and each of `fetches(const T&)`, at a member nearer than the
/// one before, fetches what a member fetched earlier points to.
template <class T, class Visit, class... Fetches>
void visitFetchingAhead(const std::vector<T*>& members, const Visit& visit,
                        const Fetches&... fetches) {
  constexpr std::size_t kStride = 4;  // members, about what a visit takes to fetch a line
  constexpr std::size_t kFarthest = kStride * (sizeof...(Fetches) + 1);
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t ahead = kFarthest;
    if (i + ahead < count) fetchAhead(*members[i + ahead]);
    ((ahead -= kStride, i + ahead < count ? fetches(*members[i + ahead]) : void()), ...);
    visit(*members[i]);
  }
}

}  // namespace skyrend
