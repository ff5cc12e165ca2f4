/*
 * Runs only the model stage for an aircraft and measures the result in world space: its size
 * against the sheet, its colliders above the ground, its skin materials, and the way its clips
 * move parts. spawnModel() puts a copy in the scene, pose() holds a clip at one moment, and
 * shapeOf() gives the box around what is shown. Each aircraft is destroyed before the next is
 * spawned.
 */
#include "builders/aircraft/aircraft_build.h"
#include "engine/animation/animation_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/test.h"

namespace skyrend {
namespace {

/// The model alone, with its colliders, in the scene.
Object& spawnModel(const std::string& code) {
  const AircraftSheet& sheet = AircraftSheet::of(code);
  const auto root = Object::makeTemplateRoot(code);
  AircraftBuild build{sheet, VehicleRole::Ai, *root, Airframe(sheet)};
  modelStage(build);
  // The clone is what stands in the scene, and the caller has to destroy it.
  return root->clone();
}

Bounds shapeOf(Object& object) {
  Bounds bounds;
  for (const auto renderer : object.allBelow<MeshRenderer>()) {
    for (const Vertex& vertex : renderer->mesh->vertices) {
      const Vec3 point = renderer->object().pointToWorld(vertex.position);
      // One check covers both, as a NaN or infinity in either makes the sum non-finite. Disabled
      // renderers are checked too, though they do not count towards the box.
      EXPECT_TRUE(isFinite(point + vertex.normal)) << renderer->describe();
      if (renderer->enabled()) bounds.include(point);
    }
  }
  return bounds;
}

void pose(Object& aircraft, Name clip, float time) {
  ClipState& state = *aircraft.getBelow<AnimationPlayer>()->state(clip);
  state.blendIn();
  // With no speed the clip stays at the time set below. The condition never holds, so the run
  // lasts its 0.05 and the player can apply the pose.
  state.setSpeed(0);
  state.setTime(time);
  runUntil([] { return false; }, 0.05f);
}

TEST(AircraftModel, EverySheetGivesAModelOfItsSizeWhoseCollidersClearTheGround) {
  for (const std::string& code : VehicleSheets::codes("aircraft")) {
    SCOPED_TRACE(code);
    const Airframe frame(AircraftSheet::of(code));
    Object& aircraft = spawnModel(code);
    if (!frame.sheet.helicopter()) {
      // Taken before the aircraft is pitched, which would mix its height into the length. A span
      // of 10 may be off by 0.1, a length of 10 by 0.4.
      const Vec3 size = shapeOf(aircraft).size();
      EXPECT_NEAR(size.x, frame.sheet.span, 0.01f * frame.sheet.span);
      EXPECT_NEAR(size.z, frame.sheet.length, 0.04f * frame.sheet.length);
    }
    aircraft.setPose(kUp * frame.parkedHeight, fromEuler(-frame.parkedPitch, 0, 0));
    for (const auto collider : aircraft.allBelow<MeshCollider>()) {
      for (const Vec3 corner : collider->mesh->vertices) {
        EXPECT_GT(collider->object().pointToWorld(corner).y, 0.15f) << collider->describe();
      }
    }
    for (std::size_t skin = 0; skin < frame.sheet.skins.size(); ++skin) {
      EXPECT_TRUE(Library<Material>::find(code + "/" + std::to_string(skin) + "/Skin"));
    }
    aircraft.destroy();
  }
}

TEST(AircraftModel, ClipsMoveTheirPartsTheRightWay) {
  struct Case {
    const char* code;
    const char* clip;
    float time;
    const char* part;
    Vec3 way;
  };
  // At time 0 the stick is forward and to the right, and the left pedal is pressed.
  const Case cases[] = {
      {"SBD", "elevator", 0, "LeftElevator", -kUp},
      {"SBD", "aileron", 0, "RightAileron", kUp},
      {"SBD", "aileron", 0, "LeftAileron", -kUp},
      {"SBD", "rudder", 0, "Rudder", -kRight},
      {"SBD", "flaps", 0, "LeftFlap", -kUp},
      {"SBD", "canopy", 0, "Canopy", -kForward},
      {"SBD", "hook", 10, "Hook", -kUp},
      {"SBD", "airbrakes", 0, "LeftAirbrake", -kUp},
      {"SBD", "gear", 10, "LeftTyre", kRight},
      {"US_B24", "gear", 10, "LeftTyre", -kRight},
      {"US_B24", "gear", 10, "NoseTyre", kUp},
      {"US_B24", "rudder", 0, "LeftRudder", -kRight},
      {"US_B24", "bombDoors", 10, "LeftBombDoor", -kUp},
  };
  for (const Case& each : cases) {
    Object& aircraft = spawnModel(each.code);
    Object& part = *aircraft.findDescendant(each.part);
    const Vec3 before = shapeOf(part).center();
    pose(aircraft, each.clip, each.time);
    // Only movement along the expected direction counts: a part that shifts 0.5 that way and 1
    // across it scores 0.5.
    EXPECT_GT(dot(shapeOf(part).center() - before, each.way), 0.03f) << each.part;
    aircraft.destroy();
  }
}

}  // namespace
}  // namespace skyrend
