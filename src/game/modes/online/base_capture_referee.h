#pragma once

#include "engine/core.h"
#include "engine/physics/listeners.h"

namespace skyrend {

class BaseManagement;
class TacticalMapCamera;
class MissionTextsPanel;
class OwnerInfo;
class RefereeManager;
class Bar;
class Text;

/// Judges a battle for bases: the share of control that each side holds, and the side that holds
/// every base completely wins. The bases are room objects, made by the master from templates of the
/// mission that carry their names.
class BaseCaptureReferee final : public Component {
 public:
  float autoZoomFactor = 1;
  int maxZoomIn = 500;     ///< m
  float captureSpeed = 1;  ///< owner value a second of presence
  std::string objectiveText;
  std::vector<Ref<BaseManagement>> all_bases;  ///< the mission's templates, then the room's copies
  bool combineRefereeMode = false;  ///< the team-battle referee keeps running and its bars
  std::vector<Ref<BaseManagement>> new_bases;
  std::string basePrefabFolder = "objects/bases/";  ///< where the room's copies are made from
  bool isBattleConcluded = false;

  void ReportVictory();
  void ReportLost();

 private:
  void onCreate() override;
  void onStart() override;
  void SlowStart();
  void SlowUpdate();
  void QuitGame();

  void makeRoomBases();
  void takeOverBars();
  bool findRoomBases();
  void showShares(float own, float opposing);

  float side_1_percent = 100;
  float side_2_percent = 100;
  Ref<Text> text_blue, text_red;
  Ref<Bar> slide_blue, slide_red;
  Ref<RefereeManager> refMan;
  Ref<TacticalMapCamera> mapCamController;
  Ref<MissionTextsPanel> mapPanelController;
};

/// On a target part of a base: heavy hits on it move the base toward the shooter's side.
class BaseCaptureByDamage final : public Component {
 public:
  int baseID = 1;

  void Damage(Vec2 hit);

 private:
  void onStart() override { findReferee(); }
  void onEnable() override { findReferee(); }
  void findReferee();

  Ref<BaseCaptureReferee> referee;
};

/// On a zone with an owner tag: tells the player when an enemy vehicle comes into it.
class BaseAttackNotification final : public Component, public TriggerListener {
 private:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  Ref<OwnerInfo> ownerInfo;
};

}  // namespace skyrend
