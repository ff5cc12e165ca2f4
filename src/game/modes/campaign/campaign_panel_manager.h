#pragma once

#include "engine/core.h"

namespace skyrend {

class Bar;
class Text;

/// The widgets on which a running campaign shows its state in the battle.
class CampaignPanelManager final : public Component {
 public:
  Ref<Object> button_Campaign, button_Campaign2;  ///< hidden in other battles
  Ref<Bar> sld_Allies_fighter, sld_Allies_bomber, sld_Allies_ground, sld_Allies_naval,
      sld_Allies_building;
  Ref<Bar> sld_Axis_fighter, sld_Axis_bomber, sld_Axis_ground, sld_Axis_naval, sld_Axis_building;
  Ref<Text> txt_Allies_fighter, txt_Allies_bomber, txt_Allies_ground, txt_Allies_naval,
      txt_Allies_building;
  Ref<Text> txt_Axis_fighter, txt_Axis_bomber, txt_Axis_ground, txt_Axis_naval, txt_Axis_building;
  Ref<Text> txt_Allies_objectives, txt_Axis_objectives;
  Ref<Text> txtDay, txtTime;
};

}  // namespace skyrend
