/*
 * Draws national markings in a unit frame, where the requested radius is 1 and negative y is up.
 * The entry point moves and scales the painter, draws the nation's shapes and restores the painter
 * for its caller. Shapes go down from back to front, each leaving a rim of the one beneath, so
 * their order matters.
 */
#include "builders/geometry/insignia.h"

#include "engine/render/painter.h"

namespace skyrend {
namespace {

using namespace paints;

void star(Painter& painter, float radius, Color color) {
  constexpr float kWaist = 0.382f;
  std::array<Vec2, 10> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const float angle = 36 * static_cast<float>(i);
    // Even corners are the points, starting with the top one; at this waist the edges on either
    // side of a point line up with those across the star.
    corners[i] = Vec2(sinDeg(angle), -cosDeg(angle)) * radius * (i % 2 == 0 ? 1 : kWaist);
  }
  painter.polygon(corners, color);
}

void barCross(Painter& painter, float halfWidth, Color color) {
  painter.fill({-1, -halfWidth, 2, 2 * halfWidth}, color);
  painter.fill({-halfWidth, -1, 2 * halfWidth, 2}, color);
}

void starAndBars(Painter& painter) {
  painter.fill({-1.75f, -0.34f, 3.5f, 0.62f}, kBlue);
  // Inset by 0.1 on each side, which leaves the blue as a border. The bars reach well outside the
  // unit circle.
  painter.fill({-1.65f, -0.24f, 3.3f, 0.42f}, kWhite);
  painter.circle({}, 0.92f, kBlue);
  star(painter, 0.82f, kWhite);
}

void roundel(Painter& painter, bool full) {
  if (full) painter.circle({}, 1, kYellow);
  painter.circle({}, full ? 0.84f : 1, kBlue);
  if (full) painter.circle({}, 0.52f, kWhite);
  painter.circle({}, full ? 0.26f : 0.4f, kRed);
}

}  // namespace

void paintInsignia(Painter& painter, Nation nation, Vec2 centre, float radius, InsigniaForm form) {
  const bool full = form == InsigniaForm::Full;
  painter.save();
  painter.translate(centre);
  painter.scale(Vec2(radius));
  switch (nation) {
    case Nation::Usa: starAndBars(painter); break;
    case Nation::Britain: roundel(painter, full); break;
    case Nation::Germany:
      barCross(painter, full ? 0.47f : 0.38f, kBlack);
      // All three crosses reach 1, so the rims show along the arms but not across their ends.
      barCross(painter, full ? 0.42f : 0.33f, kWhite);
      barCross(painter, 0.23f, kBlack);
      break;
    case Nation::Japan:
      if (full) painter.circle({}, 1, kWhite);
      painter.circle({}, full ? 0.88f : 1, kRed);
      break;
    case Nation::Soviet:
      star(painter, 1.2f, kWhite);
      star(painter, full ? 0.96f : 1.06f, kRed);
      break;
  }
  painter.restore();
}

}  // namespace skyrend
