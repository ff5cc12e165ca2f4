/*
 * Lays out and draws the rectangles of the UI. `gather` collects the boxes below and drops cached
 * sizes; `place` then walks down, asking each box for its slots, fitting each child into its own
 * and listing the enabled ones parent first. On later passes `review` compares the tree and its
 * inputs with what was noted, and `placeAgain` redoes only what is stale or was offered another
 * placement. Sizes are worked out in canvas units, while a `Placement` is in pixels from the top
 * left.
 */
#include "engine/ui/box.h"

#include "engine/core.h"
#include "engine/device/screen.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painting.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"

namespace skyrend {
namespace {

Rect overlap(Rect a, Rect b) {
  const Vec2 low = glm::max(a.corner(), b.corner());
  // Held at or above `low`, so rectangles that do not meet give an empty one, not a negative size:
  // spans 0 to 10 and 20 to 30 give low 20, high 20, width 0.
  const Vec2 high = glm::max(low, glm::min(a.corner() + a.size(), b.corner() + b.size()));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

COMPONENT(Box,
          FIELDS(style, anchor, width, height, grow, margin, padding, fill, floating, clip, opacity,
                 interactive, solid),
          ORDER(-1000));
COMPONENT(PointerEvents, FIELDS(onPress, onRelease));

Length Length::share(float fraction) {
  Length length(fraction);
  length.kind_ = Kind::Share;
  return length;
}

// A share without a whole stays empty, so callers fall back to the content's size as for an
// automatic length. "50%" is read as 0.5 and gives 100 of a whole of 200.
std::optional<float> Length::resolve(std::optional<float> whole) const {
  if (kind_ == Kind::Units) return amount_;
  if (kind_ == Kind::Share && whole) return amount_ * *whole;
  return std::nullopt;
}

void Length::read(const Node& node, Object* /*owner*/) {
  const std::string& text = node.text();
  if (text == "auto") {
    *this = {};
  } else if (text.ends_with('%')) {
    const auto percent = parseFloat(text.substr(0, text.size() - 1));
    if (!percent) node.fail("expected a percentage");
    *this = share(*percent / 100);
  } else {
    *this = node.as<float>();
  }
}

Rect Box::screenRect() const {
  theSystem<UiSystem>().layOutOnce();
  const Rect rect = placement_.rect;
  // Turns y from the top into y from the bottom: on a screen 720 high, a box at y 100 with height
  // 50 starts at 720 - 100 - 50 = 570.
  return {rect.x, Screen::size().y - rect.y - rect.height, rect.width, rect.height};
}

Vec2 Box::size() const {
  // This comes before `scale` is read, since `screenRect` may run the layout that sets it.
  const Vec2 pixels = screenRect().size();
  return placement_.scale > 0 ? pixels / placement_.scale : Vec2();
}

Vec2 Box::toLocal(Vec2 screenPosition) const {
  const Vec2 pixels = screenPosition - screenRect().center();
  return placement_.scale > 0 ? pixels / placement_.scale : Vec2();
}

const Style& Box::currentStyle() const {
  if (style) return style;
  if (!defaultStyle_) defaultStyle_ = Style::named(defaultStyle());
  return defaultStyle_;
}

Rect Box::innerRect() const {
  const Insets units = insets();
  const float scale = placement_.scale;
  return Insets{units.left * scale, units.top * scale, units.right * scale, units.bottom * scale}
      .inside(placement_.rect);
}

void Box::gather() {
  children_.clear();
  flow_.clear();
  naturalWidth_.reset();
  measured_.reset();
  gatherBelow(object());
  noteInputs();
  gathered_ = true;
  listed_ = enabled();
  stale_ = true;
}

// An object without a box is looked through, so boxes below it become children of this one. An
// inactive object is left out with all below it, and so is a canvas, which is the root of its own
// layout.
void Box::gatherBelow(const Object& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    const Object& child = parent.child(i);
    if (!child.active()) continue;
    Box* box = child.get<Box>().get();
    if (!box) {
      gatherBelow(child);
    } else if (&box->type() != registeredType<Canvas>) {
      children_.push_back(box);
      if (!box->floating) flow_.push_back(box);
      box->gather();
    }
  }
}

Box::Change Box::review() {
  if (!gathered_ || enabled() != listed_) return Change::Boxes;
  Walk walk;
  // Must precede any use of `children_`: its pointers may outlive their boxes, and this compares
  // them with the live ones without following them. The counts catch boxes that went missing at
  // the end of the walk.
  if (!sameBoxesBelow(object(), walk) || walk.child != children_.size() ||
      walk.inFlow != flow_.size()) {
    return Change::Boxes;
  }
  bool changed = false;
  for (Box* child : children_) {
    const Change below = child->review();
    if (below == Change::Boxes) return below;
    changed = changed || below == Change::Inputs;
  }
  // `noteInputs` stands first so that it runs even when a child has changed; otherwise the new
  // inputs would go unrecorded. A change below marks this box too, as its size may depend on the
  // child's.
  changed = noteInputs() || changed;
  if (!changed) return Change::None;
  stale_ = true;
  naturalWidth_.reset();
  measured_.reset();
  return Change::Inputs;
}

// Walks as `gatherBelow` does, comparing instead of collecting. A box that has taken the place of
// one that is gone has not been gathered, even where it lies at the same address.
bool Box::sameBoxesBelow(const Object& parent, Walk& walk) const {
  for (int i = 0; i < parent.childCount(); ++i) {
    const Object& child = parent.child(i);
    if (!child.active()) continue;
    const Box* box = child.get<Box>().get();
    if (!box) {
      if (!sameBoxesBelow(child, walk)) return false;
    } else if (&box->type() != registeredType<Canvas>) {
      if (walk.child == children_.size() || children_[walk.child++] != box) return false;
      const bool wasInFlow = walk.inFlow < flow_.size() && flow_[walk.inFlow] == box;
      // Equal means that `floating` has flipped since the last `gather`: the box was in the flow
      // and now floats, or the reverse. The slots would then no longer match.
      if (wasInFlow == box->floating) return false;
      if (wasInFlow) ++walk.inFlow;
    }
  }
  return true;
}

bool Box::noteInputs() {
  static LayoutInputs now;  // the UI's thread alone lays out; kept, so that a frame allocates none
  now.clear();
  layoutInputs(now);
  if (now.bytes() == inputs_) return false;
  inputs_ = now.bytes();
  // Held along with the bytes: if the old style were freed, a new look could take its address and
  // pass for unchanged.
  inputsStyle_ = currentStyle();
  return true;
}

// `fill` and `solid` are absent because no size or place depends on them, and `floating` because
// `sameBoxesBelow` checks it.
void Box::layoutInputs(LayoutInputs& inputs) const {
  // The look stands for the style and its state (hovered, pressed, greyed, lit): padding, least
  // size, text size and gap.
  inputs.add(&look());
  inputs.add(anchor);
  inputs.add(width);
  inputs.add(height);
  inputs.add(grow);
  inputs.add(margin);
  inputs.add(padding);
  inputs.add(clip);
  inputs.add(opacity);
  inputs.add(interactive);
  const Object& holder = object();
  const Vec3 position = holder.localPosition();
  const Quat rotation = holder.localRotation();
  const Vec3 scale = holder.localScale();
  inputs.add(std::array{position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                        rotation.w, scale.x, scale.y, scale.z});
}

float Box::naturalWidth() {
  if (const auto given = width.resolve()) return *given;
  if (!naturalWidth_) {
    naturalWidth_ = std::max(contentWidth() + insets().total().x, look().minSize.x);
  }
  return *naturalWidth_;
}

float Box::heightAt(float outerWidth) {
  if (const auto given = height.resolve()) return *given;
  // Only the last width is remembered. With insets of 20 across and 10 down, a width of 200 leaves
  // the content 180; if that needs a height of 40, the result is 50, or the look's least height if
  // greater.
  if (!measured_ || measured_->x != outerWidth) {
    const Vec2 around = insets().total();
    const float needed = contentHeight(std::max(0.f, outerWidth - around.x)) + around.y;
    measured_ = Vec2(outerWidth, std::max(needed, look().minSize.y));
  }
  return measured_->y;
}

// Margins come off before a share is taken: room 300 with margins of 20 makes "50%" 140. A width
// given in units is not cut to the room.
float Box::widthWithin(float room) {
  const float free = std::max(0.f, room - margin.total().x);
  if (const auto given = width.resolve(free)) return *given;
  return anchor == Anchor::Fill ? free : std::min(free, naturalWidth());
}

float Box::contentWidth() {
  float widest = 0;
  for (Box* child : flow_) {
    widest = std::max(widest, child->naturalWidth() + child->margin.total().x);
  }
  return widest;
}

float Box::contentHeight(float innerWidth) {
  float highest = 0;
  for (Box* child : flow_) {
    const float needed = child->heightAt(child->widthWithin(innerWidth));
    highest = std::max(highest, needed + child->margin.total().y);
  }
  return highest;
}

// `placeAll` takes these slots in step with the children that do not float, so an override must
// return one for each box of `flow()`, in the same order.
std::vector<Box::Slot> Box::arrange(Vec2 innerSize) {
  std::vector<Slot> slots;
  for (Box* child : flow_) slots.push_back({child, {0, 0, innerSize.x, innerSize.y}});
  return slots;
}

Rect Box::anchoredIn(Rect slot, Vec2 whole) {
  const Rect room = margin.inside(slot);
  const Vec2 shared = whole - margin.total();
  const bool fills = anchor == Anchor::Fill;

  Vec2 size;
  // Width is settled first, as the height may depend on it. Shares refer to the whole content
  // area, not to the slot, and only automatic sizes are held within the room.
  size.x =
      width.resolve(shared.x).value_or(fills ? room.width : std::min(room.width, naturalWidth()));
  size.y = height.resolve(shared.y).value_or(fills ? room.height
                                                   : std::min(room.height, heightAt(size.x)));
  // The anchor divides the room left over: 100 wide, a size of 40 and an anchor point of 0.5 start
  // 30 in. A size of 140 starts at -20, reaching out on both sides.
  const Vec2 corner = room.corner() + (room.size() - size) * anchorPoint(anchor);
  return {corner.x, corner.y, size.x, size.y};
}

Placement Box::placementOf(const Box& child, Rect rect) const {
  const Object& holder = child.object();
  const Vec2 shift(holder.localPosition().x, -holder.localPosition().y);
  // Scaling is about the centre. At 2 pixels per unit, a 100 by 50 rectangle at the content's
  // corner is centred 100, 50 pixels from it; a local scale of 0.5 makes it 100 by 50 pixels,
  // starting at 50, 25.
  const Vec2 center = innerRect().corner() + (rect.center() + shift) * placement_.scale;
  const Vec2 stretch = glm::abs(Vec2(holder.localScale())) * placement_.scale;
  const Vec2 size = rect.size() * stretch;

  Placement placed = placement_;
  placed.rect = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  placed.scale = stretch.y;
  if (clip) placed.clip = overlap(placement_.clip, placement_.rect);
  if (holder.localRotation() != Quat()) placed.angle += holder.localEuler().z;
  return placed;
}

void Box::place(Placement placement, std::vector<Ref<Box>>& order) { placeAll(placement, &order); }

bool Box::placeAgain(Placement placement) {
  // Compared with `given_`, not `placement_`, which already has the box's own opacity and
  // interactivity worked in.
  if (!stale_ && placement == given_) return true;
  return placeAll(placement, nullptr);
}

/// With an order to list them in, all of them; without, as `placeAgain`.
bool Box::placeAll(Placement placement, std::vector<Ref<Box>>* order) {
  const bool wasShown = placement_.scale > 0;
  given_ = placement;
  stale_ = false;
  placement_ = placement;
  placement_.opacity *= clamp01(opacity);
  placement_.interactive &= interactive;
  const bool shown = placement_.scale > 0;
  // After false the tree is only partly placed, and the list of drawn boxes no longer fits, so a
  // full `place` has to follow.
  if (!order && shown != wasShown) return false;
  if (!shown) return true;
  // Listed before its children, so that they come later and lie on top. A disabled box is skipped
  // here but still places them.
  if (order && enabled()) order->emplace_back(this);

  const Vec2 innerSize = innerRect().size() / placement_.scale;
  const std::vector<Slot> slots = arrange(innerSize);
  auto slot = slots.begin();
  for (Box* child : children_) {
    const Rect room = child->floating ? Rect{0, 0, innerSize.x, innerSize.y} : (slot++)->rect;
    const Placement offered = placementOf(*child, child->anchoredIn(room, innerSize));
    if (order) {
      child->placeAll(offered, order);
    } else if (!child->placeAgain(offered)) {
      return false;
    }
  }
  return true;
}

bool Box::paintsBackground() const { return fill.value_or(look().fill).a * placement_.opacity > 0; }

bool Box::opaque() const {
  constexpr float kSeenThrough = 0.9f;  // of full cover, below which the eye still reads a text
  const Look& looks = look();
  const float fillCover = fill.value_or(looks.fill).a;
  const float fadeCover = fill || !looks.fade ? fillCover : std::min(fillCover, looks.fade->a);
  return fadeCover * placement_.opacity >= kSeenThrough;
}

bool Box::stopsPointer() const {
  // Comes before `solid`, so a box that is both invisible and not interactive lets the pointer
  // through even where `solid` is true.
  if (placement_.opacity <= 0 && !placement_.interactive) return false;
  if (solid) return *solid;
  if (fill.value_or(look().fill).a * placement_.opacity > 0) return true;
  return std::ranges::any_of(object().components(), [](const auto& component) {
    return component->enabled() && dynamic_cast<PointerListener*>(component.get());
  });
}

void Box::draw(Painter& painter) {
  const Look& shown = look();
  const Vec2 corner = glm::round(placement_.rect.corner());
  // Rounds the far edge, not the size, so that neighbours sharing an edge still meet: from 10.4
  // with width 20.4 it spans 10 to 31, and a box starting at 30.8 also begins at 31.
  const Vec2 size = glm::round(placement_.rect.corner() + placement_.rect.size()) - corner;
  const Rect rect{corner.x, corner.y, size.x, size.y};
  const float scale = placement_.scale;
  const Color ground = faded(fill.value_or(shown.fill));
  if (ground.a > 0 || shown.border.a > 0) {
    // At least one pixel, so that a thin border stays visible at small scales.
    const float border = shown.border.a > 0 ? std::max(1.f, shown.borderWidth * scale) : 0;
    painter.box(rect, {.fill = ground,
                       .fillEnd = shown.fade ? std::optional(faded(*shown.fade)) : std::nullopt,
                       .horizontal = shown.fadeAcross,
                       .radius = shown.radius * scale,
                       .border = border,
                       .borderColor = faded(shown.border)});
  }
  constexpr float kStripeWidth = 4;
  paintPlate(painter, {rect.x, rect.y, kStripeWidth * scale, rect.height}, 0, faded(shown.stripe));
}

}  // namespace skyrend
