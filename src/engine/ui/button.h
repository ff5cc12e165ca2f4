#pragma once

#include <span>

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace skyrend {

/// A caption that answers the pointer. It may have children, which lie on its face.
class Control : public Text, public PointerListener {
 public:
  Control() { wrap = false; }

  bool pressed() const { return presses_ > 0; }

 protected:
  const Look& look() const override;
  /// Whether it shows its style's `on` look.
  virtual bool lit() const { return false; }
  /// A press ended on it. "OnControlClicked" has just been sent upwards, for whoever makes a sound.
  virtual void onClicked() {}

  void onPointerEnter(const Pointer& pointer) override;
  void onPointerExit(const Pointer& pointer) override;
  void onPointerPress(const Pointer& pointer) override;
  void onPointerRelease(const Pointer& pointer) override;

 private:
  int hovers_ = 0;
  int presses_ = 0;
};

class Button final : public Control {
 public:
  Binding onClick;
  bool selected = false;  ///< marks it as the chosen one of a list

  /// Those that are running, in no particular order.
  static std::span<Button* const> all();

 private:
  std::string_view defaultStyle() const override { return "button"; }
  void onEnable() override;
  void onDisable() override;
  bool lit() const override { return selected; }
  void onClicked() override { onClick(); }
};

}  // namespace skyrend
