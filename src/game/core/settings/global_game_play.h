#pragma once

#include "engine/scene/component.h"

namespace skyrend {

class Slider;
class Toggle;

/// The volumes and the gameplay switches, and as a component the panel that edits them.
class GlobalGamePlay final : public Component {
 public:
  static constexpr float kLowestVolume = -40;  ///< dB; music counts as switched off here

  static inline float musicVol = 0;              ///< dB
  static inline float sfxVol = 0;                ///< dB
  static inline int enableVoiceChat = 0;         ///< 0 or 1
  static inline int enableAIM_gyro_Control = 0;  ///< 1: bomb sights are aimed by tilting

  /// Changes nothing unless the group was saved before.
  static void _LoadSettings();
  static void _SaveSettings();
  /// Hands the two volumes to the mixer.
  static void applyVolumes();

  Ref<Slider> sldMusicVolume, sldEngineSound;
  Ref<Toggle> toggleEnableVoiceChat;  ///< a panel may go without
  Ref<Toggle> toggleEnableAIMgyroControl;

  void LoadSettings();
  void SaveSettings();
  /// Lets the player hear the volumes during a drag, a few times a second.
  void OnSlidersChanged();

 private:
  void onEnable() override { SetUIValue(); }
  void onStart() override { LoadSettings(); }
  void SetUIValue();
  void GetUIValue();
  void readVoiceChat();
};

}  // namespace skyrend
