#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/theme.h"

namespace skyrend {

class Painter;

/// A width or a height: canvas units, a share of the parent ("50%"), or what the content needs.
class Length {
 public:
  Length() = default;
  Length(float units) : kind_(Kind::Units), amount_(units) {}
  static Length share(float fraction);

  bool automatic() const { return kind_ == Kind::Automatic; }
  /// Empty if it is automatic, or a share of a whole that is not known.
  std::optional<float> resolve(std::optional<float> whole = {}) const;
  void read(const Node& node, Object* owner);

 private:
  enum class Kind { Automatic, Units, Share };

  Kind kind_ = Kind::Automatic;
  float amount_ = 0;
};

/// Where a box came to lie, and what it inherits. Pixels, from the top left.
struct Placement {
  Rect rect;
  Rect clip;
  float scale = 1;  ///< pixels per canvas unit
  float angle = 0;  ///< degrees, anticlockwise
  float opacity = 1;
  bool interactive = true;
};

/// A rectangle of the UI, and the base of every widget. By itself it draws its style's background
/// and lays its children over one another, each at its anchor. Its object's local position
/// (x right, y up) and scale shift and scale it after layout; a rotation about z turns pictures.
/// Disabled, it keeps its room and its children but is not drawn.
class Box : public Component {
 public:
  Style style;  ///< each kind of widget has a default
  /// Its place in the parent; in a row or column, its place across the line.
  Anchor anchor = Anchor::Fill;
  Length width;
  Length height;
  float grow = 0;  ///< its share of the room left over in a row or column
  Insets margin;
  std::optional<Insets> padding;  ///< in place of the style's
  std::optional<Color> fill;      ///< in place of the style's
  bool floating = false;          ///< placed by its anchor even in a row, column or grid
  bool clip = false;              ///< hides what reaches beyond it
  float opacity = 1;              ///< of it and all below it
  bool interactive = true;        ///< false: it and all below it are greyed and ignore the pointer
  /// Whether it stops the pointer. Unless given, it does if it listens or has a background.
  std::optional<bool> solid;

  /// Pixels from the bottom left, as touches are. Laid out at most once a frame.
  Rect screenRect() const;
  /// In canvas units.
  Vec2 size() const;
  /// A screen position in canvas units from its centre, y up.
  Vec2 toLocal(Vec2 screenPosition) const;

  // For layouts and the UI system.
  const Placement& placement() const { return placement_; }
  float naturalWidth();
  float heightAt(float outerWidth);
  /// Its width when offered that much, margins apart.
  float widthWithin(float room);
  /// Finds the boxes below it; the first step of a layout.
  void gather();
  /// Lays out it and all below it, and lists them back to front.
  void place(Placement placement, std::vector<Ref<Box>>& order);
  bool stopsPointer() const;
  /// Whether it paints a background of its own.
  bool paintsBackground() const;
  /// Whether its background lets nothing that lies behind it show through.
  bool opaque() const;
  virtual void draw(Painter& painter);

 protected:
  /// A child and its rectangle with margins, in canvas units from the content's top left.
  struct Slot {
    Box* box;
    Rect rect;
  };

  virtual std::string_view defaultStyle() const { return "plain"; }
  virtual const Look& look() const { return currentStyle().look(); }
  virtual float contentWidth();
  virtual float contentHeight(float innerWidth);
  virtual std::vector<Slot> arrange(Vec2 innerSize);

  const Style& currentStyle() const;
  Insets insets() const { return padding.value_or(look().padding); }
  /// The children that take part in its layout.
  std::span<Box* const> flow() const { return flow_; }
  /// Its rectangle without the padding, in pixels.
  Rect innerRect() const;
  Color faded(Color color) const { return color.withAlpha(color.a * placement_.opacity); }

 private:
  void gatherBelow(const Object& parent);
  Rect anchoredIn(Rect slot, Vec2 whole);
  Placement placementOf(const Box& child, Rect rect) const;

  mutable Style defaultStyle_;
  Placement placement_;
  std::vector<Box*> children_;  ///< good during one layout, as are the three below
  std::vector<Box*> flow_;
  std::optional<float> naturalWidth_;
  std::optional<Vec2> measured_;  ///< the last width asked about, and the height at it
};

}  // namespace skyrend
