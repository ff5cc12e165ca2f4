/*
 * Draws the small parts that are fixed to vehicles, ships and guns, each from a kind, a size and
 * sometimes a count. `FittingSheet::draw` picks the function for the kind, which fills a
 * `Workpiece` with primitive shapes. Parts given to `paint` carry at most a shade, while those
 * given to `fit` bring a finish of their own. Most are drawn upwards from y = 0, facing +z where
 * they have a front; how much of `size` counts depends on the kind.
 */
#include "builders/metalwork/fitting.h"

namespace skyrend {
namespace {

using namespace finish;

constexpr float kDetailShade = 0.88f;

/// The middles of `count` equal places across a width.
std::vector<float> across(float width, int count) {
  // `evenly` takes a number of steps and returns one value more, so the last is dropped. A width
  // of 2 with a count of 2 gives -0.5, 0.5 and 1.5, of which the first two stay. The count must be
  // at least 1.
  const float pitch = width / static_cast<float>(count);
  std::vector<float> places = evenly((pitch - width) / 2, (pitch + width) / 2, count);
  places.pop_back();
  return places;
}

// Lies along z and rests on y = 0. Its diameter is `size.y`; `size.x` has no effect.
Mesh lyingCylinder(Vec3 size) {
  return rod({0, size.y / 2, -size.z / 2}, {0, size.y / 2, size.z / 2}, size.y / 2, 12);
}

// Round, with `size.x` as its diameter; `size.z` is not used.
void drawHatch(Workpiece& piece, Vec3 size) {
  const float radius = size.x / 2;
  piece.paint(rod({}, kUp * size.y, radius, 14, radius * 0.93f), kDetailShade);
  piece.paint(box({0, size.y, -radius * 0.85f}, {radius, 0.05f, 0.09f}), 0.7f);
  piece.fit(box({0, size.y + 0.02f, radius * 0.5f}, {radius * 0.5f, 0.025f, 0.025f}), kGunMetal);
}

void drawGrille(Workpiece& piece, Vec3 size) {
  piece.fit(box({}, {size.x, 0.03f, size.z}), kShadow);
  // About one slat for every 0.1 m, and at least two: a depth of 0.6 m gets six. Each is 0.05 m
  // wide, so half of the dark plate shows between them.
  for (const float z : across(size.z, std::max(roundToInt(size.z / 0.1f), 2))) {
    piece.paint(box({0, 0.015f, z}, {size.x + 0.02f, 0.03f, 0.05f}), kDetailShade);
  }
}

void drawWindows(Workpiece& piece, Vec3 size, int count) {
  // A pane takes 72% of its place, and the rest is left for frame and gap.
  const Vec3 pane{0.72f * size.x / static_cast<float>(count), size.y, size.z};
  for (const float x : across(size.x, count)) {
    // The frame is wider and taller than the glass but 0.01 m thinner, so the glass stands out 5
    // mm on either face and the surfaces don't coincide. `size.z` must therefore exceed 0.01.
    piece.paint(box({x, size.y / 2, 0}, pane + Vec3(0.07f, 0.07f, -0.01f)), kDetailShade);
    piece.fit(box({x, size.y / 2, 0}, pane), kGlass);
  }
}

void drawLamp(Workpiece& piece, float radius) {
  const Vec3 centre = kUp * (radius * 1.6f);
  piece.paint(rod({}, centre, radius * 0.25f, 5), kDetailShade);
  piece.paint(rod(centre - kForward * radius, centre + kForward * radius * 0.5f, radius * 0.6f, 10,
                  radius));
  // The lens ends at 0.55 of the radius, just in front of the housing's rim at 0.5; level with it,
  // the two would flicker.
  piece.fit(rod(centre, centre + kForward * radius * 0.55f, radius * 0.82f, 10), kLens);
}

void drawShovel(Workpiece& piece, float length) {
  piece.fit(rod({0, 0.03f, -length / 2}, {0, 0.03f, length / 2}, 0.022f, 5), kWood);
  piece.fit(box({0, 0.03f, length * 0.4f}, {0.18f, 0.025f, 0.26f}), kGunMetal);
}

void drawMachineGun(Workpiece& piece, float length) {
  piece.paint(ellipsoid({}, Vec3(0.22f), 8), kDetailShade);
  piece.fit(rod({}, kForward * length, 0.024f, 6), kGunMetal);
}

void drawPedestal(Workpiece& piece, Vec3 size) {
  const float radius = size.x / 2;
  // Pairs of radius and height, from the top down to the foot. `revolve` turns them about z, so
  // the result is tipped by -90 degrees to stand upright.
  const std::vector<Vec2> outline{{0, size.y},
                                  {0.42f * radius, size.y},
                                  {0.42f * radius, 0.8f * size.y},
                                  {0.36f * radius, 0.78f * size.y},
                                  {0.6f * radius, 0.06f * size.y},
                                  {radius, 0.05f * size.y},
                                  {radius, 0}};
  piece.paint(placed(revolve(outline, 16), {}, fromEuler(-90, 0, 0)));
  // Six ribs, at 0 to 300 degrees; going on to 360 would draw the first one twice.
  for (const float angle : evenly(0, 300, 5)) {
    const Mesh rib =
        extrude({{0, 0}, {0.95f * radius, 0}, {0.36f * radius, 0.6f * size.y}}, -0.012f, 0.012f);
    piece.paint(placed(rib, {}, aboutAxis(kUp, angle)), kDetailShade);
  }
}

void drawSeat(Workpiece& piece, Vec3 size) {
  piece.fit(box({0, 0.05f, 0}, {size.x, 0.1f, size.z}), kCanvas);
  piece.fit(box({0, size.y / 2, -size.z / 2}, {size.x, size.y, 0.08f}), kCanvas);
}

void drawSandbags(Workpiece& piece, Vec3 size) {
  constexpr Vec3 kBag{0.66f, 0.24f, 0.4f};
  // Bags are set at 0.85 of their length, so that they overlap: a ring 3 m across takes 17.
  // Courses likewise rise by 0.7 of a bag's height, which makes six for 1 m.
  const int around = roundToInt(kPi * size.x / (0.85f * kBag.x));
  RandomStream random;
  for (int course = 0; course < roundToInt(size.y / (0.7f * kBag.y)); ++course) {
    const Vec3 centre{0, (0.3f + 0.7f * static_cast<float>(course)) * kBag.y, size.x / 2};
    for (int bag = 0; bag < around; ++bag) {
      // Each course is turned by half a bag against the one below, as in brickwork. With 17 bags
      // the spacing is 21.2 degrees and the shift 10.6.
      const float angle = 180.f * static_cast<float>(2 * bag + course) / static_cast<float>(around);
      piece.fit(placed(ellipsoid(centre, kBag, 8), {}, aboutAxis(kUp, angle)),
                kCanvas.scaled(random.range(0.85f, 1.1f)));
    }
  }
}

void drawMast(Workpiece& piece, Vec3 size) {
  // Thickness follows height: a mast of 22 m has a radius of 0.4 m at its foot.
  const float girth = size.y / 55;
  piece.paint(rod({}, kUp * size.y, girth, 6, girth / 3), kDetailShade);
  for (const float side : {-1.f, 1.f}) {
    // The two struts start behind the mast and meet it at 0.6 of its height, forming a tripod; the
    // platform below is placed at the same height to cover the joint.
    piece.paint(rod({side * size.x / 5, 0, -size.z}, kUp * (0.6f * size.y), girth / 2, 5),
                kDetailShade);
    piece.paint(rod(kUp * (0.78f * size.y), {side * size.x / 2, 0.78f * size.y, 0}, girth / 2, 5,
                    girth / 4));
  }
  piece.paint(rod(kUp * (0.6f * size.y), kUp * (0.64f * size.y), girth * 3, 8));
}

void drawDerrick(Workpiece& piece, Vec3 size) {
  piece.paint(rod({}, kUp * size.y, 0.45f, 8, 0.2f));
  piece.paint(box(kUp * (0.7f * size.y), {size.x, 0.3f, 0.5f}));
  for (const Vec2 way : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    const Vec3 tip{way.x * size.x / 2, 0.42f * size.y, way.y * size.z / 2};
    piece.paint(rod({way.x, 2.5f, way.y}, tip, 0.17f, 5), kDetailShade);
    // The cable runs from the boom's tip to the end of the crosstree, so 0.7 and `size.x` here
    // must match the box above.
    piece.fit(tube({tip, {tip.x, 0.7f * size.y, 0}}, 0.05f, 3), kGunMetal);
  }
}

void drawBoat(Workpiece& piece, Vec3 size) {
  const auto section = [&](float z, float fullness) {
    return HullSection{z * size.z, fullness * size.x / 2, 2 * size.y, (1 - fullness) * size.y / 3};
  };
  // Sections and stations both run from the bow at +z to the stern.
  const Hull hull(
      {section(0.5f, 0.02f), section(0.2f, 0.9f), section(-0.2f, 1), section(-0.5f, 0.05f)});
  const std::vector<float> stations = evenly(size.z / 2, -size.z / 2, 8);
  piece.fit(loft(hull, stations, evenly(90, 270, 6)), Color::hex(0xb9bcb8));
  // Closes the open top with canvas: the loft starts at 90 degrees, and this spans from that edge
  // to its mirror image.
  piece.fit(patch({-1, 1}, stations,
                  [&](float side, float z) { return hull.point(z, 90) * Vec3(side, 1, 1); }),
            kCanvas);
  for (const float z : {-0.35f * size.z, 0.35f * size.z}) {
    // The davits stand on the -x side and bend over to the boat's middle. They start 1 m below the
    // origin, so the boat hangs outside whatever carries them.
    piece.paint(
        tube({{-size.x * 0.7f, -1, z}, {-size.x * 0.7f, 2 * size.y, z}, {0, 2.6f * size.y, z}},
             0.1f, 4));
  }
}

void drawRadar(Workpiece& piece, Vec3 size) {
  piece.paint(rod({}, kUp * size.y, 0.12f, 5), kDetailShade);
  for (const float y : evenly(0.35f * size.y, size.y, 3)) {
    piece.fit(box({0, y, 0.15f}, {size.x, 0.08f, 0.08f}), kGunMetal);
  }
  for (const float x : evenly(-size.x / 2, size.x / 2, 5)) {
    // The uprights are centred at 0.675 of the height and 0.65 of it long, which takes them
    // exactly from the lowest bar at 0.35 to the highest at 1. Change these numbers together.
    piece.fit(box({x, 0.675f * size.y, 0.15f}, {0.08f, 0.65f * size.y, 0.08f}), kGunMetal);
  }
}

void drawTorpedoes(Workpiece& piece, Vec3 size, int count) {
  piece.paint(rod({}, kUp * (size.y / 2), size.x / 3, 10), kDetailShade);
  for (const float x : across(size.x, count)) {
    // The tubes are half of `size.y` thick and rest on the mount at the other half. Their spacing
    // comes from `size.x` alone, so too small a width makes them overlap.
    piece.paint(placed(lyingCylinder({0, size.y / 2, size.z}), {x, size.y / 2, 0}));
  }
}

void drawVentilator(Workpiece& piece, Vec3 size) {
  const float radius = size.x / 2;
  const Vec3 mouth{0, size.y, radius * 1.4f};
  piece.paint(
      tube({{}, kUp * (size.y - radius), {0, size.y - radius / 4, radius / 2}, mouth}, radius, 8));
  // A dark disc just inside the mouth makes the closed end of the tube look hollow.
  piece.fit(rod(mouth - kForward * 0.1f, mouth, radius * 0.95f, 8), kShadow);
}

}  // namespace

// Draws one half of the wheel, from the middle plane out to +x, and mirrors it at the end. The
// axle runs along x through the origin, so the wheel is centred there and does not stand on y = 0.
Workpiece drawTyre(float radius, float width) {
  constexpr int kTreads = 18;
  const float half = width / 2, rim = 0.56f * radius;
  const Quat ontoAxle = fromEuler(0, 90, 0);
  Workpiece tyre;
  // The profile gives radius and distance from the middle plane, and `ontoAxle` turns its axis
  // from z to x. The rubber ends at 0.975 of the radius, which leaves the rest to the treads.
  tyre.fit(placed(revolve({{rim, 0.7f * half},
                           {0.75f * radius, half},
                           {0.92f * radius, 0.85f * half},
                           {0.975f * radius, 0.3f * half},
                           {0.975f * radius, 0}},
                          kTreads),
                  {}, ontoAxle),
           kRubber);
  tyre.paint(placed(revolve({{0, 0.9f * half},
                             {0.17f * radius, 0.9f * half},
                             {0.2f * radius, 0.5f * half},
                             {0.9f * rim, 0.2f * half},
                             {rim, 0.7f * half}},
                            kTreads),
                    {}, ontoAxle));
  // Seventeen steps give 18 treads, 20 degrees apart, without a second one at 360. Each reaches
  // the full radius and stops short of the middle plane, so that mirroring leaves a groove.
  for (const float angle : evenly(0, 360.f - 360.f / kTreads, kTreads - 1)) {
    const Mesh tread =
        box({half / 2, 0.95f * radius, 0}, {0.8f * half, 0.1f * radius, 0.17f * radius});
    tyre.fit(placed(tread, {}, aboutAxis(kRight, angle)), kRubber);
  }
  for (const float angle : evenly(0, 300, 5)) {
    const Vec3 nut = aboutAxis(kRight, angle) * kUp * (0.3f * radius);
    tyre.fit(rod(nut, nut + kRight * (0.62f * half), 0.035f * radius, 5), kGunMetal);
  }
  // Has to come last: what is added after it would be on one side only.
  tyre.mirror();
  return tyre;
}

Workpiece FittingSheet::draw() const {
  Workpiece piece;
  // There is no default case, so a kind without a line here yields an empty piece.
  switch (kind) {
    case Kind::Plate: piece.paint(box(kUp * (size.y / 2), size), 0.94f); break;
    case Kind::Hatch: drawHatch(piece, size); break;
    case Kind::Grille: drawGrille(piece, size); break;
    case Kind::Windows: drawWindows(piece, size, count); break;
    case Kind::Lamp: drawLamp(piece, size.x / 2); break;
    case Kind::Aerial: piece.fit(rod({}, kUp * size.y, 0.012f, 4, 0.005f), kGunMetal); break;
    case Kind::Muffler: piece.fit(lyingCylinder(size), kRust); break;
    case Kind::Roll: piece.fit(lyingCylinder(size), kCanvas); break;
    case Kind::Drum: piece.paint(lyingCylinder(size), kDetailShade); break;
    case Kind::Shovel: drawShovel(piece, size.z); break;
    case Kind::MachineGun: drawMachineGun(piece, size.z); break;
    // Raised by its radius, since `drawTyre` centres the wheel on its axle.
    case Kind::Tyre: piece.add(drawTyre(size.y / 2, size.x), kUp * (size.y / 2)); break;
    case Kind::Pedestal: drawPedestal(piece, size); break;
    case Kind::Seat: drawSeat(piece, size); break;
    case Kind::Sandbags: drawSandbags(piece, size); break;
    case Kind::Mast: drawMast(piece, size); break;
    case Kind::Derrick: drawDerrick(piece, size); break;
    case Kind::Boat: drawBoat(piece, size); break;
    case Kind::Radar: drawRadar(piece, size); break;
    case Kind::Torpedoes: drawTorpedoes(piece, size, count); break;
    case Kind::Ventilator: drawVentilator(piece, size); break;
  }
  return piece;
}

}  // namespace skyrend
