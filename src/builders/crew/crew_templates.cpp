/*
 * Defines the airmen who leave an aircraft, with or without an ejection seat, and the view that
 * follows them. Each airman is one EjectionPilotController wired to child objects for its stages,
 * and it holds the view's template. Definition and lookup both take their path from
 * parachutistPath, so the two cannot drift apart.
 */
#include "builders/crew/crew_templates.h"

#include "builders/crew/pilot_model.h"
#include "builders/geometry/mesh_shapes.h"
#include "builders/weapons/fittings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/cockpit/cameras/camera_mount_zoom_pan.h"
#include "game/cockpit/cameras/followers.h"
#include "game/combat/crew/eject_camera_mount.h"
#include "game/combat/crew/ejection_pilot_controller.h"
#include "game/core/layers.h"

namespace skyrend {

namespace {

constexpr const char* kView = "crew/parachute_view";

std::string parachutistPath(int side, bool withEjectionSeat) {
  return fmt::format("crew/{}_{}", withEjectionSeat ? "ejection_seat" : "parachutist", side);
}

CapsuleCollider& addOutline(Object& root) {
  auto& capsule = root.add<CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1.8f;
  // Raised by half the height, so that the origin lies at the feet.
  capsule.center = kUp * (capsule.height / 2);
  return capsule;
}

void addSeat(Object& root, EjectionPilotController& pilot) {
  Mesh seat = box({0, 1.3f, -0.24f}, {0.5f, 1.1f, 0.18f});
  seat.append(box({0, 0.76f, 0.08f}, {0.5f, 0.14f, 0.6f}));
  pilot.goSeat = root.addChild("Seat");
  addPainted(*pilot.goSeat, tinted(seat, Color::hex(0x2c2f31)));
  pilot.goFlames = addHiddenEffect(root, "rocket_trail", kUp * 0.6f);
  pilot.goFlames->setLocalEuler({-90, 0, 0});
  pilot.rocketMotorTime = 2.5f;
}

void buildParachutist(int side, bool withEjectionSeat, Object& root) {
  root.setLayer(layers::kWheelsAndDebris);
  addOutline(root);
  auto& pilot = root.add<EjectionPilotController>();
  pilot.PrimarySideCode = side;
  pilot.downedPilotName = downedPilotName(side);
  pilot.cameraPivot = Template::get(kView);
  pilot.tCG = root.addChild("CentreOfMass", kUp);
  pilot.tCamMount = root.addChild("CameraMount", kUp * 3.f);
  pilot.drag = 0.2f;  // he falls at about 50 m/s
  pilot.earlyStabFact = 1;

  pilot.go_1_PilotSeated = root.addChild("Falling");
  addPainted(*pilot.go_1_PilotSeated, pilotMesh(PilotPose::Crouching, side));
  // The man and his canopy become one mesh on one object, so a single switch shows both.
  Mesh hanging = pilotMesh(PilotPose::Hanging, side);
  hanging.append(parachuteMesh());
  pilot.go_2_ChuteOpen = root.addChild("UnderCanopy");
  // Switched off before the sound is added, because that sound plays on enable: it belongs to the
  // moment the canopy appears, not to the building.
  pilot.go_2_ChuteOpen->setActive(false);
  addPainted(*pilot.go_2_ChuteOpen, std::move(hanging));
  addSound(*pilot.go_2_ChuteOpen, "parachute", 30).playOnEnable = true;

  // A seated man leaves here, so the leap below is not his: he keeps the controller's own initial
  // force, and the motor time that addSeat sets.
  if (withEjectionSeat) return addSeat(root, pilot);
  pilot.initialForce = 50000;  // his leap
  pilot.durationForce = 0;
  pilot.rocketMotorTime = 1.8f;
}

void buildView(Object& root) {
  root.setTag("CamPivot1");  // so that a respawn or a spectator takes the view from it
  auto& follower = root.add<SmoothFollowCS>();
  follower.targetTag = "EjectedPilot";
  follower.hardMountMode = true;
  // Each motion has its own object: the root follows the man, the orbit under it pans and zooms,
  // and the mount under that retreats. Each adds to its parent's pose instead of overwriting it.
  Object& orbit = root.addChild("Orbit");
  orbit.add<CameraMountZoomPan>();
  Object& mount = orbit.addChild("Mount");
  mount.setTag("CamMount2");
  auto& retreat = mount.add<EjectCameraMount>();
  retreat.smoothFollow = follower;
  retreat.tLookAt = root;
  retreat.height = 3;
  retreat.far = 6;
}

}  // namespace

std::string downedPilotName(int side) {
  // Any side but kAllies gets the Axis name. The landed airmen are defined under this same
  // function's result, so a change here reaches both ends.
  return side == kAllies ? "AI_US_downed_pilot_network" : "AI_Axis_downed_pilot_network";
}

Template parachutist(int side, bool withEjectionSeat) {
  return Template::get(parachutistPath(side, withEjectionSeat));
}

RESOURCES(crew) {
  Template::define(kView, buildView);
  for (const int side : {kAllies, kAxis}) {
    for (const bool seat : {false, true}) {
      // Captured by value, since both loop variables are gone once the loops end. Two sides with
      // two ways out make four templates.
      Template::define(parachutistPath(side, seat),
                       [side, seat](Object& root) { buildParachutist(side, seat, root); });
    }
  }
}

}  // namespace skyrend
