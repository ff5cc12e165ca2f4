/*
 * Paints an aircraft's whole skin into one texture, chart by chart. For each chart, `on` enters
 * the atlas, lays the ground colour, runs one painting method and covers the result with grime.
 * The helpers below it read the current chart from `chart_`, so they work in that chart's units
 * and only between `enter` and `restore`. Within a chart later paint covers earlier paint, so the
 * order of calls decides what shows.
 */
#include "builders/aircraft/model/skin_painter.h"

#include "builders/aircraft/model/canopy_shape.h"
#include "builders/aircraft/model/control_cut.h"
#include "builders/aircraft/model/gear_stowage.h"
#include "builders/aircraft/model/skin_atlas.h"
#include "builders/geometry/insignia.h"
#include "builders/geometry/mesh_shapes.h"
#include "builders/geometry/paint_scheme.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr Color kSeam{0, 0, 0, 0.26f};
constexpr Color kGap{0, 0, 0, 0.6f};
constexpr Color kSoot{0.08f, 0.07f, 0.06f, 0.4f};
constexpr Color kWindow = Color::hex(0x1b2833);
constexpr Color kWheelWell = Color::hex(0x2a2d28);
constexpr float kWaterline = 122;  // degrees from the top, where the lower colour begins
constexpr float kHighWaterline = 42;

class SkinPainter {
 public:
  // The sheet and scheme are kept by reference, while the airframe is built here from the sheet.
  SkinPainter(Painter& painter, const AircraftSheet& sheet, const PaintScheme& scheme)
      : painter_(painter), sheet_(sheet), scheme_(scheme), frame_(sheet), atlas_(frame_) {}

  void paint() {
    using enum Chart;
    // The spot at SkinAtlas::kBlank, near pixel (1003, 1254), lies to the right of the nacelle
    // chart, which ends at 960. It keeps this white, which meshes coloured by their vertices rely
    // on.
    painter_.fill({0, 0, SkinAtlas::kWidth, SkinAtlas::kHeight}, colors::kWhite);
    if (!sheet_.helicopter()) on({WingUpper, WingLower}, &SkinPainter::wings);
    on({TailUpper, TailLower}, &SkinPainter::tailplanes);
    on({LeftSide, RightSide}, &SkinPainter::side);
    on({Fin}, &SkinPainter::fin);
    on({Nacelle}, &SkinPainter::nacelle);
  }

 private:
  void on(std::initializer_list<Chart> charts, void (SkinPainter::*work)()) {
    for (const Chart chart : charts) {
      chart_ = chart;
      // Restarting the stream for each chart gives the left and right sides the same panel shades
      // and mottling.
      random_ = RandomStream(sheet_.code.size());
      atlas_.enter(painter_, chart);
      if (underside()) {
        painter_.fill(extent(), scheme_.lower);
      } else {
        tile(scheme_.camouflage, chart == Chart::Nacelle ? 1.4f : 2.4f * std::sqrt(sheet_.length));
      }
      (this->*work)();
      tile(grimeTexture(), chart == Chart::Nacelle ? 1 : 0.5f * sheet_.length);
      painter_.restore();
    }
  }

  bool underside() const { return chart_ == Chart::WingLower || chart_ == Chart::TailLower; }
  Rect extent() const { return atlas_.extent(chart_); }
  Vec2 flat(Vec3 point) const { return atlas_.flatten(chart_, point); }
  float seamWidth() const { return 0.0012f * std::max(sheet_.span, sheet_.length); }

  void tile(const std::shared_ptr<Texture>& texture, float size) {
    const Rect all = extent();
    // The extent divided by `size` counts repeats of the texture: an aircraft 9 m long gets
    // camouflage tiles of 2.4 * 3 = 7.2 m, so a chart 14.4 m wide shows two. The nacelle chart is
    // in shares, hence its own sizes.
    painter_.image(all, texture, {},
                   {all.x / size, all.y / size, all.width / size, all.height / size});
  }

