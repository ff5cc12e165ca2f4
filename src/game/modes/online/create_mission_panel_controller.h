#pragma once

#include "engine/core.h"

namespace skyrend {

class Dropdown;
class MC_MissionInfo;
class Picture;
class Text;

/// Starts a co-op mission as its host: the mission fixes the vehicle, the side, the map and the
/// time of day, and the player picks the difficulty.
class CreateMissionPanelController final : public Component {
 public:
  static constexpr std::string_view kSaveKey = "CreateMissionPanelController_save";

  Ref<Dropdown> dropGameMode;  ///< 0 Historical, 1 Realistic
  Ref<Text> missionName, missionDesc;
  Ref<Picture> missionImage;
  std::vector<Ref<MC_MissionInfo>> missionInfos;
  Ref<MC_MissionInfo> currentMissionInfo;

  void LoadMissionSelected();
  void SaveMissionSelected();
  void StartMission();

 private:
  void onCreate() override { object().setActive(false); }
  void onStart() override;
  void onEnable() override;
  void onFrame() override;
};

/// A row of the co-op mission list: a tap makes its mission the one to fly.
class roomItemMissionPanelController final : public Component {
 public:
  Ref<Text> txtText;
  Ref<MC_MissionInfo> missionInfo;

  void ItemClick();
};

}  // namespace skyrend
