#pragma once

#include "engine/core.h"

namespace skyrend {

/// Notes how long each press of a key lasts, as the game's input sees it.
class KeyWatch final : public Component {
 public:
  /// On a new root.
  static KeyWatch& on(Name key);

  Name key;
  std::vector<float> presses;  ///< s of game time, of each press that has ended

 private:
  void onFrame() override;

  std::optional<float> since_;
};

}  // namespace skyrend
