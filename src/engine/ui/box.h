#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

  bool operator==(const Placement&) const = default;
};

/// What decides a box's layout, as bytes to compare with those of its last layout. Too much is
/// harmless (a layout that changes nothing); too little leaves a change unseen.
class LayoutInputs {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void add(const T& value) { std::memcpy(claim(sizeof value), &value, sizeof value); }
  /// Empty ones are all alike, whatever their unused room holds.
  template <class T>
  void add(const std::optional<T>& value) {
    add(value.has_value());
    if (value) add(*value);
  }
  void add(std::string_view text) {
    add(text.size());
    std::memcpy(claim(text.size()), text.data(), text.size());
  }

  std::string_view bytes() const { return {bytes_.data(), used_}; }
  void clear() { used_ = 0; }

 private:
  // Each box's inputs are taken each frame, a few bytes at a time: the room grows to the largest
  // and stays, and a value of known size is copied in place.
  char* claim(std::size_t size) {
    if (used_ + size > bytes_.size()) [[unlikely]] {
      bytes_.resize(std::max(2 * bytes_.size(), used_ + size));
    }
    char* const place = bytes_.data() + used_;
    used_ += size;
    return place;
  }

  std::string bytes_;
  std::size_t used_ = 0;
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
  /// What has changed below it since its last layout.
  enum class Change {
    None,
    Inputs,  ///< only what decides sizes and places; marked, so that `placeAgain` finds it
    Boxes,   ///< which boxes there are, or which are drawn: it takes `gather` and `place`
  };

  /// Finds the boxes below it; the first step of a layout.
  void gather();
  /// Lays out it and all below it, and lists them back to front.
  void place(Placement placement, std::vector<Ref<Box>>& order);
  /// Compares what decides its layout and that of all below it with their last layout.
  Change review();
  /// Lays out again, of it and all below it, only those that `review` marked or whose room
  /// moved; the same boxes keep the same order. False if one came to be drawn or left out (its
  /// scale reached zero or left it), which only `place` can list.
  bool placeAgain(Placement placement);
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
  /// Adds all that `contentWidth`, `contentHeight` and `arrange` read of it, apart from its
  /// children, and whatever they read that may change; a widget adds its own to its base's.
  virtual void layoutInputs(LayoutInputs& inputs) const;

  const Style& currentStyle() const;
  Insets insets() const { return padding.value_or(look().padding); }
  /// The children that take part in its layout.
  std::span<Box* const> flow() const { return flow_; }
  /// Its rectangle without the padding, in pixels.
  Rect innerRect() const;
  Color faded(Color color) const { return color.withAlpha(color.a * placement_.opacity); }

 private:
  /// Where `review` has got to among the boxes that its last `gather` found.
  struct Walk {
    std::size_t child = 0;
    std::size_t inFlow = 0;
  };

  void gatherBelow(const Object& parent);
  bool sameBoxesBelow(const Object& parent, Walk& walk) const;
  /// Takes its inputs as they are now; true if they differ from those of its last layout.
  bool noteInputs();
  bool placeAll(Placement placement, std::vector<Ref<Box>>* order);
  Rect anchoredIn(Rect slot, Vec2 whole);
  Placement placementOf(const Box& child, Rect rect) const;

  mutable Style defaultStyle_;
  Placement placement_;
  std::vector<Box*> children_;  ///< as the last `gather` found them, as are the three below
  std::vector<Box*> flow_;
  std::optional<float> naturalWidth_;
  std::optional<Vec2> measured_;  ///< the last width asked about, and the height at it

  // What its last layout was made of. While nothing of it changes, neither does the layout, and
  // the three above it stay good.
  std::string inputs_;     ///< as `layoutInputs` gave them
  Style inputsStyle_;      ///< keeps the looks alive whose addresses `inputs_` holds
  Placement given_;        ///< by its parent
  bool gathered_ = false;  ///< has been through `gather`
  bool listed_ = false;    ///< enabled then, and so among the boxes drawn
  bool stale_ = true;      ///< it, or one below it, changed since it was placed
};

}  // namespace skyrend
