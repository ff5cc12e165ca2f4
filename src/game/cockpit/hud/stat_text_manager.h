#pragma once

#include "engine/core.h"
#include "game/core/controls/status_line.h"

namespace skyrend {

class AudioSource;
class Text;

/// The status line: short notices from the vehicle's systems, the newest on top, hidden and
/// forgotten a few seconds after the last.
class StatTextManager final : public StatusLine {
 public:
  /// Adds a notice to the scene's status line, if it has one.
  static void post(const std::string& text);

  Ref<Text> textStatText;
  Ref<AudioSource> aud;
  std::string prevStr;  ///< the last notice
  int maxLines = 4;     ///< older notices fall off the end

  void AddText(const std::string& text) override;
  void Clear() override;
  void DisableText();

 private:
  void onStart() override;
};

}  // namespace skyrend
