#pragma once

// What is kept of a campaign between battles, in the preferences under keys made from its id.

#include "engine/core.h"
#include "game/core/battle/campaign_forces.h"

namespace skyrend {

struct CampaignGameplayData : CampaignForces {
  float day = 1;
  float hour = 6;
  float minute = 0;

  RECORD(allies_air_count, allies_bomber_count, allies_ground_count, allies_naval_count,
         allies_building_count, axis_air_count, axis_bomber_count, axis_ground_count,
         axis_naval_count, axis_building_count, day, hour, minute);
};

struct SingleplayerCampaignPanelData {
  int AI_max_count_factor = 0;
  int AI_skill_level = 0;
  int gameMode = 0;

  RECORD(AI_max_count_factor, AI_skill_level, gameMode);
};

class CampaignSave {
 public:
  /// For the player's side.
  enum class Outcome { Won, Lost };

  explicit CampaignSave(std::string id = {}) : id_(std::move(id)) {}

  std::optional<SingleplayerCampaignPanelData> settings() const;
  void store(const SingleplayerCampaignPanelData& settings) const;
  std::optional<CampaignGameplayData> state() const;
  void store(const CampaignGameplayData& state) const;
  /// Empty until the campaign has ended.
  std::optional<Outcome> outcome() const;
  void store(Outcome outcome) const;
  /// Forgets all but the settings.
  void reset() const;

 private:
  std::string stateKey() const { return id_ + "_ingame"; }
  /// Set whichever side has won.
  std::string endKey() const { return id_ + "_victory"; }
  std::string defeatKey() const { return id_ + "_defeat"; }

  std::string id_;
};

}  // namespace skyrend
