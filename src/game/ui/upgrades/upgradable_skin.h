#pragma once

#include <string>
#include <vector>

#include "game/core/profile/aircraft_lock_unlock.h"

namespace skyrend {

/// Paints a vehicle in one of its skins: 0 is the stock one, and each Misc upgrade opens one more.
/// Skin s of the material NAME is the material "CODE/s/NAME".
class UpgradableSkin final : public Component {
 public:
  StoreAircraft upgradeCode;
  Ref<Object> mainRenderGO;  ///< all at and below these three is repainted
  Ref<Object> secondRenderGO;
  Ref<Object> thirdRenderGO;
  std::vector<std::string> defaultSkinMaterialNames;
  bool isLobbyMode = false;  ///< on a display model
  bool isRemote = false;     ///< waits to be told its skin
  bool isAI = false;
  int AI_skin_index = 0;
  int currentIndex = 0;

  void SwitchSkin();
  /// The skin on display becomes the one worn in battle.
  void ConfirmSkinSelect();
  void applySkin(int skin) { broadcast("LoadMaterials", skin); }

 private:
  void onStart() override;
  void SetAIAircraft() { isAI = true; }
  void InitialStateSync();
  void UpdateSkinIndex(int skin) { applySkin(skin); }
  void LoadMaterials(int skin);
  void SlowUpdate();
  void display(int skin);
  int highestSkin() const;
  std::string key(const char* suffix) const { return upgradeCode + "_Misc" + suffix; }

  int knownHighest_ = 0;
};

}  // namespace skyrend
