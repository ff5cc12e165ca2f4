#pragma once

namespace skyrend {

/// Writes what the screen reads, for a test pilot that plays in the real window and may use only
/// what a player sees. Off unless the environment's SKYREND_SCREEN_FILE names a file, which is
/// then replaced after every picture with lines of the form
///
///     time SECONDS                     of the game's clock
///     horizon BANK_DEGREES Y           where the horizon crosses the middle column, from the top,
///                                      while its line crosses the picture
///     only sky|ground                  in its place, when all the picture lies above or below it
///     line X1 Y1 X2 Y2 "WHAT"          a seen line's ends, the nearer first: a "runway", a "wing",
///                                      a "tracer"; a "hit" where a round strikes, both ends one
///                                      point; none hidden behind the land or a cloud
///     label X Y "TEXT"                 a marker's or the HUD's label, its middle from the top left
///     colour #RRGGBB                   of the label above
///     mark X Y                         where the label's own mark points, if it has one: a label
///                                      steps aside of the sight, its unit's mark does not
///     text X Y "TEXT"                  a caption of the UI, unless a panel over it hides it
///     picture X Y WIDTH "NAME"         a picture of the UI by its object's name, such as a sight
class ScreenTranscript {
 public:
  /// After a picture is drawn.
  static void afterPicture();
};

}  // namespace skyrend
