/*
 * Builds bands that face the camera from knots, which are world positions with a fraction along
 * the band. LineRenderer derives its knots from given points, TrailRenderer from timed marks that
 * onLateFrame adds and drops. Both pass them to boundsOf for culling and to submitKnots, which
 * widens each knot into two vertices of the list's scratch mesh. Knots are worked out afresh for
 * each call, so bounds and picture follow the object's present position.
 */
#include "engine/render/ribbons.h"

#include "engine/content/registration.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"

namespace skyrend {

COMPONENT(Ribbon, BASE(Renderer), FIELDS(startWidth, endWidth, startColor, endColor, minPixels));
COMPONENT(LineRenderer, BASE(Ribbon), FIELDS(points, worldSpace));
// After the game's components, so that it marks where its object has got to.
COMPONENT(TrailRenderer, BASE(Ribbon), FIELDS(time, spacing, emitting), ORDER(1000));

std::shared_ptr<Material> Ribbon::plainMaterial() const {
  return Library<Material>::get("materials/Line");
}

Bounds Ribbon::boundsOf(std::span<const Knot> knots) const {
  Bounds bounds;
  for (const Knot& knot : knots) bounds.include(knot.position, std::max(startWidth, endWidth));
  return bounds;
}

// Seen from behind, a band has no length.
void Ribbon::addHead(Mesh& mesh, const DrawList& list, Vec3 position) const {
  constexpr int kCorners = 6;
  // minPixels bounds the radius here but the whole width in submitKnots, so a far head is twice as
  // wide as its band.
  const float radius = std::max(startWidth / 2, minPixels * list.pixelSizeAt(position));
  const Quat facing = lookRotation(position - list.eye());
  // The centre takes the middle of the texture's height and the corners its edge, as across the
  // band, so soft edges fade outwards here too.
  const std::uint32_t centre = mesh.add({position, kUp, {0, 0.5f}, startColor});
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 360.f * i / kCorners;
    mesh.add(
        {position + facing * Vec3(sinDeg(angle), cosDeg(angle), 0) * radius, kUp, {}, startColor});
    // Corner i + 1 is named before the next turn adds it. For i = 5 the modulo leads back to
    // corner 0 and closes the hexagon.
    mesh.addTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % kCorners);
  }
}

void Ribbon::submitKnots(DrawList& list, std::span<const Knot> knots) {
  // A single knot gives no direction to run in, so fewer than two draw nothing.
  if (knots.size() < 2 || !list.wants(boundsOf(knots))) return;
  Mesh& mesh = list.scratch();
  for (std::size_t i = 0; i < knots.size(); ++i) {
    const auto [position, along] = knots[i];
    // Runs from the knot before to the knot after, held at the ends: of four knots, knot 2 uses 3
    // minus 1, and knot 3 uses 3 minus 2.
    const Vec3 tangent =
        knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
    const float width =
        std::max(blend(startWidth, endWidth, along), minPixels * list.pixelSizeAt(position));
    // At right angles to both the band and the line of sight, which is what turns the flat side to
    // the eye.
    const Vec3 aside = normalized(cross(tangent, position - list.eye())) * (width / 2);
    const Color color = blend(startColor, endColor, along);
    mesh.add({position - aside, kUp, {along, 0}, color});
    mesh.add({position + aside, kUp, {along, 1}, color});
  }
  // One row of two vertices for each knot. The head comes afterwards, so that its vertices stay
  // out of this grid.
  mesh.joinGrid(2, static_cast<int>(knots.size()));
  if (minPixels > 0) addHead(mesh, list, knots.front().position);
  list.addScratch(shownMaterial());
}

std::vector<Ribbon::Knot> LineRenderer::knots() const {
  std::vector<Knot> knots;
  // Fractions go by index, not by length: five points give 0, 0.25, 0.5, 0.75 and 1. The inner max
  // keeps the divisor at 1 for one point or none.
  const float step = 1 / std::max(static_cast<float>(points.size()) - 1, 1.f);
  for (const Vec3 point : points) {
    knots.push_back({worldSpace ? point : object().pointToWorld(point),
                     static_cast<float>(knots.size()) * step});
  }
  return knots;
}

void LineRenderer::shift(Vec3 offset) {
  // Points in object space already move with their object; shifting them as well would move them
  // twice.
  if (!worldSpace) return;
  for (Vec3& point : points) point += offset;
}

void TrailRenderer::onDisable() {
  Renderer::onDisable();
  // Otherwise the band would stretch from the old place to the new one when the trail is enabled
  // again elsewhere.
  clear();
}

void TrailRenderer::onLateFrame() {
  // One mark that is too old stays, for the tail to slide towards its successor.
  const double oldest = Clock::precise() - time;
  // Counts the marks whose successor is also too old. With time 1 and ages 3, 2 and 0.5, only the
  // first goes; the last mark of all is never dropped here.
  std::size_t expired = 0;
  while (expired + 1 < marks_.size() && marks_[expired + 1].time <= oldest) ++expired;
  marks_.erase(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(expired));

  const Vec3 here = object().position();
  if (emitting && (marks_.empty() || distance(marks_.back().position, here) >= spacing)) {
    marks_.push_back({here, Clock::precise()});
  }
}

std::vector<Ribbon::Knot> TrailRenderer::knots() const {
  std::vector<Knot> knots;
  // The live position closes the gap to the newest mark, which may be up to `spacing` behind.
  // Without emitting, the band starts at that mark and comes away from the object.
  if (emitting) knots.push_back({object().position(), 0});
  for (std::size_t i = marks_.size(); i-- > 0;) {
    Knot knot{marks_[i].position, static_cast<float>(Clock::precise() - marks_[i].time) / time};
    if (!knots.empty()) {
      const Knot& newer = knots.back();
      // A repeated position would add no length, and once a knot has reached 1 the band has ended,
      // so older marks are passed over.
      if (knot.position == newer.position || newer.along >= 1) continue;
      // Cuts the last stretch at the age limit: between 0.8 and 1.3 the tail lies 0.4 of the way
      // to the older mark, so it slides and does not jump.
      knot.position = blend(newer.position, knot.position, fractionOf(newer.along, knot.along, 1));
    }
    knots.push_back({knot.position, std::min(knot.along, 1.f)});
  }
  return knots;
}

void TrailRenderer::shift(Vec3 offset) {
  for (Mark& mark : marks_) mark.position += offset;
}

}  // namespace skyrend
