/*
 * Builds the shown name from a bare name kept apart, so that a new health figure replaces the last
 * one instead of piling up behind it.
 */
#include "game/core/behaviours/owner_info.h"

namespace skyrend {

constexpr int kShortestName = 4;

COMPONENT(OwnerInfo, FIELDS(ownerName, appearOnMap, showHealthPercent),
          MESSAGES(SetOwnerName, SetOwnerHealth));

void OwnerInfo::SetOwnerName(const std::string& name) {
  ownerName = bareName_ = characterCount(name) < kShortestName ? "Guest" : name;
}

void OwnerInfo::SetOwnerHealth(const std::string& percent) {
  ownerName = bareName_ + " (" + percent + "%)";
}

}  // namespace skyrend
