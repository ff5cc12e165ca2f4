#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// The detail line of the loading panel (panels/Loading), which any loading step may write.
class LoadingPanelController final : public Component {
 public:
  static inline std::string detailLoadingText;

  Ref<Text> detailText;

 private:
  void onEnable() override;
  void onDisable() override { detailLoadingText.clear(); }
  void onFrame() override;
};

}  // namespace skyrend
