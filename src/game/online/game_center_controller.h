#pragma once

#include <string>

namespace skyrend {

/// The player's identity with the platform's game services.
class GameCenterController {
 public:
  static inline std::string playerID;  ///< as last saved or loaded; empty if never signed in

  static void SavePlayerID(const std::string& id);
  static std::string LoadPlayerID();
  /// Called with each battle's summary. This platform's game services keep no scores.
  static void ReportAllScores(bool /*victory*/) {}
};

}  // namespace skyrend
