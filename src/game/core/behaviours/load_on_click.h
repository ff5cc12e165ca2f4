#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// The menu's scene loader.
class LoadOnClick final : public Component {
 public:
  Ref<Object> loadingPanel;

  /// 0 is the boot scene; the intro, the menu and the battle follow.
  void LoadScene(int index);
  void LoadingPanel() { loadingPanel->setActive(true); }
};

}  // namespace skyrend
