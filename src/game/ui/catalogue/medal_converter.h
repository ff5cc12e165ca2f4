#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyrend {

/// Converts gold into XP at the profile's rate, up to the XP cap.
class MedalConverter final : public Component {
 public:
  static std::string conversionMessage();
  static bool ConsistsOfWhiteSpace(const std::string& text);

  int amountToConvert = 0;  ///< G
  int convertedSilver = 0;  ///< XP

  void ConvertMedal();
  void MsgBoxOKInputButton_clicked(const std::string& typed);
  void MsgBoxYesButton_clicked();
};

/// Converts XP into gold, within the gold that conversions may still produce.
class ConvertXPToG final : public Component {
 public:
  void ConvertXPtoG();
  void MsgBoxOKInputButton_clicked(const std::string& typed);
};

}  // namespace skyrend
