// "ground/MissileSite": four heat seekers on rails that follow the nearest Allied aircraft.

#include "builders/geometry/mesh_shapes.h"
#include "builders/weapons/fittings.h"
#include "builders/weapons/unit_damage.h"
#include "builders/weapons/weapon_mounts.h"
#include "engine/physics/physics.h"
#include "game/combat/turrets/ai_gunner.h"
#include "game/combat/turrets/sim_sam_pod_controller.h"

namespace skyrend {
namespace {

constexpr const char* kRuin = "ground/ruins/MissileSite";
constexpr float kHealth = 400;
constexpr Vec3 kPlinth{3.4f, 1, 3.4f};  // m
constexpr Color kPaint = Color::hex(0x4f5436);

// Shared by the model and the missiles: addModel lays a beam at the x of each, and buildSite hangs
// the stores at the same points, so a change here moves both.
const std::vector<Vec3> kRails{
    {-1.3f, 0.2f, 0}, {1.3f, 0.2f, 0}, {-0.7f, 0.2f, 0}, {0.7f, 0.2f, 0}};

/// Returns the cradle, which rises on the post that turns.
Object& addModel(Object& root) {
  addPainted(root, tinted(box(kUp * (kPlinth.y / 2), kPlinth), kPaint));
  Object& post = root.addChild("Yaw", kUp * kPlinth.y);
  addPainted(post, tinted(rod({}, kUp * 1.5f, 0.45f, 10, 0.3f), kPaint));
  Mesh beams = rod(-kRight * 1.35f, kRight * 1.35f, 0.1f);
  for (const Vec3 rail : kRails) beams.append(box(kRight * rail.x, {0.08f, 0.25f, 2}));
  // A negative pitch raises the rails, here by 20 degrees.
  Object& cradle = post.addChild("Pitch", kUp * 1.4f, fromEuler(-20, 0, 0));
  addPainted(cradle, tinted(beams, kPaint));
  return cradle;
}

AIGunner& addGunner(const Combatant& site, Object& cradle) {
  auto& gunner = site.root.add<AIGunner>();
  gunner.tGun = cradle;
  // The gunner leaves the rails alone, and SimSAMpod_controller turns the post and cradle in
  // buildSite.
  gunner.pointGunAtTarget = false;  // the rails are too heavy for his pace
  gunner.targetLayer = layerBit(layers::ofEnemy(site.side));
  gunner.targetTag = "Aircraft";
  gunner.range = 3000;
  gunner.max_target_offset_angle = 20;
  gunner.minfireRate = 400;
  gunner.maxfireRate = 600;
  return gunner;
}

void buildSite(Object& root) {
  const Combatant site(root, VehicleRole::Ai, Nation::Germany);
  root.add<Body>().kinematic = true;
  auto& plinth = root.add<BoxCollider>();
  plinth.center = kUp * kPlinth.y;
  // Adding kUp makes the box 2 m high. Centred 1 m up, it reaches from the ground to 1 m above the
  // plinth and so takes in the lower part of the post.
  plinth.size = kPlinth + kUp;

  Object& cradle = addModel(root);
  auto& launcher = cradle.add<AI_MissileLauncher>();
  launcher.MissilePods = addStores(site, cradle, StoreSheet::of("heat_seeker"), kRails);
  launcher.AutoClearHeatSeekTarget = true;
  launcher.aiGunner = addGunner(site, cradle);

  auto& drive = root.add<SimSAMpod_controller>();
  // Launcher and drive share one gunner, so the rails follow the same target that the missiles are
  // meant for. The launcher's must therefore be set first.
  drive.aiGunner = launcher.aiGunner;
  drive.tYaw = cradle.parent();
  drive.tPitch = cradle;
  drive.turnSpeed = 1.5f;
  drive.calcLeadTime = true;
  addLandDamage(site, UnitType::GND, kHealth, Template::get(kRuin));
}

void buildRuin(Object& root) {
  // Replaces the cradle's raised pose, so the rails droop by 25 degrees and lean to one side.
  addModel(root).setLocalEuler({25, 0, 15});
  burnOut(root);
  effect("fire").instantiate(&root);
}

}  // namespace

RESOURCES(missileSite) {
  // buildSite fetches the ruin by this path, so it has to be defined before a site is built.
  Template::define(kRuin, buildRuin);
  Template::define("ground/MissileSite", buildSite);
}

}  // namespace skyrend
