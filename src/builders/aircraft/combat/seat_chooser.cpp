// With many seats, stepping through them takes too long: the weapon button shows a plan instead.

#include "builders/aircraft/combat/combat_build.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "game/combat/turrets/gun_turret_ai_controller.h"
#include "game/combat/turrets/gunner_select.h"
#include "game/combat/turrets/playable_gunner_manager.h"
#include "game/combat/weapons_manager.h"

namespace skyrend {

namespace {

constexpr float kViewHeight = 15;  // m above the aircraft
constexpr float kSpread = 4;       // keeps the buttons of the waist guns apart

// Finds the aircraft's panel, or makes it on the first call. The choosers of all its loadouts thus
// share one panel and one picture.
GunnerSelectPanelManager& panelOf(CombatBuild& build) {
  if (const auto known = build.find<GunnerSelectPanelManager>()) return *known;
  auto& panel = *Template::get("panels/GunnerSelect")
                     .instantiate(&build.root)
                     .get<GunnerSelectPanelManager>();
  panel.rectRawImg->get<Picture>()->texture = Texture::renderTarget(840, 560);
  return panel;
}

// A gunner's seat takes the name and place of its turret; any other weapon uses its own.
Object& addSpot(CombatBuild& build, Object& chooser, const Object& weapon, bool first) {
  const auto seat = weapon.get<PlayableGunnerManager>();
  const Object& named = seat ? seat->gunnerTurretController->object() : weapon;
  Object& spot = chooser.addChild(named.name());
  // The first spot marks the pilot, on the centreline at his eye. The others are flattened to
  // height 0 and spread sideways: (1.2, 0.5, -3) becomes (4.8, 0, -3).
  spot.setPosition(first ? kForward * build.airframe.eye.z
                         : named.position() * Vec3(kSpread, 0, 1));
  return spot;
}

}  // namespace

void addSeatChooser(CombatBuild& build, WeaponsManager& manager) {
  const Vec3 above{0, kViewHeight, build.airframe.z(build.sheet.length / 2)};
  Object& object =
      build.root.addChild(manager.object().name() + "Seats", above, fromEuler(90, 0, 0));
  // Each chooser's camera draws into the shared picture, so it must sleep until its own loadout
  // needs it.
  object.setActive(false);
  GunnerSelectPanelManager& panel = panelOf(build);

  auto& camera = object.add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 0.57f * build.sheet.length;
  // The camera is 15 m up, so it sees as far below the aircraft's origin as it stands above.
  camera.farClip = 2 * kViewHeight;
  camera.clear = Camera::Clear::Color;
  camera.background = Color::hex(0x31465a);
  camera.layers = ~layerBit(layers::kCockpit);
  camera.depth = -1;
  camera.target = panel.rectRawImg->get<Picture>()->texture;

  auto& chooser = object.add<GunnerSelectController>();
  chooser.panelManager = panel;
  for (const Ref<Object> weapon : manager.Weapons) {
    // The spots follow the order of Weapons. The list is still empty only for the first, which
    // makes that one the pilot's.
    chooser.tSelectSpots.emplace_back(
        addSpot(build, object, *weapon, chooser.tSelectSpots.empty()));
  }
  manager.gunnerSelectController = chooser;
}

}  // namespace skyrend
