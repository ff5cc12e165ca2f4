#pragma once

#include <cstddef>
#include <vector>

namespace skyrend {

inline constexpr std::size_t kCacheLine = 64;  ///< bytes in a cache line

/// Asks the processor to bring the lines from `start` on into its caches, ahead of their use.
inline void fetchAhead(const void* start, std::size_t bytes) {
  const auto* first = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
    __builtin_prefetch(first + offset);
}

template <class T>
void fetchAhead(const T& value) {
  fetchAhead(&value, sizeof(T));
}

/// Of each member of a pass, the bytes from its start that the pass reads.
struct Reach {
  std::size_t bytes;
};

/// Calls `visit(T&)` on each member in turn. A battle's thousands of rounds and bodies lie
/// scattered in memory, and a visit would wait for the lines of each in turn; so the members some
/// places on are fetched meanwhile, as far as `reach`, and each of `fetches(const T&)`, at a member
/// nearer than the one before, fetches what a member fetched earlier points to.
template <class T, class Visit, class... Fetches>
void visitFetchingAhead(const std::vector<T*>& members, Reach reach, const Visit& visit,
                        const Fetches&... fetches) {
  constexpr std::size_t kStride = 4;  // members, about what a visit takes to fetch a line
  constexpr std::size_t kFarthest = kStride * (sizeof...(Fetches) + 1);
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t ahead = kFarthest;
    if (i + ahead < count) fetchAhead(members[i + ahead], reach.bytes);
    ((ahead -= kStride, i + ahead < count ? fetches(*members[i + ahead]) : void()), ...);
    visit(*members[i]);
  }
}

/// The same, fetching the whole of each member.
template <class T, class Visit, class... Fetches>
void visitFetchingAhead(const std::vector<T*>& members, const Visit& visit,
                        const Fetches&... fetches) {
  visitFetchingAhead(members, Reach{sizeof(T)}, visit, fetches...);
}

}  // namespace skyrend
