/*
 * Builds what a ground vehicle rolls on from the measurements in its sheet, either tracks with
 * their wheels or axles with tyres. Fixed parts are drawn for the right side, mirrored and merged
 * into the hull, while wheels, tyres and bands become objects of their own under the model so that
 * they can move. One list of wheels shapes the band and also places the wheel objects, which keeps
 * the two in step. The band renderers and the tyres are left in build.parts, and the turning of
 * the track wheels goes into one clip a side on the model's player.
 */
#include "builders/ground/running_gear.h"

#include "engine/animation/animation_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

using namespace finish;

constexpr float kTrackThickness = 0.06f;  // m
constexpr float kRollerRadius = 0.1f;     // m
constexpr float kWheelRange = 400;        // m
constexpr float kLinksToATile = 16;

struct TrackWheel {
  Vec3 centre;  ///< with the track's middle at x = 0
  float radius;
  bool toothed = false;
};

// The sheet packs an end wheel into one Vec3: x is its place along the vehicle, y its height and z
// its radius. The order here, front, rear and then road wheels, also numbers the wheel objects.
std::vector<TrackWheel> wheelsOf(const TracksSheet& tracks) {
  const auto end = [](Vec3 wheel, bool toothed) {
    return TrackWheel{{0, wheel.y, wheel.x}, wheel.z, toothed};
  };
  std::vector wheels{end(tracks.front, !tracks.rearDrive), end(tracks.rear, tracks.rearDrive)};
  for (const float z : tracks.roadWheels) {
    // The band passes under the wheel, so the centre is raised by its thickness and the band's
    // outer face comes to y = 0. A radius of 0.3 puts the centre at 0.36.
    wheels.push_back({{0, kTrackThickness + tracks.roadWheelRadius, z}, tracks.roadWheelRadius});
  }
  return wheels;
}

// Takes the band's upper run as a straight line between the tops of the two end wheels, and hangs
// the roller one radius below it. Where that line is at 0.9, the centre is at 0.8.
Vec3 rollerAt(const TracksSheet& tracks, float z) {
  const float top = blend(tracks.rear.y + tracks.rear.z, tracks.front.y + tracks.front.z,
                          fractionOf(tracks.rear.x, tracks.front.x, z));
  return {0, top - kRollerRadius, z};
}

/// The band stretched round the wheels. Its v runs aft along the top.
Mesh drawTrack(const TracksSheet& tracks) {
  const std::vector<TrackWheel> wheels = wheelsOf(tracks);
  std::vector<Ray> path;  // the inner face, and which way is out
  for (const float angle : evenly(0, 360, 36)) {
    const Vec3 out{0, cosDeg(angle), -sinDeg(angle)};
    const auto reach = [&](const TrackWheel& wheel) {
      return dot(wheel.centre, out) + wheel.radius;
    };
    // The wheel that reaches farthest in a direction is the one the band touches there. When the
    // next angle picks another wheel, the strip between the two points becomes a straight run.
    // Angle 0 points up and 90 points aft.
    const TrackWheel wheel = std::ranges::max(wheels, {}, reach);
    path.push_back({wheel.centre + out * wheel.radius, out});
  }

  const float half = tracks.width / 2;
  // The first corner is repeated to close the loop, so five points give four faces. A corner's y
  // is measured outwards from the inner face.
  const std::array<Vec2, 5> section{
      {{-half, 0}, {-half, kTrackThickness}, {half, kTrackThickness}, {half, 0}, {-half, 0}}};
  Mesh band;
  for (std::size_t face = 0; face + 1 < section.size(); ++face) {
    const Vec2 along = normalized(section[face + 1] - section[face]);
    // Starting again for each face gives all four the same v at the same point of the path.
    float run = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) run += distance(path[i - 1].origin, path[i].origin);
      for (const Vec2 corner : {section[face], section[face + 1]}) {
        band.add({path[i].at(corner.y) + kRight * corner.x,
                  path[i].direction * along.x - kRight * along.y,
                  {fractionOf(-half, half, corner.x) * 0.96f + 0.02f, run / kTrackTile}});
      }
    }
    band.joinGrid(2, static_cast<int>(path.size()));
  }
  return band;
}

