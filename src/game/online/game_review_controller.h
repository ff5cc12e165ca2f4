#pragma once

#include "engine/scene/component.h"

namespace skyrend {

/// Asks once per game version whether the player would rate the game, and pays a little gold for
/// a yes.
class GameReviewController final : public Component {
 public:
  static inline int ReviewRewardGoldAmount = 10;  ///< G
  static inline bool firstTime = true;            ///< the first request of a run never asks

  void checkReview();
  void MsgBoxYesButton_clicked();
  void MsgBoxNoButton_clicked();
  void ReviewOnAppStoreNow();
};

}  // namespace skyrend
