/*
 * Finds a phrase by the name of its enum key in one text of alternating keys and phrases, which is
 * split once, on first use.
 */
#include "game/core/settings/global_language.h"

#include "engine/core.h"

namespace skyrend {
namespace {

// Keys and phrases by turns.
constexpr std::string_view langEN =
    "EQUIPMENT_TYPE_NOT_AVAILABLE~This equipment type not available!~"
    "REFEREE_OBJECTIVE~Inflict maximum damage on the enemy force.~"
    "VICTORY_TO_OUR_TEAM~Victory belongs to our team!~"
    "BATTLE_LOST~Battle lost!~"
    "AIRPLANE_AVAILABLE_5_KILL~The Enemy is leading 5 points,\n"
    "airplanes are available for Close Air Support!~";

}  // namespace

std::string GlobalLanguage::String(KeyPharses key) {
  static const std::vector<std::string> lang = split(langEN, '~');
  const auto found = std::ranges::find(lang, enumName(key));
  // The phrase is the entry right after its key. EQUIPMENT_CHANGE_ONE_KILL has no entry, so it
  // yields the error text.
  return languageIndex == 0 && found != lang.end() ? *std::next(found) : "Language Module Error";
}

}  // namespace skyrend
