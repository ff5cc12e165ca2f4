/*
 * Paints the instrument faces, tapes and horizon in code and shapes the needles, discs and windows
 * that show them. The round faces of a panel share one square texture: paintFaces puts face i into
 * cell i, and faceMesh(i) makes a disc whose texture coordinates pick out that cell, so both must
 * count the same list. A tape has a looped texture of its own, seen through the narrow window of
 * tapeMesh. Parts that are the same for every panel are registered in the library by name.
 */
#include "builders/aircraft/cockpit/instrument_faces.h"

#include "builders/geometry/mesh_shapes.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

constexpr int kCell = 256;  // pixels
constexpr int kColumns = 5;
constexpr float kFaceRadius = 124;
constexpr int kTapeSteps = 25;
constexpr float kHorizonWindow = 60;  // degrees of pitch across the disc

constexpr Color kFace = Color::hex(0x0c0d0e);
constexpr Color kPrint = Color::hex(0xf2efdf);
constexpr Color kCaption = Color::hex(0xb8b596);
constexpr Color kWarning = Color::hex(0xc8281e);
constexpr Color kSymbol = Color::hex(0xffb030);

// Cells run in rows from the top left: index 7 is column 2 of row 1, so its centre is (2.5, 1.5) *
// 256 = (640, 384).
Vec2 cellCentre(std::size_t index) {
  return (Vec2(index % kColumns, index / kColumns) + 0.5f) * static_cast<float>(kCell);
}

// In the painter's axes, where y points down: 0 degrees gives (0, -1), the top, and 90 gives (1,
// 0), the right.
Vec2 outwards(float angle) { return {sinDeg(angle), -cosDeg(angle)}; }

void print(Painter& painter, Vec2 centre, const std::string& text, float size,
           Color color = kPrint) {
  painter.text({centre.x - 100, centre.y - 50, 200, 100}, text,
               {.size = size, .color = color, .align = TextAlign::Center, .face = Typeface::Bold});
}

// Steps beyond face.steps run on past `to` at the same spacing, which a tape may need. `steps`
// must not be zero.
float readingAt(const FaceSheet& face, int step) {
  return face.from +
         (face.to - face.from) * static_cast<float>(step) / static_cast<float>(face.steps);
}

// Draws round the painter's origin, so the caller has to move that to the middle of the face. The
// red arc goes down first, and the ticks lie over it.
void paintScale(Painter& painter, const FaceSheet& face) {
  if (face.redFrom)
    painter.arc({}, kFaceRadius - 3, 16, face.angleOf(*face.redFrom), face.angleOf(face.to),
                kWarning);
  int tick = 0;
  for (const float angle : evenly(face.start, face.start + face.sweep, face.steps * face.ticks)) {
    const bool major = tick++ % face.ticks == 0;
    painter.line(outwards(angle) * (kFaceRadius - (major ? 21.f : 14.f)),
                 outwards(angle) * (kFaceRadius - 3), major ? 6 : 3, kPrint);
  }
  // On a full circle the last figure would fall on the first, as 360 falls on 0, so it is left
  // out. On a shorter sweep both ends have one.
  const int figures = face.sweep >= 360 ? face.steps : face.steps + 1;
  for (int step = 0; step < figures; ++step) {
    const float reading = readingAt(face, step);
    const std::string figure =
        face.figures.empty() ? toText(reading / face.divide) : face.figures.at(step);
    painter.save();
    // The figures of a card stand radially: the painter turns, and the figure is printed at the
    // top of the turned axes. On a dial they stay upright and only their place goes round.
    if (face.kind == FaceSheet::Kind::Card) painter.rotate(face.angleOf(reading));
    print(painter, outwards(face.kind == FaceSheet::Kind::Card ? 0 : face.angleOf(reading)) * 78.f,
          figure,
          figure.size() > 2   ? 29
          : figure.size() > 1 ? 35
                              : 42);
    painter.restore();
  }
}

void paintFace(Painter& painter, const FaceSheet& face) {
  // A face without steps shows just its title and unit. The check also keeps readingAt from
  // dividing by zero.
  if (face.steps > 0) paintScale(painter, face);
  print(painter, {0, -31}, face.title, 23, kCaption);
  print(painter, {0, 33}, face.unit, 20, kCaption);
}

