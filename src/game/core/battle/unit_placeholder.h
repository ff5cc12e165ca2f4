#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// A unit's place in a map, which a networked copy of the unit finds by the id that every device
/// derives alike, and takes over.
class UnitPlaceholder : public Component {
 public:
  virtual const std::string& placeholderId() const = 0;
  virtual void adopt(Object& copy) = 0;
};

}  // namespace skyrend
