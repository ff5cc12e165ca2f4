#pragma once

// Components that only hold something for others to find.

#include "engine/scene/component.h"

namespace skyrend {

class Body;

/// Marks a side's primary target for the dynamic missions.
class ObjectInfo final : public Component {
 public:
  enum class ObjectiveType { NotPrimary, PrimarySide1, PrimarySide2 };

  ObjectiveType myObjectiveType = ObjectiveType::NotPrimary;

  /// A code that is no ObjectiveType is ignored.
  void PrimaryTargetSideCode(int code);
};

}  // namespace skyrend
