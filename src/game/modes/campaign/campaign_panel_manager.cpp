/*
 * Registers the panel's widgets as fields and does no work of its own; the campaign manager looks
 * the component up in the scene, writes the figures, bars and texts, and shows the two campaign
 * buttons.
 */
#include "game/modes/campaign/campaign_panel_manager.h"

#include "engine/ui/slider.h"

namespace skyrend {

COMPONENT(CampaignPanelManager,
          FIELDS(button_Campaign, button_Campaign2, txt_Allies_objectives, txt_Axis_objectives,
                 txtDay, txtTime),
          FIELDS(sld_Allies_fighter, sld_Allies_bomber, sld_Allies_ground, sld_Allies_naval,
                 sld_Allies_building, sld_Axis_fighter, sld_Axis_bomber, sld_Axis_ground,
                 sld_Axis_naval, sld_Axis_building),
          FIELDS(txt_Allies_fighter, txt_Allies_bomber, txt_Allies_ground, txt_Allies_naval,
                 txt_Allies_building, txt_Axis_fighter, txt_Axis_bomber, txt_Axis_ground,
                 txt_Axis_naval, txt_Axis_building));

}  // namespace skyrend
