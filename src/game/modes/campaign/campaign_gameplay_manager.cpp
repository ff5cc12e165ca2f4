#include "game/modes/campaign/campaign_gameplay_manager.h"

namespace skyrend {

COMPONENT(CampaignGameplayManager,
          FIELDS(allies_air_count, allies_bomber_count, allies_ground_count, allies_naval_count,
                 allies_building_count, axis_air_count, axis_bomber_count, axis_ground_count,
                 axis_naval_count, axis_building_count));

}  // namespace skyrend