  void stroke(const std::vector<float>& places, const std::function<Vec3(float)>& at, Color color) {
    // Adding 1 to `i`, rather than taking 1 from the size, keeps an empty list from wrapping
    // round. Fewer than two places draw nothing.
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
      painter_.line(flat(at(places[i])), flat(at(places[i + 1])), seamWidth(), color);
    }
  }

  /// No two panels weather alike.
  void shadePanel(const std::array<Vec3, 4>& corners) {
    // Two thirds of the range darkens and one third lightens. Bare metal varies from 13% black to
    // 6.5% white, paint from 5% to 2.5%.
    const float shade = random_.range(-1, 0.5f) * (scheme_.metal ? 0.13f : 0.05f);
    painter_.polygon(
        std::array{flat(corners[0]), flat(corners[1]), flat(corners[2]), flat(corners[3])},
        (shade < 0 ? colors::kBlack : colors::kWhite).withAlpha(std::abs(shade)));
  }

  void smudge(Vec2 centre, Vec2 size, Color color) {
    const float least = std::min(size.x, size.y);
    painter_.box({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
                 {.fill = color, .radius = least / 2, .blur = least / 2});
  }

  // Wings and tail.

  void surfacePanels(const SurfaceShape& surface, float side, int bays) {
    // Shares of the chord. What lies behind the last one is left to `controlSurface`.
    constexpr std::array kSpars{0.f, 0.14f, 0.36f, 0.6f};
    const auto at = [&](float out, float aft) {
      return surface.point(out, aft) * Vec3(side, 1, 1);
    };
    const std::vector<float> ribs = evenly(0, 0.94f * surface.reach(), bays);
    for (std::size_t spar = 1; spar < kSpars.size(); ++spar) {
      const float ahead = kSpars[spar - 1];
      const float aft = kSpars[spar];
      stroke(
          ribs, [&](float out) { return at(out, aft); }, kSeam);
      for (std::size_t i = 1; i < ribs.size(); ++i) {
        shadePanel(
            {at(ribs[i - 1], ahead), at(ribs[i], ahead), at(ribs[i], aft), at(ribs[i - 1], aft)});
        // Leaves out every third rib seam, shifted by one from row to row, so that the joints are
        // staggered: row 1 skips ribs 2, 5 and 8, and row 2 skips 1, 4 and 7. The outermost rib is
        // drawn in each row.
        if ((i + spar) % 3 == 0 && i + 1 < ribs.size()) continue;
        stroke(
            {ahead, aft}, [&](float share) { return at(ribs[i], share); }, kSeam);
      }
    }
  }

  /// Its outline, and the ribs that show through its fabric.
  void controlSurface(const ControlCut& cut, float side) {
    const Vec3 mirror{side, 1, 1};
    stroke(
        evenly(cut.from, cut.to, 8), [&](float out) { return cut.hinge(out) * mirror; }, kGap);
    // About 30 bays over a whole span, but at least three: a cut 2 m long on a span of 12 m gets
    // five.
    const int bays = std::max(3, roundToInt(30 * (cut.to - cut.from) / sheet_.span));
    for (const float out : evenly(cut.from, cut.to, bays)) {
      // The comparison is exact, so the dark end lines depend on `evenly` returning both limits
      // unchanged.
      stroke(
          {cut.hingeAt(out), 1}, [&](float aft) { return cut.surface.point(out, aft) * mirror; },
          out == cut.from || out == cut.to ? kGap : kSeam.withAlpha(0.13f));
    }
  }

  void wings() {
    const SurfaceShape& wing = frame_.wing;
    const float root = frame_.fuselage.at(0).halfWidth;
    for (const float side : {-1.f, 1.f}) {
      const Vec3 mirror{side, 1, 1};
      const float out = 0.7f * wing.reach();
      // The star and bars go on one upper and the other lower wing only.
      if (sheet_.nation != Nation::Usa || (side > 0) == underside()) {
        paintInsignia(painter_, sheet_.nation, flat(wing.point(out, 0.41f) * mirror),
                      0.31f * wing.rib(out).chord,
                      underside() ? InsigniaForm::Full : InsigniaForm::Subdued);
      }
      surfacePanels(wing, side, 9);
      controlSurface(ControlCut::flap(frame_), side);
      controlSurface(ControlCut::aileron(frame_), side);
      // Soot trails along the chord beside the fuselage, and below also behind each engine.
      smudge(flat(wing.point(root, 0.55f) * mirror), {0.7f, wing.rib(root).chord}, kSoot);
      for (const NacelleSheet& engine : sheet_.engines.nacelles) {
        smudge(flat(wing.point(engine.x, 0.7f) * mirror),
               {1.3f * engine.radius, wing.rib(engine.x).chord}, kSoot);
      }
      if (underside()) wheelWell(mirror);
    }
  }

  void wheelWell(Vec3 mirror) {
    const Airframe::Wheel& wheel = frame_.wheels[1];
    // The stowage is worked out for the right side and mirrored here for both. `flat` is set only
    // for a main wheel that folds, so fixed gear and wheels stowed upright leave no well.
    const GearStowage stowage(frame_, wheel);
    if (!stowage.flat) return;
    painter_.line(flat(stowage.hinge * mirror), flat(stowage.stowed * mirror), 0.5f * wheel.radius,
                  kWheelWell);
    painter_.circle(flat(stowage.stowed * mirror), 1.06f * wheel.radius, kWheelWell);
  }

  void tailplanes() {
    for (const float side : {-1.f, 1.f}) {
      surfacePanels(frame_.tailplane, side, 3);
      controlSurface(ControlCut::elevator(frame_), side);
    }
  }

  void fin() {
    const ControlCut rudder = ControlCut::rudder(frame_);
    const Rect all = extent();
    if (scheme_.sides) {
      painter_.fill(all, *scheme_.sides);
      mottle(40,
             [&] { return all.corner() + all.size() * Vec2(random_.value(), random_.value()); });
    }
    if (sheet_.trim.rudder)
      painter_.fill({-rudder.fromZ, all.y, all.width, all.height}, *sheet_.trim.rudder);
    const float out = 0.56f * frame_.fin.reach();
    const Vec2 hinge = flat(rudder.hinge(out));
    // The depth from the leading edge to the hinge at this height, which scales the markings to
    // the fin.
    const float room = hinge.x - flat(frame_.fin.point(out, 0)).x;
    if (sheet_.nation == Nation::Britain) {
      // Three stripes of a quarter each end exactly at the hinge: with a room of 0.8 they start
      // 0.6 ahead of it and are 0.2 wide. The nose is on the left, so red comes foremost.
      float x = hinge.x - 0.75f * room;
      for (const Color stripe : {paints::kRed, paints::kWhite, paints::kBlue}) {
        painter_.fill({x, hinge.y - 0.4f * room, room / 4, 0.9f * room}, stripe);
        x += room / 4;
      }
    } else if (sheet_.nation == Nation::Soviet) {
      paintInsignia(painter_, sheet_.nation, hinge, 0.42f * room);
    }
    surfacePanels(frame_.fin, 1, 3);
    controlSurface(rudder, 1);
  }

  // The fuselage.

  Vec3 hull(float z, float angle) const { return frame_.fuselage.point(z, angle); }

  /// Fills all above (0) or below (180) the line at `angle`, between two values of z.
  void beyond(float angle, float pole, float from, float to, Color color) {
    // Chart y grows downwards, so the top edge is the extent's own y.
    const float edge = pole == 0 ? extent().y : extent().y + extent().height;
    const std::vector<float> places = evenly(from, to, 32);
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
      const Vec2 a{-places[i], flat(hull(places[i], angle)).y};
      // Each strip reaches one seam width into the next, so that no hairline shows between them.
      // This needs `from` to be the foremost z.
      const Vec2 b{-places[i + 1] + seamWidth(), flat(hull(places[i + 1], angle)).y};
      painter_.polygon(std::array{a, b, Vec2(b.x, edge), Vec2(a.x, edge)}, color);
    }
  }

  void ring(float from, float to, Color color) {
    // Chart x is -z, so `from` must be the foremost end, or the width turns negative.
    painter_.fill({-from, extent().y, from - to, extent().height}, color);
  }

  void mottle(int spots, const std::function<Vec2()>& somewhere) {
    for (int spot = 0; spot < spots; ++spot) {
      // Goes through the upper colours in turn, which needs at least one of them.
      const Color color = scheme_.upper[static_cast<std::size_t>(spot) % scheme_.upper.size()];
      smudge(somewhere(), {random_.range(0.14f, 0.3f), random_.range(0.1f, 0.18f)},
             color.withAlpha(0.6f));
    }
  }

  void side() {
    // Turns the chart's extent back into z, margin included, so that the fills leave no bare edge.
    const float front = -extent().x;
    const float back = front - extent().width;
    const CanopyShape canopy(frame_);
    if (scheme_.sides) {
      beyond(kHighWaterline, 180, front, back, *scheme_.sides);
      mottle(150, [&] {
        return flat(
            hull(random_.range(front, back), kHighWaterline + 70 * square(random_.value())));
      });
    }
    beyond(kWaterline, 180, front, back, scheme_.lower);
    const TrimSheet& trim = sheet_.trim;
    if (trim.antiGlare) beyond(36, 0, front, canopy.screenEnd, *trim.antiGlare);
    // Only for an engine in the fuselage; with nacelles, `nacelle` paints the cowling.
    if (trim.cowling && sheet_.engines.nacelles.empty())
      ring(front, frame_.firewall(), *trim.cowling);
    const float tail = frame_.tailplane.point(0, 0).z;
    // On an aircraft 10 m long the band runs from 0.75 m to 0.4 m ahead of the tailplane's root.
    if (trim.band) ring(tail + 0.075f * sheet_.length, tail + 0.04f * sheet_.length, *trim.band);
    if (trim.sharkMouth) sharkMouth();
    sideMarkings(tail);
    sidePanels();
    windows(canopy);
    if (sheet_.engines.piston() && sheet_.engines.nacelles.empty()) {
      const float angle = sheet_.engines.kind == EngineKind::Radial ? 105 : 72;
      smudge(flat(hull(frame_.firewall() - 0.3f, angle)), {1.9f, 0.26f}, kSoot);
    }
  }

  void sideMarkings(float tail) {
    const float z = blend(frame_.tailJoint(), tail, 0.3f);
    const HullSection section = frame_.fuselage.at(z);
    // Limited by the height of the fuselage here, and to 0.7 m on large aircraft.
    const float radius = std::min(0.82f * section.halfHeight(), 0.7f);
    const Vec2 centre = flat(hull(z, 86));
    paintInsignia(painter_, sheet_.nation, centre, radius);

    // Keeps the number clear of the insignia, and further off for the star with its bars.
    const float ahead = radius * (sheet_.nation == Nation::Usa ? 2.8f : 2.05f);
    const bool paleGround = scheme_.upper[0].g > 0.6f;
    painter_.save();
    painter_.translate({centre.x - ahead, flat(hull(z + ahead, 80)).y});
    // One radius becomes 100 units, so text of size 150 is 0.9 m high at a radius of 0.6. Both
    // side charts have the nose on the left, though it is on the right when seen from the right,
    // so the number is drawn mirrored there to read correctly on the aircraft.
    painter_.scale(Vec2(chart_ == Chart::RightSide ? -1 : 1, 1) * radius / 100.f);
    painter_.text({-200, -100, 400, 200}, sheet_.trim.number,
                  {.size = 150,
                   .color = paleGround ? paints::kBlack : paints::kWhite,
                   .align = TextAlign::Center,
                   .face = Typeface::Bold,
                   .outline = paleGround ? 0.f : 4.f});
    painter_.restore();
  }

  void sidePanels() {
    // Angles in degrees from the top. Each neighbouring pair bounds one row of panels.
    constexpr std::array kStringers{8.f, 48.f, 98.f, 140.f};
    const std::vector<float> frames = evenly(frame_.fuselage.front(), frame_.fuselage.back(), 13);
    for (std::size_t row = 1; row < kStringers.size(); ++row) {
      const float above = kStringers[row - 1];
      const float below = kStringers[row];
      stroke(
          frames, [&](float z) { return hull(z, below); }, kSeam);
      for (std::size_t i = 1; i < frames.size(); ++i) {
        shadePanel({hull(frames[i - 1], above), hull(frames[i], above), hull(frames[i], below),
                    hull(frames[i - 1], below)});
      }
    }
    // The first and last frames are the ends of the fuselage and get no seam.
    for (std::size_t i = 1; i + 1 < frames.size(); ++i)
      ring(frames[i], frames[i] - seamWidth(), kSeam);
    ring(frame_.firewall(), frame_.firewall() - 1.5f * seamWidth(), kGap);
  }

  void windows(const CanopyShape& canopy) {
    const Vec2 size = sheet_.helicopter() ? Vec2(0.7f, 0.6f) : Vec2(0.42f, 0.3f);
    for (int window = 0; window < sheet_.fuselage.windows; ++window) {
      // This is the window's upper front corner. They follow each other aft every 0.9 m: the first
      // starts 0.5 m behind the canopy and the third 2.3 m.
      const Vec2 corner = flat(hull(canopy.back - 0.5f - 0.9f * static_cast<float>(window), 68));
      painter_.box({corner.x, corner.y, size.x, size.y}, {.fill = kWindow, .radius = 0.08f});
    }
  }

  void sharkMouth() {
    const float size = 0.14f * sheet_.length;
    painter_.save();
    // The mouth begins 0.05 m behind the tip of the nose: the point is taken 0.5 m back, where the
    // hull has some height, and then moved 0.45 m forward.
    painter_.translate(flat(hull(frame_.fuselage.front() - 0.5f, 100)) - Vec2(0.45f, 0));
    painter_.scale(Vec2(size));
    // Both lips run aft from 0 to 1 with y downwards, and they meet at 0.13 in the corner: 0.03 +
    // 0.2 * 0.5 above and 0.5 - 0.37 below.
    const auto upperLip = [](float along) {
      return Vec2(along, 0.03f + 0.2f * along * (1.5f - along));
    };
    const auto lowerLip = [](float along) {
      return Vec2(along, 0.5f - 0.37f * std::pow(along, 3.f));
    };
    const std::vector<float> teeth = evenly(0, 1, 9);
    for (std::size_t i = 0; i + 1 < teeth.size(); ++i) {
      const float a = teeth[i];
      const float b = teeth[i + 1];
      painter_.polygon(
          std::array{upperLip(a), upperLip(b + 0.01f), lowerLip(b + 0.01f), lowerLip(a)},
          paints::kRed.scaled(0.75f));
      // The gap narrows towards the back, so taking 36% of it at the rear edge keeps facing teeth
      // apart. In the last step it is zero and the teeth vanish.
      const Vec2 bite{0, 0.36f * (lowerLip(b).y - upperLip(b).y)};
      painter_.polygon(std::array{upperLip(a), upperLip(b), upperLip((a + b) / 2) + bite},
                       paints::kWhite);
      painter_.polygon(std::array{lowerLip(a), lowerLip((a + b) / 2) - bite, lowerLip(b)},
                       paints::kWhite);
      painter_.line(upperLip(a), upperLip(b), 0.025f, paints::kBlack);
      painter_.line(lowerLip(a), lowerLip(b), 0.025f, paints::kBlack);
    }
    painter_.circle({0.42f, -0.06f}, 0.06f, paints::kWhite);
    painter_.circle({0.4f, -0.06f}, 0.033f, paints::kBlack);
    painter_.restore();
  }

  void nacelle() {
    // This chart is in shares, so the lower colour starts at 122 / 180 = 0.68 of the way down. The
    // fills begin at -1 to cover the margin too.
    painter_.fill({-1, kWaterline / 180, 3, 1}, scheme_.lower);
    if (sheet_.trim.cowling && !sheet_.engines.nacelles.empty()) {
      // Covers the front 24%, as -1 + 1.24 = 0.24, which ends just ahead of the dark gap at 0.26.
      painter_.fill({-1, -1, 1.24f, 3}, *sheet_.trim.cowling);
    }
    for (const float share : {0.08f, 0.26f, 0.45f, 0.7f}) {
      painter_.line({share, -1}, {share, 2}, 0.005f, share == 0.26f ? kGap : kSeam);
    }
    for (const float share : {0.22f, 0.55f})
      painter_.line({0.08f, share}, {0.7f, share}, 0.007f, kSeam);
  }

  Painter& painter_;
  const AircraftSheet& sheet_;
  const PaintScheme& scheme_;
  // Must stay declared before the atlas, which is built from it and keeps a reference to it.
  const Airframe frame_;
  const SkinAtlas atlas_;
  Chart chart_ = Chart::WingUpper;
  RandomStream random_;
};

}  // namespace

std::shared_ptr<Material> makeAircraftSkin(const AircraftSheet& sheet, std::size_t skin) {
  const PaintScheme& scheme = PaintScheme::named(sheet.skins.at(skin));
  auto material = Material::lit({}, scheme.gloss, scheme.metal ? 1 : 0);
  material->name = kAircraftSkinName;
  // The lambda holds the sheet and the scheme by reference, so it must not run after either is
  // gone.
  material->setTexture("_MainTex", Texture::painted(SkinAtlas::kWidth, SkinAtlas::kHeight,
                                                    [&sheet, &scheme](Painter& painter) {
                                                      SkinPainter(painter, sheet, scheme).paint();
                                                    }));
  return material;
}

}  // namespace skyrend
