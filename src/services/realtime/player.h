#pragma once

#include "engine/core.h"

namespace skyrend {

/// Custom properties of a room or a player. The values are those that the wire carries.
using Properties = std::map<std::string, Value, std::less<>>;

/// Empty unless the property is there with exactly that type: peers may write anything.
template <class T>
std::optional<T> property(const Properties& properties, std::string_view key) {
  const auto found = properties.find(key);
  const T* value = found == properties.end() ? nullptr : found->second.template exactly<T>();
  return value ? std::optional<T>(*value) : std::nullopt;
}

/// Someone in the room; hold one by Ref. The local player exists always, others until they leave.
class Player final : public Entity {
 public:
  int actorNumber = 0;
  std::string name;
  Properties properties;  ///< write through Realtime::setPlayerProperties

  bool isLocal() const;
  bool isMaster() const;
  std::string describe() const override { return fmt::format("#{} {}", actorNumber, name); }
};

}  // namespace skyrend
