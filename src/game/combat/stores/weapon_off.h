#pragma once

#include "engine/core.h"

namespace skyrend {

/// The "OFF" position of a weapon list.
class WeaponOff final : public Component {
 public:
  std::string displayInfo = "OFF";
  std::vector<Ref<Object>> disableGOWhenActive;
  std::vector<Ref<Object>> enableGOWhenActive;

  void ReplyWithDesc();

 private:
  void onEnable() override;
  void Run();
};

}  // namespace skyrend