std::shared_ptr<Material> trackMaterial() {
  // The texture is made once and shared by all callers, while each call gets a new material.
  static const auto links = Texture::generated(32, 256, [](Vec2 uv) {
    const float along = wrap(uv.y * kLinksToATile, 1);
    const bool joint = along<0.2f, cleat = along> 0.45f && along < 0.75f;
    const bool horn = std::abs(uv.x - 0.5f) < 0.08f && !cleat;
    return joint || horn ? Color::hex(0x141312) : Color::hex(cleat ? 0x6b645a : 0x453f37);
  });
  const auto material = Material::lit({}, 0.3f);
  material->setTexture("_MainTex", links);
  return material;
}

Workpiece drawTrackWheel(const TrackWheel& wheel, float width) {
  // Keep this a multiple of 6: the clips end on whole sixths of a turn, and with 10 teeth the loop
  // would visibly jump.
  constexpr int kTeeth = 12;
  const float r = wheel.radius, half = 0.36f * width;
  const Quat ontoAxle = fromEuler(0, 90, 0);
  Workpiece piece;
  // Each pair is a radius and a distance along the axle from the wheel's middle. Only one half is
  // drawn, and mirror() below adds the other.
  piece.paint(placed(revolve({{0, 1.25f * half},
                              {0.18f * r, 1.25f * half},
                              {0.26f * r, 0.6f * half},
                              {0.76f * r, 0.6f * half},
                              {0.82f * r, half}},
                             16),
                     {}, ontoAxle),
              0.9f);
  const Mesh rim = placed(revolve({{0.82f * r, half}, {r, half}, {r, 0}}, 16), {}, ontoAxle);
  wheel.toothed ? piece.paint(rim, 0.8f) : piece.fit(rim, kRubber);
  for (const float angle : evenly(0, 300, 5)) {
    const Vec3 hole = aboutAxis(kRight, angle) * kUp * (0.52f * r);
    // The rod ends just proud of the disc, at 0.63 of half against 0.6, so that its dark cap shows
    // as a hole.
    piece.fit(rod(hole, hole + kRight * (0.63f * half), 0.14f * r, 6), kShadow);
  }
  for (int tooth = 0; wheel.toothed && tooth < kTeeth; ++tooth) {
    const Mesh spike = rod({1.2f * half, 0.8f * r, 0}, {1.4f * half, r + kTrackThickness, 0},
                           0.13f * r, 4, 0.05f * r);
    piece.paint(placed(spike, {}, aboutAxis(kRight, 360.f * static_cast<float>(tooth) / kTeeth)),
                0.8f);
  }
  piece.mirror();
  return piece;
}

/// The right side's springs and rollers.
Workpiece drawSuspension(const TracksSheet& tracks) {
  const float hub = kTrackThickness + tracks.roadWheelRadius, face = 0.48f * tracks.width;
  Workpiece piece;
  for (const float z : tracks.rollers) {
    const Vec3 centre = rollerAt(tracks, z);
    piece.fit(rod(centre - kRight * face, centre + kRight * (0.6f * face), kRollerRadius, 10),
              kRubber);
    piece.paint(rod(centre, centre + kRight * (0.7f * face), 0.6f * kRollerRadius, 8));
  }
  // Wheels are taken in pairs, and an odd last one gets no bogie. Adding to i, where subtracting
  // from the unsigned size would wrap round, keeps an empty list out.
  for (std::size_t i = 0; tracks.bogies && i + 1 < tracks.roadWheels.size(); i += 2) {
    const float first = tracks.roadWheels[i], second = tracks.roadWheels[i + 1];
    const Vec3 pivot{face, hub + 0.5f * tracks.roadWheelRadius, (first + second) / 2};
    for (const float z : {first, second}) piece.paint(rod(pivot, {face, hub, z}, 0.05f, 4), 0.85f);
    piece.paint(box({0, hub + tracks.roadWheelRadius, pivot.z},
                    {2.1f * face, 1.5f * tracks.roadWheelRadius, 0.4f * std::abs(first - second)}),
                0.85f);
  }
  return piece;
}

