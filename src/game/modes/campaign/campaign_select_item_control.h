#pragma once

namespace skyrend {

/// The settings of the campaign that was chosen last.
class CampaignSelectItemControl {
 public:
  static inline int AI_max_count_factor = 0;  ///< how crowded its battles are
};

}  // namespace skyrend
