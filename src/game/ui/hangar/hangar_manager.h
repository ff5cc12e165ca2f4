#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/profile/prepared_vehicle.h"

namespace skyrend {

class Button;

/// Switches the hangar between aircraft and land vehicles, within what the room allows.
class HangarManager final : public Component, public HangarRestriction {
 public:
  static constexpr const char* key = "HangarManagerPANEL";  ///< a preference: 0 air, 1 land

  Ref<Button> btnAIR;
  Ref<Button> btnLAND;
  Ref<Button> btnReturn;
  std::vector<Ref<Object>> air_panels;
  std::vector<Ref<Object>> land_panels;
  std::vector<Ref<Object>> sea_panels;
  bool allowAIRPanelActivate = true;
  bool allowLNDPanelActivate = true;
  bool allowSEAPanelActivate = true;
  bool byPassRestrictAirpower = false;  ///< air support lifts the restriction for one choice

  void allow(bool air, bool land, bool sea);
  void activate_AIR_PANELs();
  void activate_LAND_PANELs();
  void deactivate_ALL();

 private:
  void onEnable() override;
  void onDisable() override;
  void SlowOnEnable();
  void applyRoomRules(const std::string& roomName);
  void showPanels(bool land);
};

}  // namespace skyrend