Mesh disc(float radius, Vec2 centre = {}) {
  std::vector<Vec3> rim;
  // Starts at 10 degrees, since 0 and 360 would be the same point of the rim.
  for (const float angle : evenly(10, 360, 35))
    rim.emplace_back(centre + outwards(angle) * radius, 0);
  return flatFace(rim, -kForward);
}

Mesh strip(Vec2 centre, Vec2 size) { return box(Vec3(centre, 0), Vec3(size, 0.01f)); }

Mesh needle(float reach, float halfWidth) {
  Mesh mesh = tinted(flatFace({{0, reach, 0},
                               {halfWidth, 0.75f * reach, 0},
                               {halfWidth, -0.15f, 0},
                               {-halfWidth, -0.15f, 0},
                               {-halfWidth, 0.75f * reach, 0}},
                              -kForward),
                     kPrint);
  mesh.append(tinted(placed(disc(0.11f), kForward * -0.01f), Color::hex(0x3a3a3a)));
  return mesh;
}

/// The little aircraft that stands still before a horizon.
Mesh wingsSymbol() {
  Mesh mesh = disc(0.06f);
  for (const float side : {-1.f, 1.f}) {
    mesh.append(strip({0.42f * side, 0}, {0.46f, 0.07f}));
    mesh.append(strip({0.22f * side, -0.06f}, {0.07f, 0.16f}));
  }
  return tinted(mesh, kSymbol);
}

/// From the zenith at the top to the nadir.
void paintHorizon(Painter& painter) {
  const Vec2 size = painter.size();
  painter.fill({0, 0, size.x, size.y / 2}, Color::hex(0x4a86b8));
  painter.fill({0, size.y / 2, size.x, size.y / 2}, Color::hex(0x4d3620));
  for (int pitch = -80; pitch <= 80; pitch += 10) {
    // The height covers 180 degrees, so in a picture 384 pixels high 30 degrees lie 64 pixels from
    // the middle.
    const Vec2 middle{size.x / 2, size.y * (0.5f + static_cast<float>(pitch) / 180)};
    const Vec2 reach{size.x * (pitch == 0 ? 0.5f : pitch % 20 == 0 ? 0.18f : 0.09f), 0};
    painter.line(middle - reach, middle + reach, pitch == 0 ? 4 : 2.5f, kPrint);
  }
}

template <class T, class Make>
void declare(const std::string& path, Make make) {
  Library<T>::add(path, [make] { return std::make_shared<T>(make()); });
}

}  // namespace

std::shared_ptr<Texture> paintFaces(std::vector<FaceSheet> faces) {
  if (std::ssize(faces) > kColumns * kColumns)
    throw ContentError("a panel has too many instruments");
  return Texture::painted(kColumns * kCell, kColumns * kCell,
                          [faces = std::move(faces)](Painter& painter) {
                            painter.fill({0, 0, painter.size().x, painter.size().y}, kFace);
                            for (std::size_t i = 0; i < faces.size(); ++i) {
                              // The cell stays blank but still counts, so that later faces keep
                              // the index that faceMesh was given.
                              if (faces[i].kind == FaceSheet::Kind::Tape) continue;
                              painter.save();
                              painter.translate(cellCentre(i));
                              paintFace(painter, faces[i]);
                              painter.restore();
                            }
                          });
}

Mesh faceMesh(std::size_t index) {
  // The top of disc 0, (0, 1), leads to the pixel (128, 4) and so to about (0.1, 0.003). The sign
  // of y changes because the mesh counts upwards and the picture downwards.
  return mapped(disc(1), [index](Vec3 point) {
    return (cellCentre(index) + Vec2(point.x, -point.y) * kFaceRadius) /
           static_cast<float>(kColumns * kCell);
  });
}

