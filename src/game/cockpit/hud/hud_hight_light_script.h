#pragma once

#include "engine/core.h"
#include "engine/render/font.h"
#include "game/core/controls/cover_switches.h"

namespace skyrend {

class Texture;

/// Draws a mark with its range over each unit of some layers or, without a picture, its name and
/// health.
class HUDHightLightScript final : public Component, public HudCover {
 public:
  static inline float radarRadiusFactor = 1;  ///< set by the control mode

  LayerMask layerMask = 0;
  float radarRadius = 100000;  ///< m
  float minRadius = 0;         ///< m; nearer units get no mark
  std::shared_ptr<Texture> texture;
  float markSize = 24;  ///< canvas units
  Color markColor = colors::kBlue;
  std::string objectTag;  ///< empty, "ShowAll" or a tag
  std::string distanceUnit = "nm";
  float distanceConvertionFactor = kMetresToNauticalMiles;
  float updateTime = 2;       ///< s between searches
  bool calcDistance = false;  ///< write the range, and heed minRadius
  bool isDot = false;         ///< the plain mark that is left under the no-HUD rule
  bool HUD_active = true;

  void DisableHUDs() { HUD_active = false; }
  void EnableHUDs() { HUD_active = true; }
  /// Whether a mark of any HUD was drawn over the unit in this picture or the one before, so that
  /// nothing else need point at it, whichever is drawn first.
  static bool marked(const Object& unit);
  /// The units that a mark of any HUD was drawn over in this picture so far.
  static std::vector<const Object*> markedInThisPicture() { return drawn().units; }

 private:
  struct Unit {
    Ref<Object> object;
    std::string owner = {};
    std::optional<float> health = {};  ///< %
  };

  void onStart() override;
  void onOverlay() override;
  void SlowUpdate();
  struct Mark {
    const Object* unit;
    Vec2 point;    ///< pixels: where the unit is, or the edge it is kept to
    Rect picture;  ///< pixels
    std::string text;
    Vec2 textAt;  ///< pixels: the point under which the text hangs
  };
  struct Drawn {
    std::vector<Rect> labels, pictures;  ///< pixels, in this overlay pass
    std::vector<const Object*> units;    ///< that have a mark, in this overlay pass
  };
  static Drawn& drawn();
  /// What was drawn in this overlay pass or the one before; nothing of older ones.
  static Drawn& drawnIn(std::int64_t pass);

  /// Where the unit's mark goes, clear of the controls, if it has one.
  std::optional<Mark> place(const Unit& unit, Vec2 point, float range) const;
  /// Where a text that hangs under `point` keeps clear of the reticles and arrows, of its mark's
  /// picture, of what the other highlighters drew, and still of the controls.
  Vec2 besideReticles(Vec2 point, const std::string& text, const Rect& picture) const;
  /// The label of the mark on the unit at `unit`, unless it would run into the text or the picture
  /// of another mark; whether it was written.
  bool write(Vec2 point, const std::string& text, Vec2 unit);
  static Rect textRect(Vec2 point);
  TextStyle textStyle() const;

  std::vector<Unit> units_;
  Ref<Object> loadingPanel_;
};

}  // namespace skyrend
