/*
 * Turns the sizes of a box's children into slots, in a line across, a line down or a grid. Row and
 * Column build a list of lengths along their axis, one per child in the order of flow() and with
 * margins included; shareOut deals spare room to the growing ones, and lineUp makes the slots.
 * Grid needs neither, since its cells share one width. Row and Grid find their content height by
 * the same steps that place the children.
 */
#include "engine/ui/layouts.h"

#include <numeric>

#include "engine/core.h"

namespace skyrend {
namespace {

float sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.f);
}

float heightInCell(Box& box, float cellWidth) {
  return box.heightAt(box.widthWithin(cellWidth)) + box.margin.total().y;
}

}  // namespace

COMPONENT(Layout, BASE(Box), FIELDS(gap, justify));
COMPONENT(Row, BASE(Layout));
COMPONENT(Column, BASE(Layout));
COMPONENT(Grid, BASE(Layout), FIELDS(columns));

void Layout::layoutInputs(LayoutInputs& inputs) const {
  Box::layoutInputs(inputs);
  inputs.add(gap);
  inputs.add(justify);
}

float Layout::gapsBetween(std::size_t count) const {
  return count > 1 ? spacing() * static_cast<float>(count - 1) : 0;
}

void Layout::shareOut(std::vector<float>& lengths, float room) const {
  float shares = 0;
  for (const Box* child : flow()) shares += child->grow;
  const float spare = room - gapsBetween(lengths.size()) - sum(lengths);
  if (shares <= 0 || spare <= 0) return;
  // With room 300, a gap of 10, lengths 50 and 0 and `grow` 1 and 3, the spare 240 splits into 60
  // and 180, giving 110 and 180.
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] += spare * flow()[i]->grow / shares;
}

std::vector<Box::Slot> Layout::lineUp(std::vector<float> lengths, int axis, Vec2 innerSize) const {
  const std::size_t count = lengths.size();
  // Not below 0, so children that are too long start at the near edge whatever `justify` says.
  // Once shareOut has filled the room, `justify` changes nothing.
  const float spare = std::max(0.f, innerSize[axis] - gapsBetween(count) - sum(lengths));
  float step = spacing();
  // Three children of 50 in 300 with a gap of 10 leave 130 spare, so the step is 10 + 65 and they
  // start at 0, 125 and 250.
  if (justify == Justify::Spread && count > 1) step += spare / static_cast<float>(count - 1);

  Vec2 corner;
  corner[axis] = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
  std::vector<Slot> slots;
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 size = innerSize;
    size[axis] = lengths[i];
    slots.push_back({flow()[i], {corner.x, corner.y, size.x, size.y}});
    corner[axis] += lengths[i] + step;
  }
  return slots;
}

float Row::contentWidth() {
  float total = gapsBetween(flow().size());
  for (Box* child : flow()) total += child->naturalWidth() + child->margin.total().x;
  return total;
}

std::vector<float> Row::widthsWithin(float room) {
  std::vector<float> widths;
  float yielding = 0;
  const auto yields = [](const Box& child) { return child.width.automatic() && child.grow <= 0; };
  for (Box* child : flow()) {
    // A growing child without a given width starts from its margins alone, so the room is divided
    // by `grow` and not by content.
    const float own = child->grow > 0 ? 0 : child->naturalWidth();
    const float margins = child->margin.total().x;
    widths.push_back(child->width.resolve(room - margins).value_or(own) + margins);
    if (yields(*child)) yielding += widths.back();
  }
  const float excess = sum(widths) + gapsBetween(widths.size()) - room;
  for (std::size_t i = 0; i < widths.size() && excess > 0 && yielding > 0; ++i) {
    // A given 150 and an automatic 100 in a room of 200 without gaps exceed it by 50, which halves
    // the automatic one. If the excess is more than can yield, the factor stops at 0 and the row
    // still overflows.
    if (yields(*flow()[i])) widths[i] *= clamp01(1 - excess / yielding);
  }
  shareOut(widths, room);
  return widths;
}

float Row::contentHeight(float innerWidth) {
  const std::vector<float> widths = widthsWithin(innerWidth);
  float highest = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    Box& child = *flow()[i];
    const Vec2 margins = child.margin.total();
    highest = std::max(highest, child.heightAt(widths[i] - margins.x) + margins.y);
  }
  return highest;
}

std::vector<Box::Slot> Row::arrange(Vec2 innerSize) {
  return lineUp(widthsWithin(innerSize.x), 0, innerSize);
}

float Column::contentHeight(float innerWidth) {
  float total = gapsBetween(flow().size());
  for (Box* child : flow()) total += heightInCell(*child, innerWidth);
  return total;
}

// Nothing shrinks here, unlike in a row: a column that is too high runs past its end, and
// ScrollList relies on that.
std::vector<Box::Slot> Column::arrange(Vec2 innerSize) {
  std::vector<float> heights;
  for (Box* child : flow()) {
    const float margins = child->margin.total().y;
    if (const auto given = child->height.resolve(innerSize.y - margins)) {
      heights.push_back(*given + margins);
    } else {
      heights.push_back(child->grow > 0 ? margins : heightInCell(*child, innerSize.x));
    }
  }
  shareOut(heights, innerSize.y);
  return lineUp(std::move(heights), 1, innerSize);
}

void Grid::layoutInputs(LayoutInputs& inputs) const {
  Layout::layoutInputs(inputs);
  inputs.add(columns);
}

float Grid::contentWidth() {
  const int count = std::max(columns, 1);
  return Box::contentWidth() * static_cast<float>(count) + gapsBetween(count);
}

float Grid::contentHeight(float innerWidth) {
  // arrange does not read the height, hence the 0. The cells of a line are equally high, so the
  // bottom of the last slot is the grid's.
  const std::vector<Slot> slots = arrange({innerWidth, 0});
  return slots.empty() ? 0 : slots.back().rect.y + slots.back().rect.height;
}

std::vector<Box::Slot> Grid::arrange(Vec2 innerSize) {
  // At least one column, or the next line would divide by zero. A width of 310 with three columns
  // and a gap of 5 gives cells of 100.
  const std::size_t perLine = std::max(columns, 1);
  const float cellWidth = (innerSize.x - gapsBetween(perLine)) / static_cast<float>(perLine);
  std::vector<Slot> slots;
  float top = 0;
  for (std::size_t first = 0; first < flow().size(); first += perLine) {
    const auto line = flow().subspan(first, std::min(perLine, flow().size() - first));
    float lineHeight = 0;
    for (Box* child : line) lineHeight = std::max(lineHeight, heightInCell(*child, cellWidth));
    float left = 0;
    for (Box* child : line) {
      slots.push_back({child, {left, top, cellWidth, lineHeight}});
      left += cellWidth + spacing();
    }
    top += lineHeight + spacing();
  }
  return slots;
}

}  // namespace skyrend
