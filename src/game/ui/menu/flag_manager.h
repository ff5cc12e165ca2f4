#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/core/kinds.h"
#include "game/core/menu_panels.h"

namespace skyrend {

class Picture;
class PlayerPrefCheck;
class ShopManager;
class Text;
class Texture;

/// The choice of nation.
class FlagManager final : public NationChoice {
 public:
  Ref<Object> FlagPanel;
  Ref<Object> UnclickablePanel;
  Ref<Object> initialNetStats;
  Ref<Text> PlayerFlagText;
  Ref<Picture> ImageFlagOnButton;
  std::array<std::shared_ptr<Texture>, kCountryCount> FlagSprite;  ///< by GameCountry
  Ref<PlayerPrefCheck> playerPrefCheck;
  bool act = false;  ///< the panel opens only once the menu has settled

  void OnFlagClick();
  void SetCountry(GameCountry nation) override;
  void UsaFlagClicked() { SetCountry(GameCountry::USA); }
  void BritishFlagClicked() { SetCountry(GameCountry::BRITISH); }
  void GermanFlagClicked() { SetCountry(GameCountry::GERMAN); }
  void JapanFlagClicked() { SetCountry(GameCountry::JAPAN); }
  void SovietFlagClicked() { SetCountry(GameCountry::SOVIET); }

 private:
  void onCreate() override;
  void LateStart() { act = true; }
};

/// Opens the menu with the nation and the vehicle that the player left it with.
class PlayerPrefCheck final : public Component {
 public:
  Ref<FlagManager> FlagButton;
  Ref<ShopManager> ShopMenu;

  void FlagPrefLoad();
  void AircraftPrefabLoad(GameCountry nation);

 private:
  void onStart() override { FlagPrefLoad(); }
};

/// On a device with little memory, the lobby's statistics wait until the start panel opens.
class StartPanelManager final : public Component {
 public:
  Ref<Object> initialNetStats;

 private:
  void onEnable() override;
};

}  // namespace skyrend
