#pragma once

// Small components that colour, move, show and count on panels.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/codec.h"

namespace skyrend {

class AnimationPlayer;
class Box;
class Material;
class Picture;
class Text;
class TextField;

class ClearInput final : public Component {
 public:
  Ref<TextField> inputText;

  void ClearClicked();
};

/// Tints its picture as the chosen one among its siblings.
class UIImageSelectColorController final : public Component {
 public:
  static constexpr Color normalColor{1, 1, 1, 0.5f};
  static constexpr Color selectedColor{1, 0, 0, 0.5f};

  Ref<Picture> targetImage;

  void UIImageSelectColor_Select();
  void UIImageSelectColor_UnSelect();
};

/// Writes the game's version in the screen's bottom right corner.
class VersionDisplayScript final : public Component {
 public:
  float fontSize = 11;  ///< pixels
  Color color;

 private:
  void onOverlay() override;
};

/// Gives every picture and text at or below it the look of one material. Of a material, the UI
/// shows the colour.
class CustomUIDefaultMaterial final : public Component {
 public:
  std::shared_ptr<Material> defaultUIMaterial;

 private:
  void onCreate() override;
};

/// Shows one of the textures that are named by the prefix and a number.
class RandomBGImageOnStart final : public Component {
 public:
  Ref<Picture> backgroundImage;
  std::string imageNamePrefix = "BG";
  int minIndex = 1;
  int maxIndex = 19;

 private:
  void onCreate() override;
};

/// On screens of certain sizes, has the ResSpecificUILayouts below it move their boxes.
class ResSpecificUILayoutDevice final : public Component {
 public:
  struct DeviceScr {
    int width = 0;
    int height = 0;
    RECORD(width, height);
  };

  std::vector<DeviceScr> screenSpecific;

 private:
  void onCreate() override;
};

class ResSpecificUILayout final : public Component {
 public:
  float paddingLeft = 0;  ///< canvas units to the right
  float paddingTop = 0;   ///< and up
  std::vector<Ref<Object>> affected;

  void SetUILayout();
};

/// Greys a button out for as long as a panel shows.
class KeepButtonDisabled final : public Component {
 public:
  Ref<Object> currentPanel;
  Ref<Box> ButtonToDisable;

 private:
  void onFrame() override;
};

/// Shows one of several panels.
class MultiPanelHandler final : public Component {
 public:
  std::vector<Ref<Object>> panels;

  void ActivePanel(int num);
};

class PlayAnimationOnEnable final : public Component {
 public:
  Ref<AnimationPlayer> targetAnimation;
  Name animationClip;
  float delay = 0;  ///< s

 private:
  void onEnable() override { callAfter("SlowEnable", delay); }
  void SlowEnable();
};

/// Counts the seconds since it was shown.
class CounterText final : public Component {
 public:
  Ref<Text> txtCounter;
  int counter = 0;

 private:
  void onEnable() override;
  void onDisable() override { cancel("SlowUpdate"); }
  void SlowUpdate();
};

/// Tries out the message box of its own object.
class testMessageBox final : public Component {
 public:
  int appearTime = 0;  ///< s

 private:
  void onCreate() override;
  void SlowStart();
  void On_MessageBox_Return(int result);
  void MsgBoxYesButton_clicked() { On_MessageBox_Return(1); }
  void MsgBoxNoButton_clicked() { On_MessageBox_Return(0); }
};

/// Marks where a platform's notifications would be set up; none needs it.
class PushNotification final : public Component {};

}  // namespace skyrend
