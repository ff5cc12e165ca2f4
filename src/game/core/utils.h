#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace skyrend {

class Body;
struct TextStyle;

/// Small routines that the whole game shares.
class Utils {
 public:
  static constexpr float outLineFactor = 1;  ///< pixels

  /// A response curve from the cube (`factor` 0) to the straight line (1); ±1 stays ±1.
  static constexpr float expo_function(float input, float factor) {
    return input * factor + (1 - factor) * input * input * input;
  }
  /// 1 if the target lies to the right of `forward`, -1 to the left, 0 ahead or behind.
  static int AngleDir(Vec3 forward, Vec3 targetDir, Vec3 up);
  /// The angle between the two in degrees, negative to the left.
  static float ContAngle(Vec3 forward, Vec3 targetDir, Vec3 up);

  /// Lets the part tumble away and vanish. Nothing happens to one that is gone or has a body.
  static void PartBreakOff(Ref<Object> part, float mass, Vec3 velocity);
  /// At the frame's end; for every peer if it has a network view.
  static void destroyEverywhere(Object& object);

  /// Shows the on-screen button with that tag and directs its touches. A missing one is ignored.
  static void AssignGUIbutton(Name buttonTag, Ref<Object> eventTarget);
  static void ReleaseGUIbutton(Name buttonTag);

  /// A label on the overlay. The style keeps the fill colour.
  static void DrawOutline(Rect rect, std::string_view text, TextStyle& style, Color outline,
                          Color fill);
  static float KineticEnergy(const Body& body);  ///< J

  static void OpenCustomerSupport();
  static void OpenWebSite();
  static void OpenFacebookPage();
  static void OpenAppStoreURL();
  static void OpenAppStoreURL_FULL();
};

}  // namespace skyrend
