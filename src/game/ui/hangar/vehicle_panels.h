#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class AircraftInfo;
class Bar;
class Picture;
class Text;

/// The speed, armament and survivability of the vehicle on display, and what it is fitted with.
class SASManager final : public Component {
 public:
  Ref<Bar> SpeedSlider;
  Ref<Bar> ArmamentSlider;
  Ref<Bar> SurvivabilitySlider;
  Ref<Text> AircraftText;
  Ref<Text> engineText;
  Ref<Text> weaponText;
  Ref<Text> miscText;

  void SASChange(const AircraftInfo& record);

 private:
  void onEnable() override { repeat("SlowUpdate", 0.5f, 0.5f); }
  void onDisable() override { cancel("SlowUpdate"); }
  void SlowUpdate();
};

/// The data sheet of the vehicle on display.
class DataPanelManager final : public Component {
 public:
  Ref<Picture> AircraftImage;
  Ref<Text> DescriptionHeader;
  Ref<Text> DescriptionText;
  Ref<Text> SpecText;

  void DataPanelChange(const AircraftInfo& record);
};

}  // namespace skyrend
