#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyrend {

class Box;

/// Fades a panel out and in, and the message line with it.
class ShowHideCanvas final : public Component {
 public:
  Ref<Box> canvasGroup;
  bool _interactable = true;  ///< its controls still work while unseen

  void ShowCanvas();
  void HideCanvas();
};

/// Clears the screen of the interface, but for the button that brings it back.
class HideUIControl final : public Component {
 public:
  Ref<Object> targetUIObject;
  Ref<Object> buttonShowUI;
  Ref<Object> buttonHideUI;
  std::vector<Ref<ShowHideCanvas>> canvases;

  void HideUI();
  void ShowUI();

 private:
  void onCreate() override;
};

}  // namespace skyrend
