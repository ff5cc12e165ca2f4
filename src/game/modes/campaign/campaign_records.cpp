/*
 * Reads and writes a campaign's settings, battle state and outcome as separate preference entries,
 * so each can be stored or removed without touching the others.
 */
#include "game/modes/campaign/campaign_records.h"

#include "game/modes/json_record.h"

namespace skyrend {
namespace {

constexpr float kLastDay = 9999;

}  // namespace

std::optional<SingleplayerCampaignPanelData> CampaignSave::settings() const {
  return readJsonRecord<SingleplayerCampaignPanelData>(id_);
}

void CampaignSave::store(const SingleplayerCampaignPanelData& settings) const {
  storeJsonRecord(id_, settings);
}

std::optional<CampaignGameplayData> CampaignSave::state() const {
  auto state = readJsonRecord<CampaignGameplayData>(stateKey());
  if (!state) return state;
  // A damaged date does not cost the rest of the war.
  state->day = clamp(state->day, 1, kLastDay);
  // A stored hour of 30 becomes 23, while the counts pass through as they are; the campaign
  // manager limits those against its totals.
  state->hour = clamp(state->hour, 0, 23);
  state->minute = clamp(state->minute, 0, 60);
  return state;
}

void CampaignSave::store(const CampaignGameplayData& state) const {
  storeJsonRecord(stateKey(), state);
}

std::optional<CampaignSave::Outcome> CampaignSave::outcome() const {
  // The defeat mark means nothing until the end mark is set.
  if (Preferences::getInt(endKey()) != 1) return std::nullopt;
  return Preferences::getInt(defeatKey()) == 1 ? Outcome::Lost : Outcome::Won;
}

void CampaignSave::store(Outcome outcome) const {
  Preferences::setInt(defeatKey(), outcome == Outcome::Lost);
  // Set last, so a campaign marked as ended already has its defeat mark.
  Preferences::setInt(endKey(), 1);
}

void CampaignSave::reset() const {
  // The settings lie under the bare id, which is not in this list.
  for (const std::string& key : {stateKey(), endKey(), defeatKey()}) Preferences::remove(key);
}

}  // namespace skyrend
