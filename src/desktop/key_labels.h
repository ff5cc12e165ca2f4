#pragma once

#include "engine/core.h"

namespace skyrend {

/// Puts on each on-screen control of its scene the key that works it.
class KeyLabels final : public Component {
 public:
  Template keyCap;

 private:
  void onStart() override;
};

/// A line of advice in the Text beside it, in which a name such as "{Gear Button}" or "{roll}"
/// becomes the key for it, as the control settings' inverted axes have it: "{pull}" is the key that
/// raises the nose, "{push}" the one that lowers it. One is shown at a time: the latest takes the
/// earlier away. It is for a pilot who still fights, so it stands back while his vehicle is lost.
class KeyHint final : public Component {
 public:
  std::string onLand;  ///< optional: is said instead to a player who comes with a tank or a gun

 private:
  void onCreate() override;
  void onFrame() override;
  void fill();

  std::string words_;      ///< as written, with the names in braces
  unsigned shownFor_ = 0;  ///< the inverted axes that the shown text names the keys for
  bool hasSpawned_ = false;
};

/// Fills two columns with the key map, as the control settings' inverted axes have it when it is
/// made.
class KeyList final : public Component {
 public:
  Ref<Object> line;  ///< inactive, with the texts "Action" and "Keys"
  std::array<Ref<Object>, 2> columns;

 private:
  void onCreate() override;
};

}  // namespace skyrend