/// Wheels of all sizes come round together, by whole sixths of a turn, which look alike.
std::shared_ptr<AnimationClip> mountTrackWheels(GroundBuild& build, const std::string& side,
                                                float x, const std::shared_ptr<Material>& coat) {
  constexpr float kLap = 8;  // m
  const TracksSheet& tracks = *build.sheet.tracks;
  const auto clip =
      std::make_shared<AnimationClip>(side + "Track", kLap / kRollPerClipSecond, ClipEnd::Loop);
  int number = 0;
  for (const TrackWheel& wheel : wheelsOf(tracks)) {
    const std::string name = side + "Wheel" + std::to_string(++number);
    drawTrackWheel(wheel, tracks.width)
        .mount(*build.parts.model, name, wheel.centre + kRight * x, coat, kWheelRange);
    // A radius of 0.4 rolls about 1146 degrees in 8 m, or 19.1 sixths, which becomes 19 sixths or
    // 1140 degrees. The clip lasts 30 seconds.
    const float degrees = 60 * roundEven(kLap / wheel.radius * kRadToDeg / 60);
    clip->track(name).turn({}, kRight, 0, degrees, 0, clip->length);
  }
  return clip;
}

Mesh drawMudguard(const AxleSheet& axle) {
  const float r = axle.radius * 1.22f;
  const std::vector<Vec2> outer{
      {1.1f * r, 0.15f * r}, {0.62f * r, r}, {-0.62f * r, r}, {-1.1f * r, 0.15f * r}};
  // The second pass goes back along the same corners at 96%, which closes the outline into a thin
  // shell.
  std::vector<Vec2> outline = outer;
  for (auto corner = outer.rbegin(); corner != outer.rend(); ++corner)
    outline.push_back(*corner * 0.96f);
  return placed(extrude(outline, -1.5f * axle.width, 0.62f * axle.width),
                {axle.x, axle.radius, axle.z}, fromEuler(0, 90, 0));
}

}  // namespace

// Call it only for a sheet that has tracks, as the sheet's tracks are dereferenced unchecked.
void mountTracks(GroundBuild& build, Workpiece& hull, const std::shared_ptr<Material>& coat) {
  const TracksSheet& tracks = *build.sheet.tracks;
  Workpiece suspension;
  suspension.add(drawSuspension(tracks), kRight * tracks.x);
  // The shift to the track's x has to come first, or both sides would lie in the middle.
  suspension.mirror();
  hull.add(suspension);

  const auto band = std::make_shared<Mesh>(drawTrack(tracks));
  const auto steel = trackMaterial();
  Object& model = *build.parts.model;
  build.parts.leftTrack =
      MeshRenderer::addTo(model.addChild("LeftTrack", -kRight * tracks.x), band, steel);
  build.parts.rightTrack =
      MeshRenderer::addTo(model.addChild("RightTrack", kRight * tracks.x), band, steel);
  model.add<AnimationPlayer>().clips = {mountTrackWheels(build, "left", -tracks.x, coat),
                                        mountTrackWheels(build, "right", tracks.x, coat)};
}

void mountAxles(GroundBuild& build, Workpiece& hull, const std::shared_ptr<Material>& coat) {
  Workpiece frame;
  for (const AxleSheet& axle : build.sheet.axles) {
    const Vec3 hub{axle.x, axle.radius, axle.z};
    frame.fit(rod({0, hub.y, hub.z}, hub, 0.07f), kGunMetal);
    frame.paint(drawMudguard(axle));
    const Workpiece tyre = drawTyre(axle.radius, axle.width);
    for (const float side : {-1.f, 1.f}) {
      build.parts.tyres.emplace_back(
          tyre.mount(*build.parts.model, "Tyre", hub * Vec3(side, 1, 1), coat));
    }
  }
  // Mirrored once, after the loop, since the rods and mudguards above are for the right side only.
  frame.mirror();
  hull.add(frame);
}

}  // namespace skyrend
