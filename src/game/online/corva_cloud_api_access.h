#pragma once

namespace skyrend {

class CorvaCloudAPIAccess {
 public:
  /// Sent upwards with a short note whenever the player's possessions change.
  static constexpr const char* SaveTransactionData = "_SaveTransactionData";
};

}  // namespace skyrend
