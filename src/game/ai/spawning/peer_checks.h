#pragma once

// What the units of a room ask before they believe a peer.

#include <tuple>

#include "services/realtime/realtime.h"

namespace skyrend {

/// Inside a remote call.
inline bool sentByMaster() { return Realtime::sender() && Realtime::sender()->isMaster(); }

namespace detail {

template <class T>
bool holdsUsable(const Value& value) {
  const T* held = value.exactly<T>();
  if constexpr (std::same_as<T, float>) return held && std::isfinite(*held);
  if constexpr (std::same_as<T, Vec3>) return held && isFinite(*held);
  if constexpr (std::same_as<T, Quat>) return held && std::abs(length(*held) - 1) < 0.1f;
  return held != nullptr;
}

}  // namespace detail

/// Empty unless the list holds exactly these types, with finite numbers and true rotations.
template <class... T>
std::optional<std::tuple<T...>> unpack(const Values& values) {
  if (values.size() != sizeof...(T)) return std::nullopt;
  auto checked = values.begin();
  if (!(detail::holdsUsable<T>(*checked++) && ...)) return std::nullopt;
  auto taken = values.begin();
  return std::tuple<T...>{*(taken++)->exactly<T>()...};
}

}  // namespace skyrend
