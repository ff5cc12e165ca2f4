#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The menu's scene loader.
class LoadOnClick final : public Component {
 public:
  Ref<Object> loadingPanel;
};

}  // namespace skyrend
