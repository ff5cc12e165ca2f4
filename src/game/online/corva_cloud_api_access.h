#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Posts a record to the game's web service, with a copy of the settings store, whenever the
/// player's balances or possessions change; and registers the callsign once a run.
class CorvaCloudAPIAccess final : public Component {
 public:
  /// Sent upwards with a short note whenever the player's possessions change.
  static constexpr const char* SaveTransactionData = "_SaveTransactionData";
  static inline bool application_started = false;

  void LateStart();
  Routine _RegisterCallsign(std::string callsign);
  Routine _SaveTransactionData(std::string purchaseData);
  Routine _SaveTransactionDataShort(std::string purchaseData);

 private:
  void onStart() override;
};

}  // namespace skyrend