std::shared_ptr<Texture> paintTape(FaceSheet face) {
  constexpr int kStep = 56;  // pixels
  const auto paint = [face = std::move(face)](Painter& painter) {
    const Vec2 size = painter.size();
    painter.fill({0, 0, size.x, size.y}, kFace);
    for (int step = 0; step < kTapeSteps; ++step) {
      const float reading = readingAt(face, step);
      // A figure is placed by its reading and not by its step, so zero lies at y = 0 whatever
      // `from` is. With 50 to a step, the reading 100 comes to -2 * 56 = -112, which wraps to 1288
      // on a strip of 1400 pixels. `to` must differ from `from`.
      const float y = wrap(-reading / (readingAt(face, 1) - face.from) * kStep, size.y);
      // The strip is a loop, so what crosses its end is painted at both.
      for (const float at : {y, y + size.y}) {
        print(painter, {size.x * 0.58f, at}, toText(reading / face.divide), 36);
        painter.line({0, at}, {18, at}, 4, kPrint);
      }
    }
  };
  return Texture::painted(96, kTapeSteps * kStep, paint, Texture::Wrap::Repeat);
}

Mesh tapeMesh() {
  constexpr float kStepsInView = 3.6f;
  // The window's height spans 3.6 of the 25 steps, so v runs from 0.072 at the bottom to -0.072 at
  // the top. The negative half needs a texture that repeats.
  return mapped(strip({}, {0.95f, 2}), [](Vec3 point) {
    return Vec2(0.5f + point.x / 0.96f, -point.y / 2 * kStepsInView / kTapeSteps);
  });
}

RESOURCES(instrumentParts) {
  declare<Mesh>("meshes/needles/Needle", [] { return needle(0.9f, 0.04f); });
  declare<Mesh>("meshes/needles/Short", [] { return needle(0.55f, 0.075f); });
  declare<Mesh>("meshes/needles/Thin", [] { return tinted(needle(0.36f, 0.03f), kSymbol); });
  declare<Mesh>("meshes/needles/Index", [] { return tinted(needle(0.45f, 0.05f), kSymbol); });
  declare<Mesh>("meshes/needles/Ball", [] { return tinted(disc(0.12f, {0, -0.68f}), kPrint); });
  declare<Mesh>("meshes/needles/Bar", [] { return tinted(strip({}, {1.5f, 0.06f}), kPrint); });
  declare<Mesh>("meshes/needles/Wings", wingsSymbol);
  declare<Mesh>("meshes/horizonDisc", [] {
    // The height of 2 stands for 60 of the picture's 180 degrees: y = 0.97 gives v = 0.5 - 0.162,
    // about 29 degrees above the horizon.
    return mapped(disc(0.97f),
                  [](Vec3 p) { return 0.5f + Vec2(p.x, -p.y * kHorizonWindow / 180) / 2.f; });
  });
  declare<Mesh>("meshes/horizonBall", [] {
    const Mesh globe = placed(ellipsoid({}, Vec3(2), 32), {}, fromEuler(90, 0, 0));
    // v follows the angle from the pole, which spaces the pitch lines evenly on the ball. Rounding
    // can take p.y just past 1, where acos gives NaN, hence the clamp. u depends on x alone, so
    // front and back show the same strip and no seam appears.
    return mapped(globe,
                  [](Vec3 p) { return Vec2(0.5f + p.x / 2, std::acos(clamp(p.y, -1, 1)) / kPi); });
  });
  // It reaches 1.5 map units of 46.3 km each way, on a texture that repeats every 200 km.
  declare<Mesh>("meshes/mapSheet",
                [] { return mapped(disc(1.5f), [](Vec3 p) { return Vec2(p) * 46.3f / 200.f; }); });
  Library<Texture>::add("textures/horizon",
                        [] { return Texture::painted(128, 384, paintHorizon); });
  Library<Texture>::add("textures/mapGrid", [] {
    return Texture::generated(512, 512, [](Vec2 uv) {
      // There are 32 squares of 16 pixels each way, and 0.06 of one is about a pixel. On the map
      // sheet a square is 200 / 32 = 6.25 km.
      const Vec2 inSquare = glm::fract(uv * 32.f);
      return std::min(inSquare.x, inSquare.y) < 0.06f ? Color::hex(0x2c7a3c) : Color::hex(0x07180b);
    });
  });
  for (const char* scope :
       {"textures/radarScope", "textures/warningScope", "textures/targetView"}) {
    Library<Texture>::add(scope, [] { return Texture::renderTarget(256, 256); });
  }
  Library<Texture>::add("textures/mirror", [] { return Texture::renderTarget(256, 96); });
}

}  // namespace skyrend
