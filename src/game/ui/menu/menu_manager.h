#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// One entry of a menu: opens its panel over the controls, and closes it again.
class MenuManager final : public Component {
 public:
  static inline bool menuManagerActive = false;

  Ref<Object> menuPanel;
  Ref<Object> unclickablePanel;  ///< keeps presses from what lies behind the panel
  bool enableOnStart = false;
  bool unClickableForceOn = false;  ///< the blocker stays when the panel closes

  void MenuButtonClicked();
  void ReturnButtonClicked();

 private:
  void onCreate() override;

  Ref<Object> touchInput_;  ///< hidden while the panel is open
};

}  // namespace skyrend
