#pragma once

#include <array>

#include "engine/scene/component.h"

namespace skyrend {

class Text;

/// Opens the pilot's profile panel.
class PlayerProfileManager final : public Component {
 public:
  Ref<Object> playerProfile;

  void ProfileButtonClicked();

 private:
  void onStart() override;
};

/// Fills the pilot's profile: the callsign, the highest G and the career of each nation, and shows
/// the account buttons that fit whether an e-mail login is saved.
class PlayerProfilePanel_setText final : public Component {
 public:
  static constexpr int kNations = 5;
  static constexpr int kCounters = 7;

  Ref<Object> btnLogin;
  Ref<Object> btnLogout;
  Ref<Object> btnCreateSKRAccount;
  Ref<Text> callSignText;
  Ref<Text> maxGText;
  /// By nation (USA, British, German, Japan, Soviet), then by counter (air, friendly, naval,
  /// ground kills, deaths, ejections, victories).
  std::array<std::array<Ref<Text>, kCounters>, kNations> counterTexts;

  void SlowUpdate();
  void ProfileTextSet() {}

 private:
  void onCreate() override;
  void onStart() override;
  void onEnable() override { SlowUpdate(); }
  void onFrame() override;
};

}  // namespace skyrend
