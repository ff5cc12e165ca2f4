#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/profile/battle_records.h"
#include "game/core/store/web_request.h"

namespace skyrend {

/// The client of the game's own web service: one builder per path, each starting its request and
/// returning it at once. Callers find the scene's one by its type.
class CorvaCloudAPI final : public BattleRecords {
 public:
  static inline std::string URL;  ///< the service's base address, ending in "/"
  static inline std::string GeneralInfoName = "WW2_SKR";

  WebRequest CheckCallsign(const std::string& callsign) const;
  WebRequest DeviceRegister(const std::string& callsign, const std::string& email,
                            const std::string& password) const;
  WebRequest DeviceRestore(const std::string& email, const std::string& password) const;
  WebRequest ServerTime() const;
  WebRequest ClaimPromoCode(const std::string& code) const;
  WebRequest GetVersionCode() const;
  WebRequest SetKeyValueData(const std::string& id, const std::string& value,
                             const std::string& type) const;
  WebRequest GetKeyValueData(const std::string& id) const;
  /// A record of what happened, with the balances and a full copy of the settings store.
  WebRequest SaveTransactionData(const std::string& callsign, const std::string& info) const;
  WebRequest SaveTransactionDataShort(const std::string& callsign, const std::string& info) const;
  WebRequest RegisterCallsign(const std::string& callsign) const;
  WebRequest ChangeCallsign(const std::string& old_callsign, const std::string& new_callsign) const;
  WebRequest RestorePlayerAccountData1(const std::string& restoreCode) const;
  WebRequest RestorePlayerAccountData(const std::string& device_id) const;
  WebRequest RestorePlayerAccountDataPlayerID(const std::string& player_id) const;
  WebRequest AccountEmailCheck(const std::string& email) const;
  WebRequest LeaderboardListSinglePlayer(const std::string& player_id) const;
  WebRequest LeaderboardAddData(const LeaderboardEntry& entry) const;
  /// None when the entry has no player id.
  WebRequest Leaderboard_Add(const LeaderboardEntry& entry) const override;
  void addSquadronScore(int score) const override;
  WebRequest Leaderboard_Get(const std::string& player_id) const;
  /// Whether the last entry is still on its way: a reading of the board waits for it, so that the
  /// battle just flown is on it.
  static bool leaderboardEntryPending() { return !lastLeaderboardEntry_.isDone(); }

  /// The scene's one; logs an error when there is none.
  static Ref<CorvaCloudAPI> find();

 private:
  static inline WebRequest lastLeaderboardEntry_;

  void onCreate() override;
};

}  // namespace skyrend
