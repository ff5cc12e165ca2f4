// The views of an aircraft, its gunsight and its radar.

#include "builders/aircraft/aircraft_build.h"
#include "builders/vehicle_views.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/head_mounts.h"
#include "game/cockpit/hud/sight_parts.h"
#include "game/cockpit/sensors/sim_radar.h"
#include "game/cockpit/sensors/sim_range_display.h"
#include "game/core/layers.h"
#include "game/flight/helicopter/sim_heli_auto_pilot.h"
#include "game/flight/sim_aircraft.h"
#include "game/flight/sim_plane_auto_pilot.h"
#include "game/flight/systems/sim_aircraft_hook_control.h"
#include "game/flight/systems/sim_landing_gear.h"

namespace skyrend {
namespace {

// In the root's frame, straight ahead. The GunAim object stands here and the sight image is laid
// on the line from the eye to it, so the two agree.
constexpr Vec3 kGunAim{0, 0, 400};  // m
// A reflector sight's image lies far beyond the glass, so it stays put when the head moves.
constexpr float kImageDistance = 20;  // m
constexpr int kDiamonds = 6;

// Searches the whole tree below the root, so the component must have been added before this stage
// asks for it. The result is empty when there is none, as the helicopter autopilot's caller
// expects.
template <class T>
Ref<T> part(const AircraftBuild& build) {
  return build.root.getBelow<T>(Search::All);
}

/// The size at the sight's image of what spans that angle.
float subtending(float degrees) { return kImageDistance * tanDeg(degrees); }

// The angles become scales at the image's distance: 7 degrees give 20 * tan 7° = 2.46. This holds
// only below a parent that is unscaled and lies at that distance from the eye.
Object& addSymbol(Object& parent, const std::string& name, const std::string& material,
                  Vec2 degrees) {
  Object& symbol = parent.addChild(name);
  symbol.setLayer(layers::kCockpit);
  symbol.setLocalScale({subtending(degrees.x), subtending(degrees.y), 1});
  MeshRenderer::addTo(symbol, Library<Mesh>::get("meshes/quad"), Library<Material>::get(material));
  return symbol;
}

void addRangeDiamonds(Object& pipper, SimRangeDisplay& range) {
  constexpr float kTargetHalfSpan = 5.5f;  // m
  auto& projector = pipper.add<GunsightRangeProjector>();
  projector.rangeDisplay = range;
  // By similar triangles, a half span of 5.5 m seen at range r covers 20 * 5.5 / r at the image:
  // 110 / 500 = 0.22 m for a target 500 m away.
  projector.rangeFactor = kImageDistance * kTargetHalfSpan;
  for (int i = 0; i < kDiamonds; ++i) {
    // The spokes share the pipper's centre and stand 60 degrees apart, so each diamond needs the
    // same offset along its own spoke.
    Object& spoke = pipper.addChild("Spoke", {}, fromEuler(0, 0, 360.f * i / kDiamonds));
    Object& diamond = addSymbol(spoke, "Diamond", "materials/SightLight", Vec2(0.22f));
    // The turn by 45 degrees stands the square on its corner.
    diamond.setLocalPose(kUp * subtending(1.2f), fromEuler(0, 0, 45));
    projector.diamonds.emplace_back(diamond);
  }
}

/// A tick that runs down the ring's left side as the target comes nearer.
void addRangeTick(Object& image, SimRangeDisplay& range) {
  // The arm pivots at the ring's centre and the tick hangs 2.6 degrees below it, so turning the
  // arm alone carries the tick round.
  Object& arm = image.addChild("Range Arm");
  addSymbol(arm, "Range Tick", "materials/SightLight", {0.14f, 0.5f})
      .setLocalPosition(-kUp * subtending(2.6f));
  auto& dial = range.object().add<SimRangeDisplayRotate>();
  dial.radar = range.radar;
  dial.tRotateDisc = arm;
  dial.maxAngle = 180;
  // Taken from the radar itself, so that the dial's scale follows the radar's reach.
  dial.maxRange = range.radar->radarRange;
  dial.isReverse = true;
}

void addAutopilotBars(Object& image, Ref<SimPlaneAutoPilot> autopilot) {
  auto& bars = image.add<SimHUDPitchBank_bar_controller>();
  bars.planeAutoPilot = autopilot;
  bars.tPitchBar = addSymbol(image, "Pitch Bar", "materials/SightLight", {4, 0.1f});
  bars.tBankBar = addSymbol(image, "Bank Bar", "materials/SightLight", {0.1f, 4});
  // Both factors are 20 * tan 5° = 1.75 in size, the same as the gyro sight's limit; the bank
  // bar's is negative.
  bars.pitch_move_factor = subtending(5);
  bars.bank_move_factor = -subtending(5);
}

/// A ring and a dot. Jets have a gyro sight with ranging as well.
void addReflectorImage(AircraftBuild& build, Object& sight, SimRangeDisplay& range) {
  const Vec3 eye = build.airframe.eye;
  // Measured from the eye, not from the root, so the ring's centre covers the aim point. An eye 1
  // m above the axis gets its image 0.05 m lower, at 0.95 m.
  Object& image = sight.addChild("Sight Image", eye + normalized(kGunAim - eye) * kImageDistance);
  addSymbol(image, "Ring", "materials/SightRing", Vec2(7));
  if (build.sheet.engines.kind != EngineKind::Jet) return;

  Object& pipper = image.addChild("Pipper");
  auto& gyro = pipper.add<GyroGunsight>();
  gyro.aircraft = part<SimAircraft>(build);
  gyro.rangeDisplay = range;
  gyro.codeVersion = 1;
  // The pipper sits at the image's own position, so this must remain the distance at which the
  // image was placed.
  gyro.pilotEyeToGunsightDist = kImageDistance;
  gyro.limit = subtending(5);
  addRangeDiamonds(pipper, range);
  addRangeTick(image, range);
  addAutopilotBars(image, part<SimPlaneAutoPilot>(build));
}

void addPilotView(AircraftBuild& build) {
  Object& mount = addHeadMount(build.root, build.airframe.eye);
  auto& body = mount.add<CameraMountBodyMove>();
  body.simLandingGear = part<SimLandingGear>(build);
  body.simHookControl = part<SimAircraftHookControl>(build);
  body.fwdLimit = 0.12f;
  body.down_look_factor = 0.2f;

  // The head effects go on the mount's parent and the body movement on the mount itself, so the
  // mount must already hang below another object.
  Object& eye = *mount.parent();
  auto& slide = eye.add<PilotHeadEffects>();
  slide.acf = part<SimAircraft>(build);
  slide.side_move_limit = 0.015f;
  slide.forward_move_gain = 0.005f;
  slide.forward_move_limit = 0.04f;
  if (const auto hover = part<SimHeliAutoPilot>(build)) {
    eye.add<CameraMountAccelPan>().heliAutoPilot = hover;
  }
  // The pilot model and all below it move to the layer for outside views, since the eye is where
  // his head would be. A model may have no pilot.
  if (build.parts.pilot) build.parts.pilot->setLayerBelow(layers::kOutsideOnly);
}

/// High enough to see the reticle over the fin, and far enough to see both wing tips.
Vec3 chaseCamera(const AircraftSheet& sheet) {
  // The second term reaches back about to the tail, the first gives the distance from there. With
  // a span of 11 m and a length of 9 m it is 8.8 + 4.95 = 13.75 m back and 3.4 m up.
  const float back = 0.8f * std::max(sheet.span, sheet.length) + 0.55f * sheet.length;
  return {0, 0.5f + 0.21f * back, -back};
}

void paintSightRing(Painter& painter) {
  const Vec2 centre = painter.size() / 2.f;
  // A dim edge first, without which it is lost against clouds.
  for (const auto& [width, color] :
       {std::pair(19.f, Color{0.1f, 0.1f, 0.1f, 0.6f}), {10.f, colors::kWhite}}) {
    // Half the stroke is added to each radius. The dot thus has a radius of 11.5 in the dim pass
    // and 7 in the white one, which leaves a dim rim of 4.5 pixels.
    painter.ring(centre, 82 + width / 2, width, color);
    painter.circle(centre, 2 + width / 2, color);
    // Three spokes, from 46 to 120 pixels out; the direction (0, -1) stays open.
    for (const Vec2 out : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
      painter.line(centre + out * 46.f, centre + out * 120.f, width, color);
    }
  }
}

}  // namespace

// The painter's radii are pixels of this 256 square: its half is 128, so spokes that end at 120
// just fit. Another size needs other radii.
RESOURCES(sightRing) {
  Library<Texture>::add("textures/sightRing",
                        [] { return Texture::painted(256, 256, paintSightRing); });
}

// A display aircraft gets nothing here, another's aircraft is only made known, and the player's
// own goes on to the views and the sight.
void controlsStage(AircraftBuild& build) {
  if (!build.isDisplay()) makeKnown(build.root, build.sheet.name);
  if (!build.isPlayer()) return;

  addPilotView(build);
  Object& outside = addChaseView(build.root, chaseCamera(build.sheet));
  outside.get<CameraMountZoomPan>()->ref_simaircraft_for_tail_cam_only = part<SimAircraft>(build);

  Object& sight = addGunsight(build.root, build.root.addChild("GunAim", kGunAim));
  SimRangeDisplay& range = addRadar(sight, {.range = 1500});
  // A bomber other than a dive bomber still gets the gunsight and radar objects, but no image in
  // the glass.
  const bool aimsItself = !build.sheet.bomber() || build.sheet.kind == AircraftKind::DiveBomber;
  if (aimsItself) addReflectorImage(build, sight, range);
}

}  // namespace skyrend
