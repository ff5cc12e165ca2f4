// Downed airmen and soldiers.

#include "builders/crew/crew_templates.h"
#include "builders/crew/pilot_model.h"
#include "builders/weapons/fittings.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/ai/surface/ai_downed_pilot.h"
#include "game/ai/surface/ai_soldier.h"
#include "game/core/behaviours/lifetimes.h"
#include "game/core/layers.h"
#include "game/net/spawn/auto_scene_spawn.h"
#include "game/world/effects/looks.h"
#include "services/realtime/network_view.h"

namespace skyrend {
namespace {

constexpr int kPersonnelLayer = 21;
constexpr float kHeight = 1.8f, kGirth = 0.3f;  // m
constexpr float kAirmansPatience = 600;         // s

using Figure = Mesh (*)(PilotPose, int side);

Object& addPose(Object& parent, Figure figure, PilotPose pose, int side) {
  constexpr float kSeatHeight = 0.8f;  // m above the origin of a crouching figure
  // A crouching figure's hips are modelled 0.92 m up, so this brings them to 0.12 m above the
  // parent's origin, where a seat would carry him.
  const Vec3 place = pose == PilotPose::Crouching ? -kUp * kSeatHeight : Vec3();
  Object& object = parent.addChild(std::string(enumName(pose)), place);
  addPainted(object, figure(pose, side));
  return object;
}

/// Shows the poses in turn.
FastAnimation& addFlipbook(Object& parent, Figure figure, std::span<const PilotPose> poses,
                           int side) {
  auto& flipbook = parent.addChild("Figure").add<FastAnimation>();
  flipbook.aniMode = FastAnimation::AniMode::Run;
  for (const PilotPose pose : poses) {
    // The frames are stored in the order of the poses given.
    flipbook.runnings.emplace_back(addPose(flipbook.object(), figure, pose, side));
  }
  return flipbook;
}

constexpr std::array kRun{PilotPose::LeftStride, PilotPose::RightStride};
// Both poses have the arms up, with the hands at 1.86 m close in and at 1.74 m far out, so that
// alternating them looks like waving.
constexpr std::array kWave{PilotPose::Hanging, PilotPose::ArmsWide};

void buildDownedPilot(int side, Object& root) {
  root.setTag("DownedPilot");
  root.setLayer(kPersonnelLayer);
  root.add<NetworkView>();
  root.add<SceneObjectPlacement>();
  // He is removed after ten minutes.
  root.add<TimedDestroy>().timeOut = kAirmansPatience;
  auto& outline = root.add<CapsuleCollider>();
  outline.radius = kGirth;
  outline.height = kHeight;
  outline.center = kUp * (kHeight / 2);
  auto& body = root.add<Body>();
  body.mass = AI_Downed_Pilot::kMass;
  // Keeps the physics from toppling the upright capsule.
  body.frozen = freeze::kRotation;

  auto& pilot = root.add<AI_Downed_Pilot>();
  pilot.transportLayer = layerBit(layers::ofSide(side));
  // Waiting and release share one standing figure, so a change to it shows in both states.
  pilot.go_A_WaitForRescue = pilot.go_E_Release =
      addPose(root, pilotMesh, PilotPose::Standing, side);
  pilot.go_B_WaveForRescue = addFlipbook(root, pilotMesh, kWave, side).object();
  pilot.go_C_RunForRescue = addFlipbook(root, pilotMesh, kRun, side).object();
  pilot.go_D_OnBoard = addPose(root, pilotMesh, PilotPose::Crouching, side);
  // Has to follow the figures above, as it goes through all the root's children: only the waiting
  // one stays active, and any other child added before this line would be hidden too.
  for (Object* figure : root.children()) figure->setActive(pilot.go_A_WaitForRescue == *figure);
}

void buildSoldier(int side, Object& root) {
  root.setLayer(kPersonnelLayer);
  auto& outline = root.add<CharacterController>();
  outline.radius = kGirth;
  outline.height = kHeight;
  outline.center = kUp * (kHeight / 2);

  FastAnimation& figure = addFlipbook(root, soldierMesh, kRun, side);
  // Replaces the Run mode that addFlipbook sets, so that a soldier starts out standing.
  figure.aniMode = FastAnimation::AniMode::Stand;
  // The still poses hang under the same object as the running ones, so they move along with it.
  figure.stand = addPose(figure.object(), soldierMesh, PilotPose::Standing, side);
  figure.sit = addPose(figure.object(), soldierMesh, PilotPose::Crouching, side);

  auto& soldier = root.add<AI_Soldier>();
  soldier.fAnimation = figure;
  soldier.transportLayer = layerBit(layers::ofSide(side));
  soldier.controller = root.add<SimpleCharacterMotor>();
  // The motor drives the same controller that was given the soldier's outline above, so his size
  // is set in one place.
  soldier.controller->charController = outline;
}

}  // namespace

RESOURCES(peopleOnFoot) {
  for (const int side : {kAllies, kAxis}) {
    // This name is the one that buildParachutist hands to its controller, so the landed airman has
    // to be defined under exactly that. The side is captured by value, as the loop variable does
    // not last.
    Template::define(downedPilotName(side), [side](Object& root) { buildDownedPilot(side, root); });
    Template::define(side == kAllies ? "ai/AlliedSoldier" : "ai/AxisSoldier",
                     [side](Object& root) { buildSoldier(side, root); });
  }
}

}  // namespace skyrend
