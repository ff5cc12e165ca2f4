#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class Box;

/// Dims and locks its button on "ButtonGrayed", as it is at first, until "ButtonEnabled".
class ButtonGrayOut final : public Component {
 public:
  Ref<Box> AircraftImage;
  Ref<Box> AircraftText;
  float trans_value = 0.15f;  ///< their opacity while it is greyed

  void ButtonGrayed() { setUsable(false); }
  void ButtonEnabled() { setUsable(true); }

 private:
  void onCreate() override { ButtonGrayed(); }
  void setUsable(bool usable);
};

/// Keeps the button of an arcade battle greyed for vehicles that are barred from those.
class ArcadeButtonController final : public Component {
 private:
  void onEnable() override;
  void SlowEnable();
};

}  // namespace skyrend
