#pragma once

// Labels on the HUD's canvas for the units around the camera.

#include "engine/core.h"

namespace skyrend {

class Picture;
class Text;
class Texture;

/// Finds the units to label.
class HUDTargetSearching final : public Component {
 public:
  LayerMask layerMask = 0;
  float radarRadius = 10000;  ///< m
  std::vector<Ref<Object>> targetList;

 private:
  void onStart() override { repeat("SlowUpdate", 5, 2); }
  void SlowUpdate();
};

/// One label.
class HUDItem_controller final : public Component {
 public:
  Ref<Picture> icon;
  Ref<Text> label;
};

/// Shows a pool of labels over what a search has found: an icon and the distance or, without an
/// icon, the owner's name or the health.
class HUDDisplayUI final : public Component {
 public:
  Ref<HUDTargetSearching> targetSearching;
  Ref<HUDItem_controller> itemTemplate;  ///< inactive, anchored at the canvas's centre
  int item_max = 25;
  std::string targetTag;      ///< empty, "ShowAll" or a tag
  float minDistance = 0;      ///< m
  float maxDistance = 10000;  ///< m, where a label has faded away
  Color textColor;
  std::shared_ptr<Texture> icon;
  std::vector<Ref<Object>> targetList;

  /// Until the list is next rebuilt.
  void AddTarget(Ref<Object> unit) { targetList.push_back(unit); }

 private:
  void onStart() override;
  void onLateFrame() override;
  void SlowUpdate();
  bool label(HUDItem_controller& item, Ref<Object> unit);

  std::vector<Ref<HUDItem_controller>> items_;
  std::vector<Rect> taken_;     ///< screen pixels of the controls and of this frame's labels
  bool controlsTaken_ = false;  ///< sought only once a label is to be placed
};

}  // namespace skyrend
